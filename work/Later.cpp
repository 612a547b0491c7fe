// A step the jobs schedule whose behaviour comes with another feature. It does
// nothing until then.
#include "core/GameManager.h"

namespace nr {

// Later: the character of room 7B drops into room 5B (after the ninth check).
void GameManager::Event01_OrvellaDrop01() {}

}  // namespace nr
