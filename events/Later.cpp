// Steps other features schedule already. Those marked "Later" get their
// behaviour with the feature they belong to and do nothing until then.
#include "core/GameManager.h"

namespace nr {

// Later: the exit event begins.
void GameManager::EscapeEventStart01() {}

// Later: the bridge pillar of the exit view rises.
void GameManager::EscaplePillarStart01() {}

// Later: the player confirms leaving through the exit.
void GameManager::PushButton_ExitCheck_YES() {}

// Later: the room 7B character lands back at its place.
void GameManager::R7B_OrvellaLanding01() {}

}  // namespace nr
