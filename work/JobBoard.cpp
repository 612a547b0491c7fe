// What jobs 1 (room 3B) and 2 (room 4B) share: entering the job, the masters'
// promotions (work/Promotions.def) and the board of phase pictures, markers
// and tally marks (work/JobBoards.def, work/TallyMarks.def).
#include <span>

#include "core/Effects.h"
#include "core/GameManager.h"
#include "work/Work.h"

namespace nr {

namespace {

constexpr int kMaxPhases = 5;

struct JobBoard {
  int job;
  Step start, fadeOff, redraw;
  TweenRef Handles::*entrance;
  ElementGroup Handles::*room;
  ElementGroup Handles::*layer;
  ElementGroup Handles::*tally;
  bool Record::*phases[kMaxPhases];
  bool Record::*ended;
  bool Record::*started;
  bool Record::*nextStarted;
  bool Record::*partTaken;
  int endTalk;
  int endMarkFrom;

  // Counts up to the first null entry, or to kMaxPhases when the array is full, so a row must list
  // its phases without gaps: three flags leave two nulls and give 3.
  constexpr int PhaseCount() const {
    int n = 0;
    while (n < kMaxPhases && phases[n]) ++n;
    return n;
  }
};

constexpr JobBoard kBoards[] = {
#define NR_JOB_BOARD(job, enter, jobUp, start, fadeOff, redraw, entrance, room, layer, tally, phases, ended, started, \
                     nextStarted, partTaken, endTalk, endMarkFrom)                                                    \
  {job,                                                                                                               \
   Step::start,                                                                                                       \
   Step::fadeOff,                                                                                                     \
   Step::redraw,                                                                                                      \
   &Handles::entrance,                                                                                                \
   &Handles::room,                                                                                                    \
   &Handles::layer,                                                                                                   \
   &Handles::tally,                                                                                                   \
   {NR_UNPAREN phases},                                                                                               \
   &Record::ended,                                                                                                    \
   &Record::started,                                                                                                  \
   &Record::nextStarted,                                                                                              \
   &Record::partTaken,                                                                                                \
   endTalk,                                                                                                           \
   endMarkFrom},
#include "work/JobBoards.def"
#undef NR_JOB_BOARD
};

struct Promotion {
  int job;
  int works;
  int sound;
  int talk;
  bool Record::*from;  // nullptr: the row that ends the job
  bool Record::*to;
};

constexpr Promotion kPromotions[] = {
#define NR_PROMOTION(job, works, sound, talk, from, to) {job, works, sound, talk, from, to},
#include "work/Promotions.def"
#undef NR_PROMOTION
};

struct TallyGroup {
  int job;
  int from, to, firstMark;
};

constexpr TallyGroup kTally[] = {
#define NR_TALLY(job, from, to, firstMark) {job, from, to, firstMark},
#include "work/TallyMarks.def"
#undef NR_TALLY
};

// Rows stand in job order, and each board has at least one phase.
constexpr bool BoardsAreSound() {
  for (int i = 0; i < static_cast<int>(std::size(kBoards)); ++i)
    if (kBoards[i].job != i + 1 || kBoards[i].PhaseCount() < 1) return false;
  return true;
}
static_assert(BoardsAreSound(), "work/JobBoards.def: rows must be jobs 1, 2 ... in order, each with its phases");

// There is no range check: job must run from 1 to the number of rows. The static_assert above is
// what makes job - 1 the right index.
const JobBoard& Board(int job) { return kBoards[job - 1]; }

}  // namespace

int Work::CurrentPhase(int job) const {
  const JobBoard& b = Board(job);
  // The search runs from the last phase down, so the highest flag set wins; with none set the job
  // counts as being in phase 1.
  for (int k = b.PhaseCount(); k >= 1; --k)
    if (game_.*(b.phases[k - 1])) return k;
  return 1;
}

// Enter the job: the work scene of the current phase, then the work panel a
// second later under a fade; after the end, until the part is taken, the
// master's end talk instead.
void Work::EnterJob(int job) {
  GameContext& g = game_;
  const JobBoard& b = Board(job);
  g.Restart(g.*(b.entrance));
  g.Sound(g.SE_UI[0]);
  g.Hide((g.*(b.layer))[0]);
  // The work scenes start at room[6]: phase 1 shows room[6], phase 3 shows room[8].
  g.Show((g.*(b.room))[5 + CurrentPhase(job)]);
  // Once the part is taken, the job can be worked again although it has ended.
  if (!(g.*(b.ended)) || g.*(b.partTaken)) {
    g.Show(g.screenFade[2]);
    g.Schedule(b.start, 1);
    g.Schedule(b.fadeOff, 2);
  } else {
    ShowEndTalk(job);
  }
}

