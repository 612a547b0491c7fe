#pragma once
// A track's music rendered once, to be played back by copying instead of
// synthesising it again on every pass. A looping piece is rendered pass
// after pass until a pass sounds as the one before it (the notes and echo
// ringing over the seam are then the same each time round): it keeps that
// pass, and before it the opening up to where the piece starts repeating.
// Samples are 16-bit, as the device plays them, so what is kept equals the
// live synthesis sample for sample; a later pass differs from it by at most
// a rounding step.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/Score.h"

namespace nr::audio {

struct RenderedTrack {
  std::vector<int16_t> head;  // the opening, up to where the piece repeats (all of a piece that ends)
  std::vector<int16_t> body;  // one pass from the loop point, as every later one; empty: the piece ends
  int64_t loop = 0;           // the loop point, in samples

  // The sample `at` samples after the start; `*ended` once a piece that
  // ends has played out.
  int16_t At(int64_t at, bool* ended) const {
    if (at < static_cast<int64_t>(head.size())) return head[static_cast<size_t>(at)];
    if (body.empty()) {
      *ended = true;
      return 0;
    }
    return body[static_cast<size_t>((at - loop) % static_cast<int64_t>(body.size()))];
  }
  size_t bytes() const { return (head.size() + body.size()) * sizeof(int16_t); }
};

// The piece rendered, or nothing when it would keep more than maxBytes (or
// take twice that while it is made), or never settles into repeating.
std::shared_ptr<const RenderedTrack> RenderTrack(std::shared_ptr<const Score> score, size_t maxBytes);

// A sample as the device takes it.
inline int16_t ToSample(float x) { return static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767)); }

}  // namespace nr::audio
