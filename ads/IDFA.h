#pragma once
// The hook for the permission prompt of the advertising identifier: a second
// after its scene starts, DelayIDFA runs. This build asks nothing there; a
// platform that must ask the user (iOS) does it in DelayIDFA.

#include "core/Stage.h"

namespace nr {

class IDFA : public Controller {
 public:
  static constexpr const char* kType = "IDFA";
  static constexpr double kDelaySeconds = 1.0;
  explicit IDFA(Stage& stage) : stage_(stage) {}

  void RegisterSteps(StepRegistry& registry) override {
    registry.AddStep("DelayIDFA", [this] { DelayIDFA(); });
  }
  void Start() override { stage_.ScheduleStep("DelayIDFA", kDelaySeconds); }
  void DelayIDFA() {}

 private:
  Stage& stage_;
};

}  // namespace nr
