// What jobs 1 (room 3B) and 2 (room 4B) share: entering the job, the
// promotions by the master and the board of phase pictures, markers and tally
// marks. One row per job, one table per promotion and tally.
#include <span>

#include "core/Effects.h"

namespace nr {

namespace {

// The master promotes when the work counter reaches `works`.
struct Promotion {
  int works;
  int sound;            // SE_UI[sound]
  int talk;             // CI_Talk_Item01[talk]
  bool R::*from;        // phase flag cleared (none at the end)
  bool R::*to;          // phase flag set, or the job's end
};

constexpr Promotion kJob1Promotions[] = {
    {2, 8, 11, &R::jobStatus1_1, &R::jobStatus1_2},  {4, 8, 12, &R::jobStatus1_2, &R::jobStatus1_3},
    {7, 8, 13, &R::jobStatus1_3, &R::jobStatus1_4},  {10, 8, 14, &R::jobStatus1_4, &R::jobStatus1_5},
    {11, 9, 2, nullptr, &R::jobStatus_End},
};

constexpr Promotion kJob2Promotions[] = {
    {5, 8, 15, &R::jobStatus2_1, &R::jobStatus2_2},
    {9, 8, 16, &R::jobStatus2_2, &R::jobStatus2_3},
    {11, 9, 3, nullptr, &R::jobStatus2_End},
};

// Tally marks: counters from..to show the marks firstMark ... counter; the
// groups follow the phases, and marks once shown stay.
struct TallyGroup {
  int from, to, firstMark;
};

constexpr TallyGroup kJob1Tally[] = {{1, 2, 1}, {3, 4, 3}, {5, 7, 5}, {8, 10, 8}, {11, 11, 11}};
constexpr TallyGroup kJob2Tally[] = {{1, 4, 1}, {5, 8, 5}, {9, 11, 9}};

struct JobBoard {
  int phases;
  bool R::*phase[5];
  bool R::*ended;
  bool R::*started;      // flag_Work01 / flag_Work02
  bool R::*nextStarted;  // the next job's flag: the counter is no longer this job's
  bool R::*partTaken;    // the part of item 1 the master hands over
  ElementGroup H::*room;
  ElementGroup H::*layer;
  ElementGroup H::*tally;
  TweenRef H::*entrance;
  int endTalk;      // CI_Talk_Item01[endTalk]
  int endMarkFrom;  // marks endMarkFrom ... 11 stand for an ended job
  Step start, fadeOff, redraw;
  std::span<const Promotion> promotions;
  std::span<const TallyGroup> tallyGroups;
};

const JobBoard kBoards[] = {
    {5,
     {&R::jobStatus1_1, &R::jobStatus1_2, &R::jobStatus1_3, &R::jobStatus1_4, &R::jobStatus1_5},
     &R::jobStatus_End, &R::flag_Work01, &R::flag_Work02, &R::flag_Item1_2, &H::room03B, &H::room03C,
     &H::r3B_WorkCount, &H::Room3B_Work1_Tap, 2, 11, Step::Work1Start01, Step::Work1StartFadeOff01,
     Step::R3B_jobStatusON, kJob1Promotions, kJob1Tally},
    {3,
     {&R::jobStatus2_1, &R::jobStatus2_2, &R::jobStatus2_3, nullptr, nullptr},
     &R::jobStatus2_End, &R::flag_Work02, &R::flag_Work03, &R::flag_Item1_3, &H::room04B, &H::room04C,
     &H::r4B_WorkCount, &H::Room4B_Work2_Tap, 3, 9, Step::Work2Start01, Step::Work2StartFadeOff01,
     Step::R4B_jobStatusON, kJob2Promotions, kJob2Tally},
};

const JobBoard& Board(int job) { return kBoards[job - 1]; }

}  // namespace

int GameManager::CurrentPhase(int job) const {
  const JobBoard& b = Board(job);
  for (int k = b.phases; k >= 1; --k)
    if (this->*(b.phase[k - 1])) return k;
  return 1;
}

// Enter the job: the work scene of the current phase, then the work panel a
// second later under a fade; after the end, until the part is taken, the
// master's end talk instead.
void GameManager::EnterJob(int job) {
  const JobBoard& b = Board(job);
  Restart(this->*(b.entrance));
  Sound(SE_UI[0]);
  Hide((this->*(b.layer))[0]);
  Show((this->*(b.room))[5 + CurrentPhase(job)]);
  const bool ended = this->*(b.ended), taken = this->*(b.partTaken);
  if (!ended || taken) {
    Show(screenFade[2]);
    Schedule(b.start, 1);
    Schedule(b.fadeOff, 2);
  } else {
    Show(CI_Talk_Item01[0]);
    Show(CI_Talk_Item01[b.endTalk]);
  }
}

// The master's word when the counter reaches a promotion, until the job ends.
void GameManager::PromoteJob(int job) {
  const JobBoard& b = Board(job);
  if (this->*(b.ended)) return;
  for (const Promotion& p : b.promotions) {
    if (p.works != WorkScore) continue;
    Sound(SE_UI[p.sound]);
    Show(CI_Talk_Item01[0]);
    Show(CI_Talk_Item01[p.talk]);
    if (p.from) {
      this->*(p.from) = false;
    } else {
      Hide(CI_Talk_Item01[1]);
    }
    this->*(p.to) = true;
    Schedule(b.redraw, 0.1);
  }
}

// The phase picture and markers of the current phase, the tally of the
// counter, and a save.
void GameManager::RedrawJobBoard(int job) {
  const JobBoard& b = Board(job);
  ElementGroup& room = this->*(b.room);
  ElementGroup& tally = this->*(b.tally);
  const int k = CurrentPhase(job);
  Show(room[k]);
  for (int lower = 1; lower < k; ++lower) Hide(room[lower]);
  for (int j = 2; j <= b.phases; ++j) {
    if (j <= k) {
      Show(room[20 + j]);
      Hide(room[14 + j]);
    } else {
      Show(room[14 + j]);
    }
  }
  if (this->*(b.started)) {
    if (!(this->*(b.nextStarted))) {
      if (WorkScore == 0) {
        Hide(tally[1]);
        Hide(tally[2]);
      }
      for (const TallyGroup& t : b.tallyGroups)
        if (WorkScore >= t.from && WorkScore <= t.to)
          for (int mark = t.firstMark; mark <= WorkScore; ++mark) Show(tally[mark]);
    }
    if (this->*(b.ended))
      for (int mark = b.endMarkFrom; mark <= 11; ++mark) Show(tally[mark]);
  }
  Schedule(Step::ExitSave01, 0.1);
}

void GameManager::R3B_jobStatusON() { RedrawJobBoard(1); }
void GameManager::R4B_jobStatusON() { RedrawJobBoard(2); }

}  // namespace nr
