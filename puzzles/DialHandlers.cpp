// The per-lock handlers of the dial locks, each a one-liner onto the shared
// routines of the lock table (puzzles/DialLocks.cpp).
#include "puzzles/DialLocks.h"

namespace nr {

// NN is the lock's two-digit number; 1NN - 100 turns it into the lock number.
#define NR_LOCK(NN)                                                                                  \
  void GameManager::ChangeAns##NN##ButtonNO(int buttonNo) { ChangeDial(1##NN - 100, buttonNo); } \
  void GameManager::Ans##NN##_Correct00() { RecheckDial(1##NN - 100); }                          \
  void GameManager::PushButton_Ans##NN##_Correct() { SolveDial(1##NN - 100); }
NR_LOCK(01)
NR_LOCK(02)
NR_LOCK(04)
NR_LOCK(05)
NR_LOCK(06)
NR_LOCK(07)
NR_LOCK(08)
NR_LOCK(09)
NR_LOCK(10)
NR_LOCK(11)
NR_LOCK(12)
NR_LOCK(13)
#undef NR_LOCK

// Dial K of lock N (no leading zero in the handler's name): a click, then the
// lock's dial change of dial K - 1.
#define NR_PRESS(N, NN, K)                 \
  void GameManager::PushButton_Ans##N##_##K() { \
    Sound(SE_UI[11]);                      \
    ChangeAns##NN##ButtonNO(K - 1);        \
  }
NR_PRESS(1, 01, 1) NR_PRESS(1, 01, 2) NR_PRESS(1, 01, 3) NR_PRESS(1, 01, 4)
NR_PRESS(2, 02, 1) NR_PRESS(2, 02, 2) NR_PRESS(2, 02, 3) NR_PRESS(2, 02, 4)
NR_PRESS(4, 04, 1) NR_PRESS(4, 04, 2) NR_PRESS(4, 04, 3)
NR_PRESS(5, 05, 1) NR_PRESS(5, 05, 2) NR_PRESS(5, 05, 3)
NR_PRESS(6, 06, 1) NR_PRESS(6, 06, 2) NR_PRESS(6, 06, 3)
NR_PRESS(7, 07, 1) NR_PRESS(7, 07, 2) NR_PRESS(7, 07, 3) NR_PRESS(7, 07, 4)
NR_PRESS(8, 08, 1) NR_PRESS(8, 08, 2) NR_PRESS(8, 08, 3) NR_PRESS(8, 08, 4)
NR_PRESS(9, 09, 1) NR_PRESS(9, 09, 2) NR_PRESS(9, 09, 3) NR_PRESS(9, 09, 4)
NR_PRESS(10, 10, 1) NR_PRESS(10, 10, 2) NR_PRESS(10, 10, 3) NR_PRESS(10, 10, 4)
NR_PRESS(11, 11, 1) NR_PRESS(11, 11, 2) NR_PRESS(11, 11, 3) NR_PRESS(11, 11, 4)
NR_PRESS(12, 12, 1) NR_PRESS(12, 12, 2) NR_PRESS(12, 12, 3) NR_PRESS(12, 12, 4) NR_PRESS(12, 12, 5)
NR_PRESS(13, 13, 1) NR_PRESS(13, 13, 2) NR_PRESS(13, 13, 3) NR_PRESS(13, 13, 4)
#undef NR_PRESS

// The vent's dial panel, opened from its close-up.
void GameManager::PushButton_Ans10Input() {
  Sound(SE_UI[2]);
  Show(CI_Ans10[5]);
  Hint_Ans10 = true;
}

void GameManager::PushButton_Ans10InputClose() {
  Sound(SE_UI[3]);
  Hide(CI_Ans10[5]);
  Hint_Ans10 = false;
}

}  // namespace nr
