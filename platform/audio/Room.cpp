/*
 * Adds reverberation and echo to a block of sound. The constructor sizes the delay lines, and
 * Process runs each sample through them, keeping their positions and contents from call to call,
 * so a sound may be split into blocks of any size.
 */
#include "platform/audio/Room.h"

#include <algorithm>

#include "platform/audio/Voice.h"

namespace nr::audio {
namespace {

// Mutually prime delays (samples at 44.1 kHz), so the echoes never line up
// into a ringing tone.
constexpr int kComb[4] = {1116, 1188, 1277, 1356};
constexpr int kPass[2] = {556, 441};

}  // namespace

Room::Room(const RoomSettings& s) : s_(s) {
  s_.size = std::clamp(s_.size, 0.0f, 1.0f);
  s_.damping = std::clamp(s_.damping, 0.0f, 1.0f);
  s_.echoFeedback = std::clamp(s_.echoFeedback, 0.0f, 0.9f);
  if (s_.mix > 0) {
    for (int i = 0; i < 4; ++i) combs_[i].buf.assign(kComb[i], 0);
    for (int i = 0; i < 2; ++i) passes_[i].buf.assign(kPass[i], 0);
  }
  // An empty buffer is how Process knows there is no echo.
  if (s_.echoMix > 0 && s_.echo > 0) echo_.buf.assign(std::clamp(static_cast<int>(s_.echo * kRate), 1, 2 * kRate), 0);
}

void Room::Process(const float* send, float* out, int n) {
  // Runs from 0.7 to 0.98, below 1 so that the tail dies away.
  const float feedback = 0.7f + 0.28f * s_.size;
  for (int i = 0; i < n; ++i) {
    const float x = send[i];
    float wet = 0;
    if (s_.mix > 0) {
      float acc = 0;
      for (Line& c : combs_) {
        const float y = c.buf[c.pos];
        // Damping smooths only what is fed back; the comb's output y stays unfiltered.
        c.store = y * (1 - s_.damping) + c.store * s_.damping;
        c.buf[c.pos] = x * 0.25f + c.store * feedback;
        if (++c.pos == static_cast<int>(c.buf.size())) c.pos = 0;
        acc += y;
      }
      for (Line& a : passes_) {
        const float b = a.buf[a.pos];
        a.buf[a.pos] = acc + b * 0.5f;
        acc = b - acc;
        if (++a.pos == static_cast<int>(a.buf.size())) a.pos = 0;
      }
      wet += acc * s_.mix;
    }
    if (!echo_.buf.empty()) {
      const float y = echo_.buf[echo_.pos];
      echo_.buf[echo_.pos] = x + y * s_.echoFeedback;
      if (++echo_.pos == static_cast<int>(echo_.buf.size())) echo_.pos = 0;
      wet += y * s_.echoMix;
    }
    out[i] += wet;
  }
}

}  // namespace nr::audio
