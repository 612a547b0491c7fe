// The per-lock handlers of the dial locks, generated from the rows of
// puzzles/DialLocks.def; each forwards to the dial locks (puzzles/DialLocks.h).
#include "core/GameManager.h"
#include "puzzles/DialLocks.h"
#include "puzzles/DialLockMacros.h"

namespace nr {

// Dial K of lock N (no leading zero in the handler's name).
#define NR_DIAL_PRESS_BODY(N, NN, K) \
  void GameManager::PushButton_Ans##N##_##K() { dialLocks_->Press(DialLockId::Ans##NN, K); }
#define NR_DIAL_LOCK(N, NN, dials, ...)                                                                              \
  void GameManager::ChangeAns##NN##ButtonNO(int buttonNo) { dialLocks_->ChangeDial(DialLockId::Ans##NN, buttonNo); } \
  void GameManager::Ans##NN##_Correct00() { dialLocks_->Recheck(DialLockId::Ans##NN); }                              \
  void GameManager::PushButton_Ans##NN##_Correct() { dialLocks_->SolveDirect(DialLockId::Ans##NN); }                 \
  NR_FOR_DIALS(dials, NR_DIAL_PRESS_BODY, N, NN)
#include "puzzles/DialLocks.def"
#undef NR_DIAL_LOCK
#undef NR_DIAL_PRESS_BODY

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
