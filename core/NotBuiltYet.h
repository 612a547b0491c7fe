#pragma once
// The steps of features still to be built (each subsystem's NotBuiltYet.def):
// run, one says so in the log, once per step and scene, and does nothing.

#include <bitset>

#include "core/GameSteps.h"
#include "core/Stage.h"

namespace nr {

class NotBuiltYet {
 public:
  explicit NotBuiltYet(Stage& stage) : stage_(stage) {}
  // Logs "not built yet: NAME" the first time `step` runs.
  void Run(Step step);

 private:
  Stage& stage_;
  std::bitset<kStepCount> logged_;
};

}  // namespace nr
