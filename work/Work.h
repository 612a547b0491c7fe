#pragma once
// The jobs and the energy: the refill chain, the wages and their limits, the
// work status panel, the three jobs of rooms 3B, 4B and 5B and their work
// panels. The counters themselves (WorkScore, EnergyScore, CoinScore ...) and
// the job flags are saved fields of the record; the tables the rules walk
// are the .def files of this folder.

#include "core/GameSteps.h"

namespace nr {

class GameContext;

class Work {
 public:
  explicit Work(GameContext& game) : game_(game) {}

  // --- Called from other subsystems ---
  // The work-status icon of job `job` (1, 2, 3) on; below full energy the
  // recovery starts, unless it is already under way.
  void ShowStatusIcon(int job);
  // The view of job `job` (3B, 4B, 5B) shows: until the job is taken up,
  // every visit starts it afresh (the work counter at 0, its status icon;
  // job 1 also turns the work status on with full energy).
  void EnterJobView(int job);
  // The rebuild: the status icon of the last job taken up (jobs are taken
  // up in order).
  void RebuildStatusIcon();
  // The tester's top-up button on screen, when the tester's tools are on.
  void ShowTesterTools();

  // --- Energy (work/Energy.cpp) ---
  // One step of the refill chain; `next` is the other step of the pair.
  void RecoverEnergy(Step next);
  void TopUp();

  // --- The work status panel and the talk (work/Panels.cpp) ---
  void OpenStatusPanel();
  void ShowStatusPage(bool japanese);
  void CloseStatusPanel();
  void ClosePanel(int job);
  void CloseTalk();

  // --- Jobs 1 and 2 (work/JobBoard.cpp) ---
  void EnterJob(int job);
  void ShowEndTalk(int job);
  void EndFade();
  void Promote(int job);
  void RedrawBoard(int job);

  // --- Job 1 (work/Job1.cpp) ---
  void OpenJob1Panel();
  void StartWork1();
  void EndWork1();
  void RaiseWork1();
  void TakePart2();

  // --- Job 2 (work/Job2.cpp) ---
  void OpenJob2Panel();
  void LetterReady();
  void SendLetter();
  void LetterGone();
  void LetterArrives();
  void LetterSettles();
  void TakePart3();

  // --- Job 3 (work/Job3.cpp) ---
  void EnterJob3();
  void OpenJob3Panel();
  void Check();
  void CheckRuns();
  void CheckResult();
  void CheckReady();
  void RedrawChecks();

  // Shared by the jobs: one more work on the counter.
  void RaiseCounter();

 private:
  // Lack of energy: the refusal sounds and the empty-bar animation.
  void RefuseForEnergy();
  // The refill chain starts a minute from now, unless one runs or the bar is full.
  void StartRecovery();
  // The job's wage for the work just done, within its pay limit.
  void Pay(int job);
  // Exactly one wage label of the job's panel.
  void ShowWageLabel(int job);
  // The current phase of job 1 or 2 (1 ...).
  int CurrentPhase(int job) const;

  GameContext& game_;
};

}  // namespace nr
