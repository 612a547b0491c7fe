#pragma once
// Greybox shapes as triangles for SDL_RenderGeometry: filled rectangles,
// rounded panels, circles (ellipses filling their box), arrows, and rings
// (outlines) of the same shapes. Everything here is in output pixels.

#include <SDL.h>

#include <vector>

#include "platform/ElementTree.h"
#include "platform/sdl/CanvasView.h"

namespace nr::sdl {

struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size
};

// The closed outline of a shape, clockwise on screen. Shapes of one kind built
// with the same `segments` have the same number of points, so an outer and an
// inset outline can be joined into a ring.
std::vector<PixelPoint> ShapePath(Shape shape, ArrowDir dir, PixelRect r, float radius, int segments);
// How finely a curved shape of that size is drawn.
int SegmentsFor(Shape shape, PixelRect r, float radius);

// What one shape of one colour is drawn with: axis-aligned rectangles where
// they do (filled far faster than triangles by every SDL renderer, the
// software one above all) and triangles for the rest. The pieces do not
// overlap, so a translucent shape blends evenly.
struct Mesh {
  SDL_Color color{0, 0, 0, 0};
  std::vector<SDL_FRect> rects;  // edges on whole pixels, so neighbours meet without seams
  std::vector<SDL_Vertex> triangles;
  bool empty() const { return rects.empty() && triangles.empty(); }
  void Clear() {
    rects.clear();
    triangles.clear();
  }
};

// Adds the pieces that fill the shape (and sets the mesh's colour).
void AppendFill(Shape shape, ArrowDir dir, PixelRect r, float radius, SDL_Color color, Mesh& out);
// Adds a ring of `width` pixels just inside the shape's edge.
void AppendStroke(Shape shape, ArrowDir dir, PixelRect r, float radius, float width, SDL_Color color, Mesh& out);

}  // namespace nr::sdl
