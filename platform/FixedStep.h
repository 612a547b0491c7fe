#pragma once
// The fixed logic step for the page's clock: the time that has passed
// becomes whole 1/60 s frames, and after a stall (a hidden page, a slow
// phone) at most kMaxCatchUpFrames are run at once, as in the window, so
// the game slows down instead of racing through a backlog.

#include <algorithm>

#include "platform/FrameRate.h"

namespace nr {

class FixedStep {
 public:
  // Adds the seconds since the last call; returns how many frames to run now.
  int DueFrames(double elapsedSeconds) {
    pending_ += std::max(0.0, elapsedSeconds);
    int frames = 0;
    while (pending_ >= kStep && frames < kMaxCatchUpFrames) {
      pending_ -= kStep;
      ++frames;
    }
    if (frames == kMaxCatchUpFrames) pending_ = std::min(pending_, kStep);
    return frames;
  }

 private:
  static constexpr double kStep = 1.0 / kFramesPerSecond;
  double pending_ = 0;
};

}  // namespace nr
