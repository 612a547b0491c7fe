#pragma once
// Every GameManager step, from the subsystems' step lists (core/AllSteps.inc).
// Scheduling goes through Step, so a misspelt step name does not compile, and
// a listed step without a body does not link.

#include <string_view>

namespace nr {

enum class Step : int {
#define NR_STEP(name) name,
#include "core/AllSteps.inc"
#undef NR_STEP
};

constexpr int kStepCount = 0
#define NR_STEP(name) +1
#include "core/AllSteps.inc"
#undef NR_STEP
    ;

// The step's name, as the scene file and the scheduler know it.
std::string_view StepName(Step step);

}  // namespace nr
