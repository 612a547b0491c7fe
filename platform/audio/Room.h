#pragma once
// The room a sound is heard in: a small Schroeder reverberator (four
// damped combs into two all-passes) and an optional echo. Mono; its buffers
// are fixed at construction, so it never allocates while it plays.

#include <vector>

namespace nr::audio {

struct RoomSettings {
  float mix = 0;         // share of the reverberated sound in the output
  float size = 0.7f;     // 0 a small box .. 1 a hall (comb feedback)
  float damping = 0.4f;  // high frequencies lost at each reflection
  float echo = 0;        // seconds of the echo (0: none)
  float echoFeedback = 0.3f, echoMix = 0;
};

class Room {
 public:
  explicit Room(const RoomSettings& s);
  // The send in, the wet sound added to out.
  void Process(const float* send, float* out, int n);
  bool enabled() const { return s_.mix > 0 || s_.echoMix > 0; }

 private:
  struct Line {
    std::vector<float> buf;
    int pos = 0;
    float store = 0;
  };
  RoomSettings s_;
  Line combs_[4], passes_[2], echo_;
};

}  // namespace nr::audio
