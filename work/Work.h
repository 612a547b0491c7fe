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

 private:
  GameManager& game_;
};

}  // namespace nr
