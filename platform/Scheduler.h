#pragma once
// The scheduler of named steps. Time is an integer frame count (60 a second),
// so delays do not drift. A step scheduled with delay d at frame f runs in the
// first frame whose time is f/60 + d or later; equal due frames run in the
// order they were scheduled; nothing cancels a scheduled run.

#include <cstddef>
#include <cstdint>
#include <queue>
#include <vector>

namespace nr {

class Scheduler {
 public:
  // The frame a step scheduled now with this delay becomes due.
  static long DueFrame(long nowFrame, double delaySeconds);

  void Schedule(int32_t step, long dueFrame);
  // Takes the next step due at or before the frame, in due order; false when none.
  bool PopDue(long frame, int32_t* step);
  size_t pending() const { return queue_.size(); }
  // The due frame of the next step; -1 when none waits.
  long NextDue() const { return queue_.empty() ? -1 : queue_.top().due; }
  void Clear() { queue_ = {}; }

 private:
  struct Entry {
    long due;
    uint64_t seq;
    int32_t step;
    bool operator>(const Entry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue_;
  uint64_t nextSeq_ = 0;
};

}  // namespace nr
