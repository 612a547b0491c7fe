#pragma once
// What the room display and the moves share about views: the flag that marks
// each view as current, and where each view's move buttons are.

#include "core/GameManager.h"

namespace nr {

// The view flag of a RoomNo (1..9 view A, 11..19 view B), or nullptr for any
// other value (the exit view has no view flag of its own).
bool GameRecord::*ViewFlag(int roomNo);

// The move buttons of a view: element [0] of the room's group in view A,
// element [10] in view B. Unbound for RoomNo values that name no room view.
ElementRef MoveButtons(const GameManager& gm, int roomNo);

}  // namespace nr
