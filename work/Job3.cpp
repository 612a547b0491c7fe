// Job 3 in room 5B: checks, one tap each, the next ready 1.6 s later, paid by
// brackets of ten (work/Wages.def); the ninth check sets off the arrival of
// the room 7B character, the master comments every ten checks and the
// fiftieth completes the jobs (work/CheckComments.def); the board of the room
// grows with the checks (work/CheckBoard.def).
#include "core/Effects.h"
#include "core/GameManager.h"
#include "work/Work.h"

namespace nr {

namespace {

struct CheckComment {
  int works;
  int sound;
  int talk;
  bool completes;
};

constexpr CheckComment kComments[] = {
#define NR_CHECK_COMMENT(works, sound, talk, completes) {works, sound, talk, completes},
#include "work/CheckComments.def"
#undef NR_CHECK_COMMENT
};

struct CheckBoardRow {
  int atLeast;
  Effects shown;
};

#define NR_CHECK_BOARD(atLeast, shown) NR_EFFECTS(kBoard##atLeast, shown)
#include "work/CheckBoard.def"
#undef NR_CHECK_BOARD

constexpr CheckBoardRow kBoard[] = {
#define NR_CHECK_BOARD(atLeast, shown) {atLeast, NR_EFFECT_LIST(kBoard##atLeast)},
#include "work/CheckBoard.def"
#undef NR_CHECK_BOARD
};

// The check whose result hands the room to the arrival of the room 7B
// character: the panel closes, the back button and the job's entrance go
// until the arrival gives them back.
constexpr int kArrivalCheck = 9;
NR_EFFECTS(kArrival, (Hide(&Handles::CI_work03, 0), Say("msg_job_interrupted"), BGSound(57),
                      Anim(&Handles::R5B_Chara_SlowUp01), After(Step::Event01_OrvellaDrop01, 2),
                      Hide(&Handles::moveButtonRoom05, 10), Hide(&Handles::room05B, 11), Set(&Record::flag_Eve01)))

}  // namespace

void Work::EnterJob3() {
  Apply(game_, {Tween(&Handles::Room5B_Work3_Tap), UISound(0), Hide(&Handles::room05C, 0), Show(&Handles::room05B, 0),
                Show(&Handles::room05B, 9), Show(&Handles::screenFade, 2), After(Step::Work3Start01, 1),
                After(Step::Work3StartFadeOff01, 2)});
}

void Work::OpenJob3Panel() {
  GameContext& g = game_;
  Apply(g, {Show(&Handles::CI_work03, 0), Show(&Handles::CI_Talk_Item01, 1), Show(&Handles::CI_work03, 2)});
  g.Work3_PushON = true;
}

// Energy and pay at the press, by the counter before this check.
void Work::Check() {
  GameContext& g = game_;
  if (g.EnergyScore == 0) {
    RefuseForEnergy();
  } else if (g.Work3_PushON) {
    g.Show(g.CI_work03[3]);
    g.Play(g.CI_Work3_RRCheckON);
    g.Work3_PushON = false;
    g.Schedule(Step::CI_Work3_CheckON01, 0.6);
    g.Sound(g.SE_BG[54]);
    --g.EnergyScore;
    Pay(3);
    ShowWageLabel(3);  // a pay that fills the purse says so before the next check
    if (g.WorkScore <= 98) g.Schedule(Step::Work3_WorkScorePlus, 0.3);
  }
  // Any press takes up the job, refused or not.
  g.flag_Work03 = true;
}

void Work::CheckRuns() {
  Apply(game_, {Hide(&Handles::CI_work03, 2, 3), Show(&Handles::CI_work03, 4), BGSound(55),
                After(Step::CI_Work3_CheckON02, 0.5)});
}

// The result: the counter already holds this check. Each check is saved
// here, with its pay, its count and what the count sets off.
void Work::CheckResult() {
  GameContext& g = game_;
  Apply(g, {Hide(&Handles::CI_work03, 4), Show(&Handles::CI_work03, 1), After(Step::CI_Work3_CheckON03, 0.5),
            After(Step::ExitSave01, 0.1)});
  if (g.WorkScore == kArrivalCheck) Apply(g, NR_EFFECT_LIST(kArrival));
  for (const CheckComment& c : kComments) {
    if (c.works != g.WorkScore) continue;
    g.Sound(g.SE_UI[c.sound]);
    g.Show(g.CI_Talk_Item01[0]);
    g.Show(g.CI_Talk_Item01[c.talk]);
    g.Schedule(Step::R5B_jobStatusON, 0.1);
    if (c.completes) {
      g.jobStatusComp = true;
      g.Show(g.room05B[14]);
    }
  }
}

void Work::CheckReady() {
  GameContext& g = game_;
  g.Hide(g.CI_work03[1]);
  g.Show(g.CI_work03[2]);
  g.Work3_PushON = true;
}

// The board and the wage label by the counter alone, then a save.
void Work::RedrawChecks() {
  GameContext& g = game_;
  for (const CheckBoardRow& row : kBoard)
    if (g.WorkScore >= row.atLeast) Apply(g, row.shown);
  ShowWageLabel(3);
  g.Schedule(Step::ExitSave01, 0.1);
}

void GameManager::PushButton_Room05B_Work03() { work_->EnterJob3(); }
void GameManager::Work3Start01() { work_->OpenJob3Panel(); }
void GameManager::Work3StartFadeOff01() { work_->EndFade(); }
void GameManager::PushButton_Work1_toWork03() { work_->Check(); }
void GameManager::Work3_WorkScorePlus() { work_->RaiseCounter(); }
void GameManager::CI_Work3_CheckON01() { work_->CheckRuns(); }
void GameManager::CI_Work3_CheckON02() { work_->CheckResult(); }
void GameManager::CI_Work3_CheckON03() { work_->CheckReady(); }
void GameManager::R5B_jobStatusON() { work_->RedrawChecks(); }

}  // namespace nr
