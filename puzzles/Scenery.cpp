// Scenery answers a tap with the refusal sound and nothing else: a player
// learns at once that a sofa or a painting holds nothing, rather than
// wondering whether it is a puzzle that is not solved yet.
#include "core/GameManager.h"

namespace nr {

void GameManager::PushButton_Scenery() { Sound(SE_UI[5]); }

}  // namespace nr
