#pragma once
// Elements kept across scene switches (Stage::KeepAcrossScenes): moving them,
// with the controllers attached to them, from the scene that ends into the
// one that starts.

#include <functional>
#include <string_view>

#include "platform/RunningScene.h"

namespace nr {

using RegisterFn = std::function<void(RunningScene& into, Controller& controller)>;
using KeptLogFn = std::function<void(std::string_view)>;

// Moves every kept element of `from` (with its children) into `into`, as
// the last children of the root, and the controllers on them, which
// register their steps again through `reg`. An element of `into` with a kept
// element's name gives way: it is hidden, takes no taps and its controllers
// are dropped, their steps answered by the kept controllers of the same
// names.
void CarryKept(RunningScene& from, RunningScene& into, const RegisterFn& reg, const KeptLogFn& log);

}  // namespace nr
