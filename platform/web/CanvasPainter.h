#pragma once
// Draws the engine's element tree on the page's 2D canvas, in the same order
// and with the same geometry as the desktop renderer: depth-first from the
// root, an element before its children; shape, then picture, then text;
// clipChildren clips what lies below; the canvas letterboxed into the
// output with bars. The page does the drawing calls; text layout (wrapping,
// fitting a label) is measured once per text and size and kept there.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ElementTree.h"
#include "platform/sdl/CanvasView.h"

namespace nr::web {

using sdl::CanvasView;

class CanvasPainter {
 public:
  // Draws one frame into an output of outW x outH pixels.
  void Draw(const ElementTree& tree, const std::vector<Picture>& pictures, float canvasW, float canvasH, int outW,
            int outH);
  // The mapping the last Draw used (input maps pointers through it).
  const CanvasView& view() const { return view_; }

 private:
  struct State {
    Placement place;
    float alpha = 1;
  };
  void DrawElement(const ElementTree& tree, const std::vector<Picture>& pictures, int32_t id, const State& parent);
  void DrawPicture(const Picture& picture, const Element& e, float x, float y, float w, float h, float px,
                   float alpha);
  void DrawText(const std::string& text, float pixelSize, float x, float y, float w, float h, TextAlign align,
                bool wrap, Color color, float alpha);
  // The page's id of a string (a text or a picture file), sent once.
  int IdOf(const std::string& s);

  std::unordered_map<std::string, int> ids_;
  CanvasView view_;
};

}  // namespace nr::web
