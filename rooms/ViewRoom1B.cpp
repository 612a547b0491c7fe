// The own rules of view 1B (RoomNo 11): the way on through the vent and the
// bolted cover, the player character during the opening demo; then the room
// furnishes itself with what the collections have brought.
#include "core/Effects.h"
#include "rooms/ViewRules.h"

namespace nr {

void View1B(GameContext& g) {
  g.Hide(g.room01A[0]);
  g.Show(g.room02A[0]);
  g.Show(g.room06A[0]);
  // the bolted cover opened with item 4, the vent stairs of puzzle 10
  if (g.flag_Use4_1) {
    g.Hide(g.room01B[4]);
    g.Show(g.moveButtonRoom01[11]);
  }
  if (g.flag_Ans10) {
    g.Hide(g.room01B[5]);
    g.Show(g.room01B[6]);
    g.Show(g.moveButtonRoom01[12]);
  }
  // During the opening demo the player cannot move.
  g.SetShown(g.room01C[0], g.inOpningDemo);
  g.SetShown(g.moveButtonRoom01[10], g.inOpningDemo);

  // decorations, completion board and sale articles (collections/Room1B.cpp)
  g.FurnishRoom1B();
}

}  // namespace nr
