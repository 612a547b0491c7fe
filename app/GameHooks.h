#pragma once
// The runner's view of the game layer: its controllers and the game state
// record of the running GameManager, looked up by field name.

#include "app/Runner.h"

namespace nr {

RunnerHooks GameRunnerHooks();

// What the game layer gives every engine: its controllers, the check of
// initial-value names and the outside pages it may open.
EngineConfig GameEngineConfig();

}  // namespace nr
