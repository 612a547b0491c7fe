#pragma once
// The parts of a frame to draw again, in output pixels: the rectangles
// that changed since the last frame drawn, merged into a few boxes
// (overlapping ones join; past a handful, all join into one).

#include <SDL.h>

#include <vector>

#include "platform/PixelBox.h"

namespace nr::sdl {

inline SDL_Rect ToSdl(const PixelBox& b) { return SDL_Rect{b.x, b.y, b.w, b.h}; }

class DirtyRegion {
 public:
  static constexpr size_t kMaxBoxes = 6;
  void Add(const PixelBox& r);
  void Clear() { boxes_.clear(); }
  bool empty() const { return boxes_.empty(); }
  const std::vector<PixelBox>& boxes() const { return boxes_; }
  long area() const;

 private:
  std::vector<PixelBox> boxes_;
};

}  // namespace nr::sdl
