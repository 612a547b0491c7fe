#pragma once
// Rectangles in output pixels (origin at the output's top-left, y down):
// ScreenRect where an element's box lands, PixelBox the whole pixels
// something touches, half-open ([x, x+w)).

#include <algorithm>
#include <cmath>
#include <vector>

namespace nr {

struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size
};

struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelBox&) const = default;
};

inline bool IsEmpty(const PixelBox& r) { return r.w <= 0 || r.h <= 0; }
inline long Area(const PixelBox& r) { return IsEmpty(r) ? 0 : long(r.w) * r.h; }

// Empty when they do not meet.
inline PixelBox Intersection(const PixelBox& a, const PixelBox& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}
// The box around both.
inline PixelBox Union(const PixelBox& a, const PixelBox& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}
// An empty inner is in anything.
inline bool Contains(const PixelBox& outer, const PixelBox& inner) {
  if (IsEmpty(inner)) return true;
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}
inline bool Meets(const PixelBox& a, const PixelBox& b) { return !IsEmpty(Intersection(a, b)); }
inline PixelBox Grown(const PixelBox& r, int by) {
  return IsEmpty(r) ? r : PixelBox{r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}
// The whole pixels a rectangle touches.
inline PixelBox Enclosing(const ScreenRect& r) {
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, x1 - x0, y1 - y0};
}

// Opaque boxes seen so far, from the top of the drawing order down: what
// lies inside one of them is hidden. Only the largest few are kept.
class Occluders {
 public:
  static constexpr size_t kMax = 12;
  void Clear() { boxes_.clear(); }
  void Add(const PixelBox& r) {
    if (IsEmpty(r)) return;
    for (const PixelBox& o : boxes_)
      if (Contains(o, r)) return;
    if (boxes_.size() < kMax) {
      boxes_.push_back(r);
      return;
    }
    auto smallest = std::min_element(boxes_.begin(), boxes_.end(),
                                     [](const PixelBox& a, const PixelBox& b) { return Area(a) < Area(b); });
    if (Area(*smallest) < Area(r)) *smallest = r;
  }
  bool Hides(const PixelBox& r) const {
    return std::any_of(boxes_.begin(), boxes_.end(), [&](const PixelBox& o) { return Contains(o, r); });
  }

 private:
  std::vector<PixelBox> boxes_;
};

}  // namespace nr
