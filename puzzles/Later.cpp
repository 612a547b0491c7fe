// Steps other features schedule already, whose behaviour comes with the
// feature they belong to. Each does nothing until then.
#include "core/GameManager.h"

namespace nr {

// Later: the room 6B apparition ends and opens the way to 7B.
void GameManager::R6B_Use5End01() {}

}  // namespace nr
