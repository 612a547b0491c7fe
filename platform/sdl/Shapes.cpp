#include "platform/sdl/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nr::sdl {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Arrow proportions, along its direction (length) and across it (thickness).
constexpr float kArrowHeadShare = 0.55f;       // of the length
constexpr float kArrowShaftHalfWidth = 0.22f;  // of the thickness

void Emit(std::vector<SDL_Vertex>& out, PixelPoint p, SDL_Color c) {
  out.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{0, 0}});
}
void Triangle(Mesh& out, PixelPoint a, PixelPoint b, PixelPoint c) {
  Emit(out.triangles, a, out.color);
  Emit(out.triangles, b, out.color);
  Emit(out.triangles, c, out.color);
}
// A rectangle from x0..x1, y0..y1 with its edges rounded to whole pixels.
void Rect(Mesh& out, float x0, float y0, float x1, float y1) {
  // Edges are rounded, not sizes, so two rectangles sharing an edge agree on it: 0 to 10.4 and
  // 10.4 to 20 both meet at 10. One that rounds to no width or height is left out.
  const float l = std::round(x0), t = std::round(y0), r = std::round(x1), b = std::round(y1);
  if (r > l && b > t) out.rects.push_back(SDL_FRect{l, t, r - l, b - t});
}

// The arrow's seven corners: tip, head corners and shaft corners, laid out
// along its direction and mapped to the screen.
std::vector<PixelPoint> ArrowPath(ArrowDir dir, PixelRect r) {
  const bool vertical = dir == ArrowDir::Up || dir == ArrowDir::Down;
  const float len = vertical ? r.h : r.w, thick = vertical ? r.w : r.h;
  const float hl = len / 2, ht = thick / 2;
  // Measured from the centre. With length 100 and thickness 40 the tip is at 50, the base at 50 -
  // 55 = -5 and the shaft reaches 8.8 to each side.
  const float base = hl - len * kArrowHeadShare;  // where the head meets the shaft
  const float shaft = thick * kArrowShaftHalfWidth;
  const float u[7] = {hl, base, base, -hl, -hl, base, base};
  const float v[7] = {0, -ht, -shaft, -shaft, shaft, shaft, ht};
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  std::vector<PixelPoint> pts(7);
  for (int i = 0; i < 7; ++i) {
    switch (dir) {
      case ArrowDir::Right: pts[i] = {cx + u[i], cy + v[i]}; break;
      case ArrowDir::Left: pts[i] = {cx - u[i], cy - v[i]}; break;
      case ArrowDir::Up: pts[i] = {cx - v[i], cy - u[i]}; break;  // screen y points down
      case ArrowDir::Down: pts[i] = {cx + v[i], cy + u[i]}; break;
    }
  }
  return pts;
}

std::vector<PixelPoint> RoundedPath(PixelRect r, float radius, int segments) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  // Corner centres, clockwise on screen from the top-right, with the angle each arc starts at.
  const PixelPoint centres[4] = {{r.x + r.w - radius, r.y + radius},
                                 {r.x + r.w - radius, r.y + r.h - radius},
                                 {r.x + radius, r.y + r.h - radius},
                                 {r.x + radius, r.y + radius}};
  std::vector<PixelPoint> pts;
  pts.reserve(4 * (segments + 1));
  // Each corner adds both ends of its arc, so it owns segments + 1 points: with 2 segments, corner
  // c starts at index 3c and the path has 12 points. AppendFill relies on this layout. Screen y
  // points down, so growing angles run clockwise, starting at the top of the top-right corner.
  for (int c = 0; c < 4; ++c) {
    const float start = -kPi / 2 + c * kPi / 2;
    for (int i = 0; i <= segments; ++i) {
      const float a = start + (kPi / 2) * i / segments;
      pts.push_back({centres[c].x + radius * std::cos(a), centres[c].y + radius * std::sin(a)});
    }
  }
  return pts;
}

std::vector<PixelPoint> EllipsePath(PixelRect r, int segments) {
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  // The first point is not repeated at the end; users of the path wrap from the last index to 0.
  std::vector<PixelPoint> pts(segments);
  for (int i = 0; i < segments; ++i) {
    const float a = 2 * kPi * i / segments;
    pts[i] = {cx + r.w / 2 * std::cos(a), cy + r.h / 2 * std::sin(a)};
  }
  return pts;
}

}  // namespace

int SegmentsFor(Shape shape, PixelRect r, float radius) {
  switch (shape) {
    case Shape::Rounded: return std::clamp(static_cast<int>(std::min(radius, std::min(r.w, r.h) / 2) / 3), 2, 12);
    case Shape::Circle: return std::clamp(static_cast<int>(std::max(r.w, r.h) / 4), 16, 96);
    default: return 1;
  }
}

std::vector<PixelPoint> ShapePath(Shape shape, ArrowDir dir, PixelRect r, float radius, int segments) {
  switch (shape) {
    case Shape::Rounded: return RoundedPath(r, radius, segments);
    case Shape::Circle: return EllipsePath(r, segments);
    case Shape::Arrow: return ArrowPath(dir, r);
    case Shape::None:
    case Shape::Rect:
    case Shape::Outline: break;
  }
  return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
}

