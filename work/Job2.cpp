// Job 2 in room 4B: letters sent one tap each, ready again 1.5 s later, three
// coins a letter, three phases and part 3 of item 1 from the master at the end.
#include "core/Effects.h"

namespace nr {

void GameManager::PushButton_Room04B_Work02() { EnterJob(2); }

void GameManager::Work2Start01() {
  Show(CI_work02[0]);
  if (flag_Work01) ShowWageLabel(2);
  Show(CI_Talk_Item01[1]);
  Show(CI_work02[2]);
  Hide(room04B[0]);
  Schedule(Step::LetterON_01, 0.5);
}

void GameManager::Work2StartFadeOff01() { Hide(screenFade[2]); }

void GameManager::LetterON_01() { Work2_PushON = true; }

void GameManager::PushButton_Work1_toWork02() {
  if (EnergyScore == 0) {
    RefuseForEnergy();
    return;
  }
  if (!Work2_PushON) return;
  Sound(SE_BG[46]);
  Sound(SE_BG[47]);
  PlayClip(CI_Work2_LetterSlide, "CI_Work2_LetterSlideOut");
  Show(CI_work02[3]);
  Work2_PushON = false;
  Schedule(Step::CI_Working02_01, 0.5);
  if (flag_Work01 && !flag_Work02 && !flag_Work03) flag_Work02 = true;
  --EnergyScore;
  PayWork(2);
  if (EnergyScore == 0) RefuseForEnergy();  // the last pip: the empty feedback, once
  if (WorkScore <= 98 && !jobStatus2_End) Schedule(Step::Work2_WorkScorePlus, 0.3);
  Schedule(Step::R4B_jobStatusON, 0.1);
}

void GameManager::Work2_WorkScorePlus() { ++WorkScore; }

// The letter cycle: gone at 0.5 s (the counter already holds it, so the
// master speaks now), the next arrives at 1.0 s and is ready at 1.5 s.
void GameManager::CI_Working02_01() {
  Hide(CI_work02[2]);
  Hide(CI_work02[3]);
  PromoteJob(2);
  Schedule(Step::CI_Working02_02, 0.5);
}

void GameManager::CI_Working02_02() {
  Sound(SE_BG[46]);
  Show(CI_work02[2]);
  Show(CI_work02[3]);
  Schedule(Step::CI_Working02_03, 0.5);
}

void GameManager::CI_Working02_03() {
  Work2_PushON = true;
  Hide(CI_work02[3]);
}

void GameManager::PushButton_Room04B_JobUp() { Apply(*this, {nr::Show(&H::CI_Talk_Item01, 0), nr::Show(&H::CI_Talk_Item01, 3)}); }

void GameManager::PushButton_Item1_3Get() {
  Sound(SE_UI[4]);
  Hide(CI_Talk_Item01[7]);
  flag_Item1_3 = true;
  Schedule(Step::PushButton_UI_Item01, 0.5);
  Hide(item_Icon[22]);
  Show(item_Icon[23]);
  Hide(CI_Talk_Item01[0]);
  Hide(CI_Talk_Item01[3]);
}

}  // namespace nr
