// A step still to be built says so once (the steps themselves: core/GameManager.cpp).
#include "core/NotBuiltYet.h"

#include <string>

namespace nr {

void NotBuiltYet::Run(Step step) {
  const auto index = static_cast<size_t>(step);
  if (logged_[index]) return;
  logged_[index] = true;
  stage_.Log("not built yet: " + std::string(StepName(step)));
}

}  // namespace nr
