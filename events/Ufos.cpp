// The UFOs of room 9A.
#include "core/GameManager.h"

namespace nr {

// The UFOs of room 9A have gone: the alien's count starts again.
void GameManager::R9B_UFO4_ON01() {
  Hide(room09A[6]);
  Hide(room09A[7]);
  Hide(room09A[8]);
  R9A_UFO1 = R9A_UFO2 = R9A_UFO3 = false;
}

}  // namespace nr
