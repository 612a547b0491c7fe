// The opening demo of a fresh game.
#include "core/GameManager.h"

namespace nr {

void GameManager::OpFadeOFF01() {}
void GameManager::OpeningDemoEnd01() {}

}  // namespace nr
