// The own rules of the A views (RoomNo 1 ... 9).
#include "core/Effects.h"
#include "rooms/ViewRules.h"

namespace nr {

void View1A(GameManager& g) {
  Apply(g, {Show(&H::room01A, 15), Show(&H::room01C, 0), Show(&H::room01A, 0), Hide(&H::room06A, 11),
            Hide(&H::room06A, 12),
            // the doors opened by puzzles 1 and 2
            Hide(&H::room01A, 4).If(&R::flag_Ans01), Show(&H::moveButtonRoom01, 1).If(&R::flag_Ans01),
            Hide(&H::room01A, 5).If(&R::flag_Ans02), Show(&H::moveButtonRoom01, 2).If(&R::flag_Ans02)});
}

void View2A(GameManager& g) {
  g.Show(g.room02C[0]);
}

void View3A(GameManager& g) {
  Apply(g, {Show(&H::room03C, 0), Show(&H::room03A, 5), Show(&H::room03A, 0), Show(&H::backGround, 8),
            Show(&H::moveButtonRoom03, 5).If(&R::flag_Ans04)});
}

void View4A(GameManager& g) {
  Apply(g, {Show(&H::room04A, 0), Show(&H::room04C, 0), Show(&H::backGround, 8),
            Show(&H::moveButtonRoom04, 5).If(&R::flag_Ans05)});
}

void View5A(GameManager& g) {
  Apply(g, {Show(&H::room05A, 0), Show(&H::room05C, 0), Show(&H::backGround, 8),
            Show(&H::moveButtonRoom05, 5).If(&R::flag_Ans06)});
}

void View6A(GameManager& g) {
  g.Show(g.room06C[1]);
  g.Schedule(Step::R6A_RoomDarkLevel, 0.1);
  if (g.flag_Item6) g.Hide(g.room06A[9]);
}

void View7A(GameManager& g) {
  Apply(g, {Show(&H::room07C, 1), Hide(&H::room06A, 11), Hide(&H::room06A, 12)});
}

void View8A(GameManager& g) {
  // once puzzle 4 is solved the cafe is open
  Apply(g, {Show(&H::room08C, 0), Hide(&H::room08A, 2).If(&R::flag_Ans04),
            Show(&H::moveButtonRoom08, 5).If(&R::flag_Ans04), Show(&H::room08A, 5).If(&R::flag_Ans04)});
}

void View9A(GameManager& g) {
  Apply(g, {Show(&H::room09C, 0), Hide(&H::room09A, 2).If(&R::flag_Ans04),
            Show(&H::moveButtonRoom09, 5).If(&R::flag_Ans04), Show(&H::room09A, 3).If(&R::flag_Ans04),
            Show(&H::room09B, 4).If(&R::flag_Eve02), Show(&H::room09A, 4).If(&R::GotoExit01)});
}

}  // namespace nr
