#pragma once
// The hook for the permission prompt of the advertising identifier: a second
// after its scene starts, DelayIDFA runs. This build asks nothing there; a
// platform that must ask the user (iOS) does it in DelayIDFA.

#include "core/Stage.h"

namespace nr {

class IDFA : public StepController<IDFA> {
 public:
  static constexpr const char* kType = "IDFA";
  static constexpr double kDelaySeconds = 1.0;
  explicit IDFA(Stage& stage) : StepController(stage) {}

#define NR_STEP(name) void name();
#include "ads/IDFASteps.def"
#undef NR_STEP
  enum class Step {
#define NR_STEP(name) name,
#include "ads/IDFASteps.def"
#undef NR_STEP
  };
  static constexpr StepRow<IDFA> kSteps[] = {
#define NR_STEP(name) {#name, &IDFA::name},
#include "ads/IDFASteps.def"
#undef NR_STEP
  };

  void Start() override { Schedule(Step::DelayIDFA, kDelaySeconds); }
};

inline void IDFA::DelayIDFA() {}

}  // namespace nr
