/*
 * Looks up a step's name by position, since table and enum expand one list.
 */
#include "core/GameSteps.h"

#include <array>

namespace nr {
namespace {

constexpr std::string_view kStepNames[] = {
#define NR_STEP(name) #name,
#include "core/AllSteps.inc"
#undef NR_STEP
};

}  // namespace

std::string_view StepName(Step step) { return kStepNames[static_cast<int>(step)]; }

}  // namespace nr
