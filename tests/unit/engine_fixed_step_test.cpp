// The page's clock: real time into whole logic frames, with the window's
// catch-up limit after a stall.
#include <gtest/gtest.h>

#include "platform/FixedStep.h"

namespace nr {
namespace {

constexpr double kFrame = 1.0 / kFramesPerSecond;

TEST(FixedStep, TimeBecomesWholeFramesAndAStallIsNotCaughtUpInFull) {
  struct Case {
    const char* what;
    std::vector<double> elapsed;  // seconds between calls
    std::vector<int> frames;      // frames due at each call
  } cases[] = {
      {"one frame's time, one frame", {kFrame}, {1}},
      {"half frames add up", {kFrame / 2, kFrame / 2 + 1e-9, kFrame / 2}, {0, 1, 0}},
      {"a stall runs the limit, then at most one frame of backlog", {1.0, 0, kFrame}, {kMaxCatchUpFrames, 1, 1}},
      {"time running backwards counts as none", {-1.0, kFrame}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixedStep clock;
    std::vector<int> got;
    for (double e : c.elapsed) got.push_back(clock.DueFrames(e));
    EXPECT_EQ(got, c.frames);
  }
}

}  // namespace
}  // namespace nr
