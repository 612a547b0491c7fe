#pragma once
// The monkey: random play against the real engine, headless, with the
// virtual clock. It taps random elements that take taps and random points,
// waits at random, saves and reloads now and then, from a fresh game or from
// the save it finds. After every tap and frame it checks the record
// (core/RecordChecks.h), that no scene switch failed and that the scheduler
// does not grow without bound; after every tap, that what the finger reached
// is not under an opaque element (platform/TapCoverage.h), and every 250
// actions the same for every element. On a fault it prints the seed and the
// shortest failing sequence of actions it can find, and returns 1.
//
//   ninerooms --headless --monkey TAPS --seed S [--save-dir DIR]

#include "app/AppOptions.h"
#include "app/Runner.h"

namespace nr {

int RunMonkey(const AppOptions& options, const RunnerHooks& hooks);

}  // namespace nr
