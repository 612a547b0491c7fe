#include "work/TesterTools.h"

#include "core/GameManager.h"

namespace nr {

namespace {
#ifdef NR_TESTER_TOOLS
bool enabled = true;
#else
bool enabled = false;
#endif
}  // namespace

void EnableTesterTools() { enabled = true; }
bool TesterToolsEnabled() { return enabled; }

void GameManager::ShowTesterTools() {
  if (TesterToolsEnabled()) Show(stage().FindElementByName(kTesterTopUpElement));
}

}  // namespace nr
