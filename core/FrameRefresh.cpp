// The per-frame refresh: status bar, music and the reward poll.
#include "core/GameManager.h"

namespace nr {

void GameManager::Update() {}

}  // namespace nr