void Work::ShowEndTalk(int job) {
  GameContext& g = game_;
  g.Show(g.CI_Talk_Item01[0]);
  g.Show(g.CI_Talk_Item01[Board(job).endTalk]);
}

void Work::EndFade() { game_.Hide(game_.screenFade[2]); }

// The master's word when the counter reaches a promotion, until the job ends.
void Work::Promote(int job) {
  GameContext& g = game_;
  const JobBoard& b = Board(job);
  if (g.*(b.ended)) return;
  for (const Promotion& p : kPromotions) {
    // The match is exact, so the counter must be raised before this runs, and a count stepped over
    // would lose its promotion. RaiseWork1 raises it just before; SendLetter schedules the raise
    // at 0.3 s, ahead of LetterGone at 0.5 s.
    if (p.job != job || p.works != g.WorkScore) continue;
    g.Sound(g.SE_UI[p.sound]);
    g.Show(g.CI_Talk_Item01[0]);
    g.Show(g.CI_Talk_Item01[p.talk]);
    if (p.from) {
      g.*(p.from) = false;
    } else {
      // CloseTalk leaves element [1] standing, so the row that ends the job takes it down here.
      g.Hide(g.CI_Talk_Item01[1]);
    }
    g.*(p.to) = true;
    g.Schedule(b.redraw, 0.1);
  }
}

// The phase picture and markers of the current phase, the tally of the
// counter (while it is this job's), and a save.
void Work::RedrawBoard(int job) {
  GameContext& g = game_;
  const JobBoard& b = Board(job);
  ElementGroup& room = g.*(b.room);
  ElementGroup& tally = g.*(b.tally);
  const int k = CurrentPhase(job);
  g.Show(room[k]);
  // Higher pictures are left as they are: the redraw counts on the phase only moving up.
  for (int lower = 1; lower < k; ++lower) g.Hide(room[lower]);
  // Phase 1 has no marker, so this starts at 2. With five phases and k = 3, room[22] and room[23]
  // are shown, room[16] and room[17] hidden, and room[18] and room[19] shown for the phases still
  // ahead.
  for (int j = 2; j <= b.PhaseCount(); ++j) {
    if (j <= k) {
      g.Show(room[20 + j]);
      g.Hide(room[14 + j]);
    } else {
      g.Show(room[14 + j]);
    }
  }
  if (g.*(b.started)) {
    // The jobs share one WorkScore, and EnterJobView sets it to 0 for a job not yet taken up. Once
    // the next job has started, the count is no longer this job's and must not draw marks here.
    if (!(g.*(b.nextStarted))) {
      if (g.WorkScore == 0) {
        g.Hide(tally[1]);
        g.Hide(tally[2]);
      }
      // Both ends of a group are included and marks are numbered by count: with from 4, to 6 and
      // firstMark 4, a count of 5 shows marks 4 and 5.
      for (const TallyGroup& t : kTally)
        if (t.job == job && g.WorkScore >= t.from && g.WorkScore <= t.to)
          for (int mark = t.firstMark; mark <= g.WorkScore; ++mark) g.Show(tally[mark]);
    }
    // These marks do not depend on the counter, so an ended job still shows them after the count
    // has passed to the next job.
    if (g.*(b.ended))
      for (int mark = b.endMarkFrom; mark <= 11; ++mark) g.Show(tally[mark]);
  }
  g.Schedule(Step::ExitSave01, 0.1);
}

// The handlers expand from the same table as kBoards, so a row's handlers and its board data stay
// together. The start step gets no handler here; the panel openers, such as Work1Start01, are
// defined with their jobs.
#define NR_JOB_BOARD(job, enter, jobUp, start, fadeOff, redraw, ...) \
  void GameManager::enter() { work_->EnterJob(job); }                \
  void GameManager::jobUp() { work_->ShowEndTalk(job); }             \
  void GameManager::fadeOff() { work_->EndFade(); }                  \
  void GameManager::redraw() { work_->RedrawBoard(job); }
#include "work/JobBoards.def"
#undef NR_JOB_BOARD

}  // namespace nr
