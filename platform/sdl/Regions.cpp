/*
 * Keeps a short list of boxes, folding each new one into those it meets.
 */
#include "platform/sdl/Regions.h"

namespace nr::sdl {

void DirtyRegion::Add(const PixelBox& r) {
  if (IsEmpty(r)) return;
  PixelBox box = r;
  // Join every box it meets, again until none does.
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < boxes_.size(); ++i)
      if (Meets(boxes_[i], box)) {
        box = Union(box, boxes_[i]);
        boxes_.erase(boxes_.begin() + static_cast<long>(i));
        joined = true;
        break;
      }
  }
  boxes_.push_back(box);
  // A seventh separate box turns the whole list into one box around them all.
  if (boxes_.size() > kMaxBoxes) {
    PixelBox all = boxes_[0];
    for (const PixelBox& b : boxes_) all = Union(all, b);
    boxes_.assign(1, all);
  }
}

long DirtyRegion::area() const {
  // Boxes that meet were joined, so no pixel is counted twice.
  long a = 0;
  for (const PixelBox& b : boxes_) a += Area(b);
  return a;
}

}  // namespace nr::sdl
