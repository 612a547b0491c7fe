// Steps other features schedule already, whose behaviour comes with the
// feature they belong to. Each does nothing until then.
#include "core/GameManager.h"

namespace nr {

// Later: the hint panel opens on the hint of the open view.
void GameManager::CI_HintOpen01() {}

// Later: the fade before the hint panel goes.
void GameManager::HintFadeIN_OFF() {}

}  // namespace nr
