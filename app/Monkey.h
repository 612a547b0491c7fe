#pragma once
// The monkey: random play against the real engine, headless, with the
// virtual clock. It taps random elements that take taps and random points,
// waits at random, saves and reloads now and then, from a fresh game or from
// the save it finds, and after every tap and frame checks what the game must
// always hold (core/RecordChecks.h, platform/TapCoverage.h, nothing growing
// without bound). On a fault it prints the seed and the shortest failing
// sequence of actions it can find, and returns 1.
//
//   ninerooms --headless --monkey TAPS --seed S [--save-dir DIR]

#include "app/AppOptions.h"
#include "app/Runner.h"

namespace nr {

int RunMonkey(const AppOptions& options, const RunnerHooks& hooks);

}  // namespace nr
