#include "platform/sdl/TapTracker.h"

namespace nr::sdl {

void TapTracker::Press(int64_t pointer, float x, float y) {
  if (held_) return;
  held_ = Held{pointer, hitTest_(x, y)};
}

std::optional<PixelPoint> TapTracker::Release(int64_t pointer, float x, float y) {
  if (!held_ || held_->pointer != pointer) return std::nullopt;
  const int32_t pressed = held_->element;
  held_.reset();
  // A press on nothing that takes taps ends as nothing too.
  if (pressed < 0 || hitTest_(x, y) != pressed) return std::nullopt;
  return PixelPoint{x, y};
}

}  // namespace nr::sdl
