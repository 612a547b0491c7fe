/*
 * Keeps one process-wide switch: the build picks its starting value, and nothing here turns it
 * off.
 */
#include "work/TesterTools.h"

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

}  // namespace nr
