// The room-side entry points to the puzzles: the lock openers of rooms 1A and
// 1B, the question views of rooms 1B, 3B, 4B and the tablet of 9B, and the
// one close button that every lock, question and item-use cut-in shares.
#include "core/Effects.h"
#include "core/GameManager.h"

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
    Say("msg_vent_too_high");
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
constexpr ElementGroup Handles::*kPuzzleCutIns[] = {
    &Handles::CI_Ans01, &Handles::CI_Ans02, &Handles::CI_Ans03, &Handles::CI_Ans04, &Handles::CI_Ans05,
    &Handles::CI_Ans06, &Handles::CI_Ans07, &Handles::CI_Ans08, &Handles::CI_Ans09, &Handles::CI_Ans10,
    &Handles::CI_Ans11, &Handles::CI_Ans12, &Handles::CI_Ans13, &Handles::CI_Que07, &Handles::CI_Que08,
    &Handles::CI_Que11, &Handles::CI_Use03, &Handles::CI_Use04,
};

constexpr bool Record::*kPuzzleHints[] = {
    &Record::Hint_Item03,   &Record::Hint_Item04,   &Record::Hint_Use03,    &Record::Hint_Use04, &Record::Hint_Item01_1,
    &Record::Hint_Item01_2, &Record::Hint_Item01_3, &Record::Hint_Item01_4, &Record::Hint_Ans01, &Record::Hint_Ans02,
    &Record::Hint_Ans03,    &Record::Hint_Ans04,    &Record::Hint_Ans05,    &Record::Hint_Ans06, &Record::Hint_Ans07,
    &Record::Hint_Ans08,    &Record::Hint_Ans09,    &Record::Hint_Ans10,    &Record::Hint_Ans11, &Record::Hint_Ans12,
    &Record::Hint_Ans13,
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
