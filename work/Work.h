#pragma once
// The jobs and the energy: the work-status icons of the status bar and the
// energy recovery. The counters themselves (WorkScore, EnergyScore ...) are
// saved fields of the record.

namespace nr {

class GameManager;

class Work {
 public:
  explicit Work(GameManager& game) : game_(game) {}

  // The work-status icon of job `job` (1, 2, 3) on; below full energy the
  // recovery starts, unless it is already under way.
  void ShowStatusIcon(int job);
  // The view of job `job` (3B, 4B, 5B) shows: until the job is taken up,
  // every visit starts it afresh (the work counter at 0, its status icon;
  // job 1 also turns the work status on with full energy).
  void EnterJobView(int job);

 private:
  GameManager& game_;
};

}  // namespace nr
