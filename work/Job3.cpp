// Job 3 in room 5B: checks, one tap each, ready again 1.6 s later, paid by
// brackets of ten; the ninth check sets off the arrival of the room 7B
// character, the master comments every ten checks and the fiftieth completes
// the jobs.
#include "core/Effects.h"

namespace nr {

namespace {

// What the check cycle's result shows when the counter (this check included)
// reaches `works`: the master's talk, and at fifty the jobs are complete.
struct Comment {
  int works;
  int sound;  // SE_UI[sound]
  int talk;   // CI_Talk_Item01[talk]
  bool completes;
};

constexpr Comment kComments[] = {
    {10, 8, 21, false}, {20, 8, 22, false}, {30, 8, 23, false}, {40, 8, 24, false}, {50, 9, 25, true},
};

// The board of room 5B: what stands from a number of checks on. Nothing is
// taken back, so the board only grows.
struct Progress {
  int atLeast;
  std::vector<Effect> shows;
};

const std::vector<Progress>& Board() {
  static const std::vector<Progress> kBoard = {
      {1, {nr::Show(&H::room05C, 1)}},
      {10, {nr::Show(&H::r5B_WorkCount, 1), nr::Show(&H::room05C, 2), nr::Show(&H::room05B, 13)}},
      {20, {nr::Show(&H::r5B_WorkCount, 2), nr::Show(&H::room05C, 3), nr::Show(&H::room05B, 12)}},
      {30, {nr::Show(&H::r5B_WorkCount, 3), nr::Show(&H::room05C, 4)}},
      {40, {nr::Show(&H::r5B_WorkCount, 4), nr::Show(&H::room05C, 5)}},
      {50, {nr::Show(&H::r5B_WorkCount, 5), nr::Show(&H::room05C, 6, 9)}},
  };
  return kBoard;
}

constexpr int kArrivalCheck = 9;

}  // namespace

void GameManager::PushButton_Room05B_Work03() {
  Apply(*this, {Tween(&H::Room5B_Work3_Tap), UISound(0), nr::Hide(&H::room05C, 0), nr::Show(&H::room05B, 0),
                nr::Show(&H::room05B, 9), nr::Show(&H::screenFade, 2), After(Step::Work3Start01, 1),
                After(Step::Work3StartFadeOff01, 2)});
}

void GameManager::Work3Start01() {
  Apply(*this, {nr::Show(&H::CI_work03, 0), nr::Show(&H::CI_Talk_Item01, 1), nr::Show(&H::CI_work03, 2)});
  Work3_PushON = true;
}

void GameManager::Work3StartFadeOff01() { Hide(screenFade[2]); }

void GameManager::PushButton_Work1_toWork03() {
  if (EnergyScore == 0) {
    RefuseForEnergy();
  } else if (Work3_PushON) {
    Show(CI_work03[3]);
    Play(CI_Work3_RRCheckON);
    Work3_PushON = false;
    Schedule(Step::CI_Work3_CheckON01, 0.6);
    Sound(SE_BG[54]);
    --EnergyScore;
    PayWork(3);
    if (WorkScore <= 98) Schedule(Step::Work3_WorkScorePlus, 0.3);
  }
  // Any press counts as taking up the job, refused or not.
  flag_Work03 = true;
}

void GameManager::Work3_WorkScorePlus() { ++WorkScore; }

void GameManager::CI_Work3_CheckON01() {
  Apply(*this, {nr::Hide(&H::CI_work03, 2, 3), nr::Show(&H::CI_work03, 4), BGSound(55), After(Step::CI_Work3_CheckON02, 0.5)});
}

void GameManager::CI_Work3_CheckON02() {
  Apply(*this, {nr::Hide(&H::CI_work03, 4), nr::Show(&H::CI_work03, 1), After(Step::CI_Work3_CheckON03, 0.5)});
  if (WorkScore == kArrivalCheck) {
    // The character of room 7B drops in: the panel closes and the room is
    // the arrival's until it gives the back button back.
    Apply(*this, {nr::Hide(&H::CI_work03, 0), BGSound(57), Anim(&H::R5B_Chara_SlowUp01),
                  After(Step::Event01_OrvellaDrop01, 2), nr::Hide(&H::moveButtonRoom05, 10), nr::Hide(&H::room05B, 11)});
    flag_Eve01 = true;
  }
  for (const Comment& c : kComments) {
    if (c.works != WorkScore) continue;
    Sound(SE_UI[c.sound]);
    Show(CI_Talk_Item01[0]);
    Show(CI_Talk_Item01[c.talk]);
    Schedule(Step::R5B_jobStatusON, 0.1);
    if (c.completes) {
      jobStatusComp = true;
      Show(room05B[14]);
    }
  }
}

void GameManager::CI_Work3_CheckON03() {
  Hide(CI_work03[1]);
  Show(CI_work03[2]);
  Work3_PushON = true;
}

void GameManager::R5B_jobStatusON() {
  for (const Progress& p : Board())
    if (WorkScore >= p.atLeast) Apply(*this, p.shows);
  ShowWageLabel(3);
  Schedule(Step::ExitSave01, 0.1);
}

}  // namespace nr
