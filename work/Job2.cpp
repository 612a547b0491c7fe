// Job 2 in room 4B: letters sent one tap each, the next ready 1.5 s later,
// three coins a letter, three phases and part 3 of the power key from the
// master at the end.
#include "core/Effects.h"
#include "core/GameManager.h"
#include "inventory/Inventory.h"
#include "work/Work.h"

namespace nr {

void Work::OpenJob2Panel() {
  GameContext& g = game_;
  g.Show(g.CI_work02[0]);
  if (g.flag_Work01) ShowWageLabel(2);
  g.Show(g.CI_Talk_Item01[1]);
  g.Show(g.CI_work02[2]);
  g.Hide(g.room04B[0]);
  g.Schedule(Step::LetterON_01, 0.5);
}

void Work::LetterReady() { game_.Work2_PushON = true; }

// Energy and pay are taken at the press; a letter not yet ready is ignored.
void Work::SendLetter() {
  GameContext& g = game_;
  if (g.EnergyScore == 0) {
    RefuseForEnergy();
    return;
  }
  if (!g.Work2_PushON) return;
  g.Sound(g.SE_BG[46]);
  g.Sound(g.SE_BG[47]);
  g.PlayClip(g.CI_Work2_LetterSlide, "CI_Work2_LetterSlideOut");
  g.Show(g.CI_work02[3]);
  g.Work2_PushON = false;
  g.Schedule(Step::CI_Working02_01, 0.5);
  if (g.flag_Work01 && !g.flag_Work02 && !g.flag_Work03) g.flag_Work02 = true;
  --g.EnergyScore;
  Pay(2);
  if (g.EnergyScore == 0) RefuseForEnergy();  // the last pip: the empty feedback, once
  if (g.WorkScore <= 98 && !g.jobStatus2_End) g.Schedule(Step::Work2_WorkScorePlus, 0.3);
  g.Schedule(Step::R4B_jobStatusON, 0.1);
}

// The letter cycle: gone at 0.5 s (the counter already holds it, so the
// master speaks now), the next arrives at 1.0 s and is ready at 1.5 s.
void Work::LetterGone() {
  GameContext& g = game_;
  g.Hide(g.CI_work02[2]);
  g.Hide(g.CI_work02[3]);
  Promote(2);
  g.Schedule(Step::CI_Working02_02, 0.5);
  // The letter complete, with its count and the master's word (the save
  // 0.2 s after the press held its pay but not its count).
  g.Schedule(Step::ExitSave01, 0.1);
}

void Work::LetterArrives() {
  GameContext& g = game_;
  g.Sound(g.SE_BG[46]);
  g.Show(g.CI_work02[2]);
  g.Show(g.CI_work02[3]);
  g.Schedule(Step::CI_Working02_03, 0.5);
}

void Work::LetterSettles() {
  GameContext& g = game_;
  g.Work2_PushON = true;
  g.Hide(g.CI_work02[3]);
}

// The master hands over part 3 of the power key; closing its view closes the
// work panel too.
void Work::TakePart3() {
  GameContext& g = game_;
  g.Sound(g.SE_UI[4]);
  g.Hide(g.CI_Talk_Item01[7]);
  g.flag_Item1_3 = true;
  g.Schedule(Step::ExitSave01, 0.1);
  g.Schedule(Step::PushButton_UI_Item01, 0.5);
  g.inventory().ArriveInSlot(1);
  g.Hide(g.CI_Talk_Item01[0]);
  g.Hide(g.CI_Talk_Item01[3]);
}

void GameManager::Work2Start01() { work_->OpenJob2Panel(); }
void GameManager::LetterON_01() { work_->LetterReady(); }
void GameManager::PushButton_Work1_toWork02() { work_->SendLetter(); }
void GameManager::Work2_WorkScorePlus() { work_->RaiseCounter(); }
void GameManager::CI_Working02_01() { work_->LetterGone(); }
void GameManager::CI_Working02_02() { work_->LetterArrives(); }
void GameManager::CI_Working02_03() { work_->LetterSettles(); }
void GameManager::PushButton_Item1_3Get() { work_->TakePart3(); }

}  // namespace nr
