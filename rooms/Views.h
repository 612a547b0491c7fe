#pragma once
// What the room display and the moves share about views: the flag that marks
// each view as current, and where each view's move buttons are.

#include "core/Effects.h"

namespace nr {

// The view flag of a RoomNo (1..9 view A, 11..19 view B), or nullptr for any
// other value (the exit view has no view flag of its own).
bool GameRecord::*ViewFlag(int roomNo);

// The move buttons of a view: element [0] of the room's group in view A,
// element [10] in view B. Unbound for RoomNo values that name no room view.
ElementRef MoveButtons(const GameContext& gm, int roomNo);

// Row backdrops: 10 is the middle row (rooms 1, 2, 6), 11 the row of rooms
// 3, 4, 5, 12 the row of rooms 7, 8, 9. Backdrop(row) shows backGround[row]
// and hides the other two.
constexpr int kRow126 = 10, kRow345 = 11, kRow789 = 12;
constexpr Effect Backdrop(int row) { return ShowOnly(&Handles::backGround, kRow126, kRow789, row); }
inline void ShowBackdropRow(GameContext& gm, int row) { Apply(gm, Backdrop(row)); }

}  // namespace nr
