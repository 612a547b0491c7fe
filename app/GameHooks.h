#pragma once
// The runner's view of the game layer: its controllers and the game state
// record of the running GameManager, looked up by field name.

#include "app/Runner.h"

namespace nr {

RunnerHooks GameRunnerHooks();

}  // namespace nr
