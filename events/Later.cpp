// Steps other features schedule already. Those marked "Later" get their
// behaviour with the feature they belong to and do nothing until then.
#include "core/GameManager.h"

namespace nr {

// The UFOs of room 9A have gone: the alien's count starts again.
void GameManager::R9B_UFO4_ON01() {
  Hide(room09A[6]);
  Hide(room09A[7]);
  Hide(room09A[8]);
  R9A_UFO1 = R9A_UFO2 = R9A_UFO3 = false;
}

// Later: the exit event begins.
void GameManager::EscapeEventStart01() {}

// Later: the bridge pillar of the exit view rises.
void GameManager::EscaplePillarStart01() {}

// Later: the player confirms leaving through the exit.
void GameManager::PushButton_ExitCheck_YES() {}

// Later: the room 7B character lands back at its place.
void GameManager::R7B_OrvellaLanding01() {}

}  // namespace nr
