// The work status panel, the closes of the three work panels
// (work/PanelCloses.def) and of the masters' talk.
#include "core/Effects.h"
#include "core/GameManager.h"
#include "work/Work.h"

namespace nr {

namespace {

struct PanelClose {
  int job;
  Effects switched;
  bool topsOffFullBar;
};

#define NR_PANEL_CLOSE(job, handler, switched, topsOff) NR_EFFECTS(kSwitched##job, switched)
#include "work/PanelCloses.def"
#undef NR_PANEL_CLOSE

constexpr PanelClose kCloses[] = {
#define NR_PANEL_CLOSE(job, handler, switched, topsOff) {job, NR_EFFECT_LIST(kSwitched##job), topsOff},
#include "work/PanelCloses.def"
#undef NR_PANEL_CLOSE
};

// The pages of the talk a close hides; [1] and the offered parts stay.
NR_EFFECTS(kTalkPages, (Hide(&Handles::CI_Talk_Item01, 0), Hide(&Handles::CI_Talk_Item01, 2, 4),
                        Hide(&Handles::CI_Talk_Item01, 11, 16), Hide(&Handles::CI_Talk_Item01, 21, 25)))

}  // namespace

void Work::OpenStatusPanel() {
  GameContext& g = game_;
  g.Restart(g.workStatusIcon_Tap01);
  if (!g.UI_WorkStatusON) {
    g.Sound(g.SE_UI[5]);
    g.Say("msg_work_none_yet");
  } else {
    g.Sound(g.SE_UI[2]);
    g.Show(g.workStatus_CutIn[0]);
  }
  g.SetShown(g.workStatus_CutIn[3], g.flag_Item6);
}

void Work::ShowStatusPage(bool japanese) {
  GameContext& g = game_;
  g.Sound(g.SE_UI[0]);
  g.SetShown(g.workStatus_CutIn[1], japanese);
}

void Work::CloseStatusPanel() {
  GameContext& g = game_;
  g.Sound(g.SE_UI[3]);
  g.Hide(g.workStatus_CutIn[0]);
}

// Energy spent while working starts to refill a minute after the close.
void Work::ClosePanel(int job) {
  GameContext& g = game_;
  const PanelClose& row = kCloses[job - 1];
  g.Sound(g.SE_UI[3]);
  Apply(g, row.switched);
  if (g.EnergyScore <= 9) {
    StartRecovery();
  } else if (row.topsOffFullBar) {
    g.EnergyScore = 10;
    g.RecoveryON = false;
  }
}

// The talk is shared by the three masters (and the talk of room 8B); in a job
// room closing it also ends the stay in the work panel.
void Work::CloseTalk() {
  GameContext& g = game_;
  g.Sound(g.SE_UI[3]);
  Apply(g, NR_EFFECT_LIST(kTalkPages));
  if (g.inRoom03B) g.Schedule(Step::PushButton_Close_WorkCI, 0.1);
  if (g.inRoom04B) g.Schedule(Step::PushButton_Close_Work2CI, 0.1);
  if (g.inRoom05B) g.Schedule(Step::PushButton_Close_Work3CI, 0.1);
  if (g.jobStatusComp) g.Play(g.R5B_jobCompON);
}

void GameManager::PushButton_UI_WorkStatus01() { work_->OpenStatusPanel(); }
void GameManager::PushButton_UI_WSCI_Englesh01() { work_->ShowStatusPage(false); }
void GameManager::PushButton_UI_WSCI_Japanese01() { work_->ShowStatusPage(true); }
void GameManager::PushButton_Close_WorkStatusCI() { work_->CloseStatusPanel(); }
void GameManager::PushButton_Close_Talks() { work_->CloseTalk(); }

#define NR_PANEL_CLOSE(job, handler, ...) \
  void GameManager::handler() { work_->ClosePanel(job); }
#include "work/PanelCloses.def"
#undef NR_PANEL_CLOSE

}  // namespace nr
