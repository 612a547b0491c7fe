// The work status panel, the closing of the three work panels and of the job
// talk.
#include "core/Effects.h"

namespace nr {

void GameManager::PushButton_UI_WorkStatus01() {
  Restart(workStatusIcon_Tap01);
  if (!UI_WorkStatusON) {
    Sound(SE_UI[5]);
  } else {
    Sound(SE_UI[2]);
    Show(workStatus_CutIn[0]);
  }
  SetShown(workStatus_CutIn[3], flag_Item6);
}

void GameManager::PushButton_UI_WSCI_Englesh01() {
  Sound(SE_UI[0]);
  Hide(workStatus_CutIn[1]);
}

void GameManager::PushButton_UI_WSCI_Japanese01() {
  Sound(SE_UI[0]);
  Show(workStatus_CutIn[1]);
}

void GameManager::PushButton_Close_WorkStatusCI() {
  Sound(SE_UI[3]);
  Hide(workStatus_CutIn[0]);
}

namespace {

// What closing each job's work panel switches; energy spent while working
// starts to refill a minute later.
const std::vector<Effect>& PanelClose(int job) {
  static const std::vector<Effect> kClose[] = {
      {nr::Hide(&H::CI_work01, 0), nr::Hide(&H::room03B, 6, 10), nr::Show(&H::room03C, 0), nr::Show(&H::room03B, 0)},
      {nr::Hide(&H::CI_work02, 0), nr::Hide(&H::room04B, 6, 8), nr::Hide(&H::CI_work02, 2), nr::Show(&H::room04C, 0),
       nr::Show(&H::room04B, 0)},
      {nr::Hide(&H::CI_work03, 0), nr::Hide(&H::room05B, 0), nr::Hide(&H::room05B, 9), nr::Hide(&H::CI_work03, 1, 4),
       nr::Show(&H::room05C, 0)},
  };
  return kClose[job - 1];
}

}  // namespace

void GameManager::PushButton_Close_WorkCI() {
  Sound(SE_UI[3]);
  Apply(*this, PanelClose(1));
  // Only job 1 tops a full bar off and lets go of the chain.
  if (EnergyScore <= 9) {
    StartEnergyRecovery();
  } else {
    EnergyScore = 10;
    RecoveryON = false;
  }
}

void GameManager::PushButton_Close_Work2CI() {
  Sound(SE_UI[3]);
  Apply(*this, PanelClose(2));
  StartEnergyRecovery();
}

void GameManager::PushButton_Close_Work3CI() {
  Sound(SE_UI[3]);
  Apply(*this, PanelClose(3));
  StartEnergyRecovery();
}

// The job talk is shared by the three masters (and the talk of room 8B); in a
// job room closing it also ends the stay in the work panel.
void GameManager::PushButton_Close_Talks() {
  Sound(SE_UI[3]);
  Apply(*this, {nr::Hide(&H::CI_Talk_Item01, 0), nr::Hide(&H::CI_Talk_Item01, 2, 4), nr::Hide(&H::CI_Talk_Item01, 11, 16),
                nr::Hide(&H::CI_Talk_Item01, 21, 25)});
  if (inRoom03B) Schedule(Step::PushButton_Close_WorkCI, 0.1);
  if (inRoom04B) Schedule(Step::PushButton_Close_Work2CI, 0.1);
  if (inRoom05B) Schedule(Step::PushButton_Close_Work3CI, 0.1);
  if (jobStatusComp) Play(R5B_jobCompON);
}

}  // namespace nr
