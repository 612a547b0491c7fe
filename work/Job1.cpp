// Job 1 in room 3B: a three-second work per tap, one coin a work, five phases
// and part 2 of item 1 from the master at the end.
#include "core/Effects.h"

namespace nr {

void GameManager::PushButton_Room03B_Work01() { EnterJob(1); }

void GameManager::Work1Start01() {
  Show(CI_work01[0]);
  ShowWageLabel(1);
  Show(CI_Talk_Item01[1]);
  Hide(room03B[0]);
  // On the first entry the work status panel explains the job by itself.
  if (WorkScore == 0) Schedule(Step::PushButton_UI_WorkStatus01, 0.1);
}

void GameManager::Work1StartFadeOff01() { Hide(screenFade[2]); }

// The press does not test for a work already running: while one runs the
// idle controls, this button among them, are hidden.
void GameManager::PushButton_Work1_toWork01() {
  if (EnergyScore >= 1) {
    Apply(*this, {nr::Hide(&H::CI_work01, 1, 2), nr::Hide(&H::CI_work01, 4), BGSound(37), nr::Show(&H::CI_work01, 3),
                  After(Step::CI_Working01_01, 3)});
    if (!flag_Work01 && !flag_Work02 && !flag_Work03) flag_Work01 = true;
  } else {
    RefuseForEnergy();
  }
}

void GameManager::CI_Working01_01() {
  Apply(*this, {nr::Show(&H::CI_work01, 1, 2), nr::Show(&H::CI_work01, 4), nr::Hide(&H::CI_work01, 3)});
  if (EnergyScore <= 0) return;
  --EnergyScore;
  PayWork(1);
  if (WorkScore <= 98 && !flag_Work02 && !flag_Work03) Schedule(Step::Work1_WorkScorePlus, 0.3);
  Schedule(Step::R3B_jobStatusON, 0.1);
}

void GameManager::Work1_WorkScorePlus() {
  ++WorkScore;
  PromoteJob(1);
}

void GameManager::PushButton_Room03B_JobUp() { Apply(*this, {nr::Show(&H::CI_Talk_Item01, 0), nr::Show(&H::CI_Talk_Item01, 2)}); }

// The master hands over part 2 of item 1; its view opens, and closing that
// view closes the work panel too.
void GameManager::PushButton_Item1_2Get() {
  Sound(SE_UI[4]);
  Hide(CI_Talk_Item01[6]);
  flag_Item1_2 = true;
  Schedule(Step::PushButton_UI_Item01, 0.4);
  Hide(item_Icon[11]);
  Show(item_Icon[22]);
  Apply(*this, {nr::Hide(&H::CI_Talk_Item01, 0), nr::Hide(&H::CI_Talk_Item01, 2), nr::Hide(&H::room03B, 10),
                nr::Show(&H::room03C, 0)});
}

}  // namespace nr
