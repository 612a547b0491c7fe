#pragma once
// Turns presses and releases (mouse button or finger) into taps: a release
// is a tap when the hit-test finds the same element where the press began and
// where it ends, so sliding off a button cancels it, as on a phone.

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/sdl/CanvasView.h"

namespace nr::sdl {

class TapTracker {
 public:
  // The element a tap at a canvas point would reach, or -1.
  using HitTest = std::function<int32_t(float x, float y)>;
  explicit TapTracker(HitTest hitTest) : hitTest_(std::move(hitTest)) {}

  // A press by pointer `pointer` (a finger id, or the mouse) at a canvas point.
  // While one press is held, others are ignored.
  void Press(int64_t pointer, float x, float y);
  // The canvas point to tap, when this release completes a tap.
  std::optional<PixelPoint> Release(int64_t pointer, float x, float y);
  // Ends that pointer's press without a tap (released off the canvas).
  void Drop(int64_t pointer) {
    if (held_ && held_->pointer == pointer) held_.reset();
  }
  // Forget a press (the window lost focus, the finger was cancelled).
  void Cancel() { held_.reset(); }

 private:
  struct Held {
    int64_t pointer;
    int32_t element;
  };
  HitTest hitTest_;
  std::optional<Held> held_;
};

}  // namespace nr::sdl
