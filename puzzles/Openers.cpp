// The room-side entry points to the puzzles: the lock openers of rooms 1A and
// 1B, the question views of rooms 1B, 3B, 4B and the tablet of 9B, and the
// one close button that every lock, question and item-use cut-in shares.
#include "core/Effects.h"

namespace nr {

// The doors of room 1A: the lock's cut-in, whether solved or not.
void GameManager::PushButton_Room01A_Ans01() {
  Sound(SE_UI[1]);
  Show(CI_Ans01[0]);
  Hint_Ans01 = true;
}

void GameManager::PushButton_Room01A_Ans02() {
  Sound(SE_UI[1]);
  Show(CI_Ans02[0]);
  Hint_Ans02 = true;
}

// The vent needs the chair to be reached; once open it is a way through.
// It belongs to view 1B: from anywhere else its way would move the wrong view.
void GameManager::PushButton_Room01B_Ans10() {
  if (RoomNo != ROOM01B) return;
  if (!Chair_inRoom1B_ON) {
    Sound(SE_UI[5]);
    return;
  }
  if (!flag_Ans10) {
    Sound(SE_UI[1]);
    Show(CI_Ans10[0]);
    return;
  }
  Sound(SE_UI[0]);
  Schedule(Step::PushButton_Room01B_Left, 0.1);
}

void GameManager::PushButton_Room01B_Que11() {
  Sound(SE_UI[1]);
  Show(CI_Que11[0]);
  if (flag_Sale01ON) Show(CI_Que11[1]);
}

void GameManager::PushButton_Room03B_Que07() {
  Sound(SE_UI[1]);
  Show(CI_Que07[0]);
  Restart(Room3B_Poster_Tap);
}

void GameManager::PushButton_Room04B_Que08() {
  Sound(SE_UI[1]);
  Show(CI_Que08[0]);
  Restart(Room4B_WorkDoc_Tap);
}

// The tablet: its flag follows the picture 0.1 s later, so a second tap
// inside that time repeats the same branch.
void GameManager::PushButton_R9B_Que10_Tablet() {
  Sound(SE_UI[0]);
  Sound(SE_BG[95]);
  if (!Room9B_Que10_ON) {
    Show(room09B[3]);
    Schedule(Step::R9B_Que10_ON, 0.1);
  } else {
    Hide(room09B[3]);
    Schedule(Step::R9B_Que10_OFF, 0.1);
  }
}

void GameManager::R9B_Que10_ON() { Room9B_Que10_ON = true; }
void GameManager::R9B_Que10_OFF() { Room9B_Que10_ON = false; }

namespace {

// The cut-ins the common close hides, in this order. Inner panels (the desk's
// switch panel, the vent's dial panel) stay as they are and show again with
// their cut-in.
constexpr ElementGroup H::*kPuzzleCutIns[] = {
    &H::CI_Ans01, &H::CI_Ans02, &H::CI_Ans03, &H::CI_Ans04, &H::CI_Ans05, &H::CI_Ans06, &H::CI_Ans07,
    &H::CI_Ans08, &H::CI_Ans09, &H::CI_Ans10, &H::CI_Ans11, &H::CI_Ans12, &H::CI_Ans13, &H::CI_Que07,
    &H::CI_Que08, &H::CI_Que11, &H::CI_Use03, &H::CI_Use04,
};

constexpr bool R::*kPuzzleHints[] = {
    &R::Hint_Item03,   &R::Hint_Item04,   &R::Hint_Use03,    &R::Hint_Use04,    &R::Hint_Item01_1,
    &R::Hint_Item01_2, &R::Hint_Item01_3, &R::Hint_Item01_4, &R::Hint_Ans01,    &R::Hint_Ans02,
    &R::Hint_Ans03,    &R::Hint_Ans04,    &R::Hint_Ans05,    &R::Hint_Ans06,    &R::Hint_Ans07,
    &R::Hint_Ans08,    &R::Hint_Ans09,    &R::Hint_Ans10,    &R::Hint_Ans11,    &R::Hint_Ans12,
    &R::Hint_Ans13,
};

}  // namespace

void GameManager::PushButton_Close_AnsCI() {
  Sound(SE_UI[3]);
  for (auto cutIn : kPuzzleCutIns) Hide((this->*cutIn)[0]);
  for (auto hint : kPuzzleHints) this->*hint = false;
  // In view 7B the room's character was at the lock: it lands back.
  if (inRoom07B) {
    Hide(room07C[6]);
    Show(room07C[7]);
    Schedule(Step::R7B_OrvellaLanding01, 0.5);
  }
}

}  // namespace nr
