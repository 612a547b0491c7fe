#include "platform/Scheduler.h"

#include <cmath>

#include "platform/FrameRate.h"

namespace nr {

long Scheduler::DueFrame(long nowFrame, double delaySeconds) {
  if (!(delaySeconds > 0)) return nowFrame;  // also catches NaN
  // The 1e-9 s tolerance keeps 0.1 + 0.2 style sums from slipping a frame.
  double frames = delaySeconds * kFramesPerSecond - 1e-9 * kFramesPerSecond;
  if (frames > 1e12) frames = 1e12;
  return nowFrame + static_cast<long>(std::ceil(frames));
}

void Scheduler::Schedule(int32_t step, long dueFrame) { queue_.push({dueFrame, nextSeq_++, step}); }

bool Scheduler::PopDue(long frame, int32_t* step) {
  if (queue_.empty() || queue_.top().due > frame) return false;
  *step = queue_.top().step;
  queue_.pop();
  return true;
}

}  // namespace nr