void AppendFill(Shape shape, ArrowDir dir, PixelRect r, float radius, SDL_Color color, Mesh& out) {
  out.color = color;
  if (r.w <= 0 || r.h <= 0 || shape == Shape::None) return;
  switch (shape) {
    case Shape::Rect:
    case Shape::Outline:  // an outline's fill is its whole box; its ring is a stroke
      Rect(out, r.x, r.y, r.x + r.w, r.y + r.h);
      return;
    case Shape::Arrow: {
      // Head, then the shaft's two halves: the outline is not convex.
      const auto p = ArrowPath(dir, r);
      Triangle(out, p[0], p[1], p[6]);
      Triangle(out, p[2], p[3], p[4]);
      Triangle(out, p[2], p[4], p[5]);
      return;
    }
    case Shape::Rounded: {
      // The body as three rectangles, the corners as fans.
      radius = std::round(std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2));
      const float x0 = std::round(r.x), y0 = std::round(r.y), x1 = std::round(r.x + r.w), y1 = std::round(r.y + r.h);
      Rect(out, x0 + radius, y0, x1 - radius, y1);
      Rect(out, x0, y0 + radius, x0 + radius, y1 - radius);
      Rect(out, x1 - radius, y0 + radius, x1, y1 - radius);
      if (radius <= 0) return;
      const int segments = SegmentsFor(shape, r, radius);
      const auto path = RoundedPath({x0, y0, x1 - x0, y1 - y0}, radius, segments);
      const PixelPoint centres[4] = {{x1 - radius, y0 + radius},
                                     {x1 - radius, y1 - radius},
                                     {x0 + radius, y1 - radius},
                                     {x0 + radius, y0 + radius}};
      for (int c = 0; c < 4; ++c)
        for (int i = 0; i < segments; ++i) {
          const int k = c * (segments + 1) + i;
          Triangle(out, centres[c], path[k], path[k + 1]);
        }
      return;
    }
    case Shape::Circle: {
      // A span of whole pixels a row, rows of the same span merged: the
      // software renderer fills rectangles much faster than it rasterises
      // a fan of triangles, above all when a region clips the shape.
      const float cx = r.x + r.w / 2, cy = r.y + r.h / 2, rx = r.w / 2, ry = r.h / 2;
      const int top = static_cast<int>(std::round(r.y)), bottom = static_cast<int>(std::round(r.y + r.h));
      float runX0 = 0, runX1 = 0;
      int runTop = top;
      for (int y = top; y <= bottom; ++y) {
        float x0 = 0, x1 = 0;
        if (y < bottom) {
          const float dy = (y + 0.5f - cy) / ry;
          const float half = dy * dy < 1 ? rx * std::sqrt(1 - dy * dy) : 0;
          x0 = std::round(cx - half);
          x1 = std::round(cx + half);
        }
        if (y == bottom || x0 != runX0 || x1 != runX1) {
          if (y > runTop) Rect(out, runX0, static_cast<float>(runTop), runX1, static_cast<float>(y));
          runX0 = x0;
          runX1 = x1;
          runTop = y;
        }
      }
      return;
    }
    case Shape::None: break;
  }
  const auto path = ShapePath(shape, dir, r, radius, SegmentsFor(shape, r, radius));
  const PixelPoint centre{r.x + r.w / 2, r.y + r.h / 2};
  for (size_t i = 0; i < path.size(); ++i) Triangle(out, centre, path[i], path[(i + 1) % path.size()]);
}

void AppendStroke(Shape shape, ArrowDir dir, PixelRect r, float radius, float width, SDL_Color color, Mesh& out) {
  out.color = color;
  if (r.w <= 0 || r.h <= 0 || width <= 0 || shape == Shape::None) return;
  if (shape == Shape::Outline || (shape == Shape::Rounded && radius < 1)) shape = Shape::Rect;
  if (shape == Shape::Rect && 2 * width < std::min(r.w, r.h)) {
    // Four bands: top and bottom the full width, the sides between them.
    const float x1 = r.x + r.w, y1 = r.y + r.h;
    Rect(out, r.x, r.y, x1, r.y + width);
    Rect(out, r.x, y1 - width, x1, y1);
    Rect(out, r.x, r.y + width, r.x + width, y1 - width);
    Rect(out, x1 - width, r.y + width, x1, y1 - width);
    return;
  }
  const PixelRect inner{r.x + width, r.y + width, r.w - 2 * width, r.h - 2 * width};
  if (inner.w <= 0 || inner.h <= 0) {
    AppendFill(shape, dir, r, radius, color, out);  // thicker than the shape: all ring
    return;
  }
  const int segments = SegmentsFor(shape, r, radius);
  const auto o = ShapePath(shape, dir, r, radius, segments);
  const auto in = ShapePath(shape, dir, inner, std::max(0.0f, radius - width), segments);
  for (size_t i = 0; i < o.size(); ++i) {
    const size_t j = (i + 1) % o.size();
    Triangle(out, o[i], o[j], in[i]);
    Triangle(out, in[i], o[j], in[j]);
  }
}

}  // namespace nr::sdl
