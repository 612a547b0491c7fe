// The game scene's start-up.
#include "core/GameManager.h"

namespace nr {

void GameManager::Awake() {}
void GameManager::Start() { BindStartupHandles(); }

}  // namespace nr
