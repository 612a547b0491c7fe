/*
 * Rectangle arithmetic for two collections: DirtyRegion gathers areas as a few boxes that do not
 * overlap, and Occluders keeps a limited set of large rectangles to test whether one covers
 * another. Both ignore empty rectangles when adding.
 */
#include "platform/sdl/Regions.h"

#include <algorithm>

namespace nr::sdl {

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Right and bottom edges are exclusive, so boxes that only touch do not meet: x 0 to 10 and x 10
  // to 15 give x0 = x1 = 10, hence empty.
  if (x1 <= x0 || y1 <= y0) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  // An empty rectangle must not count, or its position would stretch the result.
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  if (IsEmpty(inner)) return true;
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

bool Meets(const SDL_Rect& a, const SDL_Rect& b) { return !IsEmpty(Intersection(a, b)); }

void DirtyRegion::Add(const SDL_Rect& r) {
  if (IsEmpty(r)) return;
  SDL_Rect box = r;
  // Join every box it meets, again until none does.
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < boxes_.size(); ++i)
      if (Meets(boxes_[i], box)) {
        // The grown box may now reach boxes already passed, so the search restarts from the first.
        // Each round removes one box, so it ends.
        box = Union(box, boxes_[i]);
        boxes_.erase(boxes_.begin() + static_cast<long>(i));
        joined = true;
        break;
      }
  }
  boxes_.push_back(box);
  if (boxes_.size() > kMaxBoxes) {
    // Too many boxes become one around them all: it may cover more than was added, but never less.
    SDL_Rect all = boxes_[0];
    for (const SDL_Rect& b : boxes_) all = Union(all, b);
    boxes_.assign(1, all);
  }
}

long DirtyRegion::area() const {
  long a = 0;
  // The boxes do not overlap, so no pixel is counted twice.
  for (const SDL_Rect& b : boxes_) a += Area(b);
  return a;
}

void Occluders::Add(const SDL_Rect& r) {
  if (IsEmpty(r)) return;
  for (const SDL_Rect& o : rects_)
    if (Contains(o, r)) return;
  if (rects_.size() < kMax) {
    rects_.push_back(r);
    return;
  }
  auto smallest = std::min_element(rects_.begin(), rects_.end(),
                                   [](const SDL_Rect& a, const SDL_Rect& b) { return Area(a) < Area(b); });
  // When full, the larger rectangles are kept, as they can hide more.
  if (Area(*smallest) < Area(r)) *smallest = r;
}

// One rectangle must cover r alone; two that cover it only together do not count.
bool Occluders::Hides(const SDL_Rect& r) const {
  return std::any_of(rects_.begin(), rects_.end(), [&](const SDL_Rect& o) { return Contains(o, r); });
}

}  // namespace nr::sdl
