#pragma once
// What the game layer gives every front-end: the engine configuration (its
// controllers, the check of initial-value names, the outside pages it may
// open, its languages) and the runner's view of the game state record.

#include "app/AppOptions.h"
#include "app/Runner.h"

namespace nr {

// The one function every engine of the program is configured by: the
// window's, the screenshot's and the runner's.
EngineConfig GameEngineConfig(const AppOptions& options, const FrontEndParts& parts);

// Without screenshots (they need SDL) and with the data folder found without
// SDL; the SDL front-end adds its own of both.
RunnerHooks GameRunnerHooks(const AppOptions& options);

}  // namespace nr
