// The own rules of the A views (RoomNo 1 ... 9).
#include "core/Effects.h"
#include "rooms/ViewRules.h"

namespace nr {

// Applies the progress flags to the nine A views. DisplayRoom calls one of these functions through
// its table row, after it has set the view flag and shown the view's first move button. Each
// function shows its room's elements, and some then open further ways by puzzle flag. No branch
// here has an else, so a false flag leaves its elements as they were.
void View1A(GameContext& g) {
  g.Show(g.room01A[15]);
  g.Show(g.room01C[0]);
  g.Show(g.room01A[0]);
  // View 7A hides the same two elements, so they go whichever neighbour of room 6 the player walks
  // into.
  g.Hide(g.room06A[11]);
  g.Hide(g.room06A[12]);
  // the doors opened by puzzles 1 and 2
  if (g.flag_Ans01) {
    g.Hide(g.room01A[4]);
    g.Show(g.moveButtonRoom01[1]);
  }
  if (g.flag_Ans02) {
    g.Hide(g.room01A[5]);
    g.Show(g.moveButtonRoom01[2]);
  }
}

void View2A(GameContext& g) { g.Show(g.room02C[0]); }

void View3A(GameContext& g) {
  g.Show(g.room03C[0]);
  g.Show(g.room03A[5]);
  g.Show(g.room03A[0]);
  g.Show(g.backGround[8]);
  if (g.flag_Ans04) g.Show(g.moveButtonRoom03[5]);
}

void View4A(GameContext& g) {
  g.Show(g.room04A[0]);
  g.Show(g.room04C[0]);
  g.Show(g.backGround[8]);
  if (g.flag_Ans05) g.Show(g.moveButtonRoom04[5]);
}

void View5A(GameContext& g) {
  g.Show(g.room05A[0]);
  g.Show(g.room05C[0]);
  g.Show(g.backGround[8]);
  if (g.flag_Ans06) g.Show(g.moveButtonRoom05[5]);
}

void View6A(GameContext& g) {
  g.Show(g.room06C[1]);
  g.Schedule(Step::R6A_RoomDarkLevel, 0.1);
  if (g.flag_Item6) g.Hide(g.room06A[9]);
}

void View7A(GameContext& g) {
  g.Show(g.room07C[1]);
  g.Hide(g.room06A[11]);
  g.Hide(g.room06A[12]);
}

void View8A(GameContext& g) {
  // once puzzle 4 is solved the cafe is open
  g.Show(g.room08C[0]);
  if (g.flag_Ans04) {
    g.Hide(g.room08A[2]);
    g.Show(g.moveButtonRoom08[5]);
    g.Show(g.room08A[5]);
  }
}

void View9A(GameContext& g) {
  g.Show(g.room09C[0]);
  // Puzzle 4's flag also opens button 5 in views 3A and 8A.
  if (g.flag_Ans04) {
    g.Hide(g.room09A[2]);
    g.Show(g.moveButtonRoom09[5]);
    g.Show(g.room09A[3]);
  }
  if (g.flag_Eve02) g.Show(g.room09B[4]);
  if (g.GotoExit01) g.Show(g.room09A[4]);
}

}  // namespace nr
