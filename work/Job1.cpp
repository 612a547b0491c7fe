// Job 1 in room 3B: a three-second work per tap, one coin a work, five phases
// and part 2 of the power key from the master at the end.
#include "core/Effects.h"
#include "core/GameManager.h"
#include "inventory/Inventory.h"
#include "work/Work.h"

namespace nr {

void Work::OpenJob1Panel() {
  GameContext& g = game_;
  g.Show(g.CI_work01[0]);
  ShowWageLabel(1);
  g.Show(g.CI_Talk_Item01[1]);
  g.Hide(g.room03B[0]);
  // On the first entry the work status panel explains the job by itself.
  if (g.WorkScore == 0) g.Schedule(Step::PushButton_UI_WorkStatus01, 0.1);
}

// The press does not test for a work already running: while one runs the
// idle controls, this button among them, are hidden.
void Work::StartWork1() {
  GameContext& g = game_;
  if (g.EnergyScore >= 1) {
    Apply(g, {Hide(&Handles::CI_work01, 1, 2), Hide(&Handles::CI_work01, 4), BGSound(37), Show(&Handles::CI_work01, 3),
              After(Step::CI_Working01_01, 3)});
    if (!g.flag_Work01 && !g.flag_Work02 && !g.flag_Work03) g.flag_Work01 = true;
  } else {
    RefuseForEnergy();
  }
}

// The end of a work: the energy it took and its pay; the counter follows
// 0.3 s later (until jobs 2 and 3 are taken up), the board 0.1 s later.
void Work::EndWork1() {
  GameContext& g = game_;
  Apply(g, {Show(&Handles::CI_work01, 1, 2), Show(&Handles::CI_work01, 4), Hide(&Handles::CI_work01, 3)});
  if (g.EnergyScore <= 0) return;
  --g.EnergyScore;
  Pay(1);
  if (g.WorkScore <= 98 && !g.flag_Work02 && !g.flag_Work03) g.Schedule(Step::Work1_WorkScorePlus, 0.3);
  g.Schedule(Step::R3B_jobStatusON, 0.1);
}

// The work is complete only now, with its count and the master's word: the
// save 0.2 s after the work held its pay but not its count.
void Work::RaiseWork1() {
  RaiseCounter();
  Promote(1);
  game_.Schedule(Step::ExitSave01, 0.1);
}

// The master hands over part 2 of the power key; its view opens, and closing
// that view closes the work panel too.
void Work::TakePart2() {
  GameContext& g = game_;
  g.Sound(g.SE_UI[4]);
  g.Hide(g.CI_Talk_Item01[6]);
  g.flag_Item1_2 = true;
  g.Schedule(Step::ExitSave01, 0.1);
  g.Schedule(Step::PushButton_UI_Item01, 0.4);
  g.inventory().ArriveInSlot(1);
  Apply(g, {Hide(&Handles::CI_Talk_Item01, 0), Hide(&Handles::CI_Talk_Item01, 2), Hide(&Handles::room03B, 10),
            Show(&Handles::room03C, 0)});
}

void GameManager::Work1Start01() { work_->OpenJob1Panel(); }
void GameManager::PushButton_Work1_toWork01() { work_->StartWork1(); }
void GameManager::CI_Working01_01() { work_->EndWork1(); }
void GameManager::Work1_WorkScorePlus() { work_->RaiseWork1(); }
void GameManager::PushButton_Item1_2Get() { work_->TakePart2(); }

}  // namespace nr
