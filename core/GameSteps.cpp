#include "core/GameSteps.h"

#include <array>

#include "core/GameManager.h"

namespace nr {
namespace {

constexpr std::string_view kStepNames[] = {
#define NR_STEP(name) #name,
#include "core/AllSteps.inc"
#undef NR_STEP
};

}  // namespace

std::string_view StepName(Step step) { return kStepNames[static_cast<int>(step)]; }

void GameManager::Run(Step step) {
  using Method = void (GameManager::*)();
  static constexpr Method kMethods[] = {
#define NR_STEP(name) &GameManager::name,
#include "core/AllSteps.inc"
#undef NR_STEP
  };
  (this->*kMethods[static_cast<int>(step)])();
}

void GameManager::RegisterSteps(StepRegistry& registry) {
#define NR_STEP(name) registry.AddStep(#name, [this] { name(); });
#include "core/AllSteps.inc"
#undef NR_STEP
}

}  // namespace nr
