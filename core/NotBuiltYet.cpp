// The bodies of every step still to be built, from the subsystems' lists.
#include "core/NotBuiltYet.h"

#include <string>

#include "core/GameManager.h"

namespace nr {

void NotBuiltYet::Run(Step step) {
  const auto index = static_cast<size_t>(step);
  if (logged_[index]) return;
  logged_[index] = true;
  stage_.Log("not built yet: " + std::string(StepName(step)));
}

#define NR_NOT_BUILT(name) \
  void GameManager::name() { notBuiltYet_.Run(Step::name); }
#include "ads/NotBuiltYet.def"
#include "collections/NotBuiltYet.def"
#include "events/NotBuiltYet.def"
#include "inventory/NotBuiltYet.def"
#include "puzzles/NotBuiltYet.def"
#include "rooms/NotBuiltYet.def"
#include "scenes/NotBuiltYet.def"
#include "work/NotBuiltYet.def"
#undef NR_NOT_BUILT

}  // namespace nr
