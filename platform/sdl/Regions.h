#pragma once
// Pixel rectangles for drawing only what changed: the regions of a frame
// that differ from the last one, and the opaque areas that hide what lies
// under them. Everything here is in output pixels, half-open ([x, x+w)).

#include <SDL.h>

#include <vector>

namespace nr::sdl {

inline bool IsEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b);  // empty when they do not meet
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b);         // the box around both
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner);  // an empty inner is in anything
bool Meets(const SDL_Rect& a, const SDL_Rect& b);
inline long Area(const SDL_Rect& r) { return IsEmpty(r) ? 0 : long(r.w) * r.h; }

// The parts of a frame to draw again: rectangles that changed, merged into
// a few boxes (overlapping ones join; past a handful, all join into one).
class DirtyRegion {
 public:
  static constexpr size_t kMaxBoxes = 6;
  void Add(const SDL_Rect& r);
  void Clear() { boxes_.clear(); }
  bool empty() const { return boxes_.empty(); }
  const std::vector<SDL_Rect>& boxes() const { return boxes_; }
  long area() const;

 private:
  std::vector<SDL_Rect> boxes_;
};

// Opaque rectangles seen so far, from the top of the drawing order down:
// what they contain is hidden. Only the largest few are kept.
class Occluders {
 public:
  static constexpr size_t kMax = 12;
  void Clear() { rects_.clear(); }
  void Add(const SDL_Rect& r);
  bool Hides(const SDL_Rect& r) const;

 private:
  std::vector<SDL_Rect> rects_;
};

}  // namespace nr::sdl
