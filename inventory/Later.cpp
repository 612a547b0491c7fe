// Steps other features schedule already, whose behaviour comes with the
// feature they belong to. Each does nothing until then.
#include "core/GameManager.h"

namespace nr {

// Later: the hint panel opens on the hint of the open view.
void GameManager::CI_HintOpen01() {}

// Later: the fade before the hint panel goes.
void GameManager::HintFadeIN_OFF() {}

// Later: the ticket cut-in opens (item 2's use on the cover of 9B schedules it).
void GameManager::PushButton_UI_Ticket01() {}

// Later: ticket piece 4 drops in room 8B (item 7's use schedules it).
void GameManager::R8B_Ticket04ON_01() {}

}  // namespace nr
