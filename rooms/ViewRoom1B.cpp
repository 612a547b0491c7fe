// The own rules of view 1B (RoomNo 11): the way on through the vent and the
// bolted cover, the player character during the opening demo; then the room
// furnishes itself with what the collections have brought.
#include "core/Effects.h"
#include "rooms/ViewRules.h"

namespace nr {

void View1B(GameManager& g) {
  Apply(g, {Hide(&H::room01A, 0), Show(&H::room02A, 0), Show(&H::room06A, 0),
            // the bolted cover opened with item 4, the vent stairs of puzzle 10
            Hide(&H::room01B, 4).If(&R::flag_Use4_1), Show(&H::moveButtonRoom01, 11).If(&R::flag_Use4_1),
            Hide(&H::room01B, 5).If(&R::flag_Ans10), Show(&H::room01B, 6).If(&R::flag_Ans10),
            Show(&H::moveButtonRoom01, 12).If(&R::flag_Ans10)});
  // During the opening demo the player cannot move.
  g.SetShown(g.room01C[0], g.inOpningDemo);
  g.SetShown(g.moveButtonRoom01[10], g.inOpningDemo);

  // decorations, completion board and sale articles (collections/Room1B.cpp)
  g.FurnishRoom1B();
}

}  // namespace nr
