#pragma once
// Rasterises the engine's draw list (platform/DrawList.h) on the page's 2D
// canvas: what is drawn, where, how faded and clipped, and how its texts
// break into lines, is the list's, as on the desktop; this only turns its
// paints into the page's drawing calls, the canvas letterboxed into the
// output with bars. The page measures text for the list (measureText) and
// says which pictures have arrived.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/DrawList.h"
#include "platform/ElementTree.h"
#include "platform/sdl/CanvasView.h"

namespace nr::web {

using sdl::CanvasView;

class CanvasPainter : private PaintTarget {
 public:
  // Draws one frame into an output of outW x outH pixels.
  void Draw(const ElementTree& tree, const std::vector<Picture>& pictures, float canvasW, float canvasH, int outW,
            int outH);
  // A face arrived late (the page's second font): measure everything again.
  void FontsChanged() {
    metrics_.clear();
    list_.ForgetTextLayouts();
  }
  // The mapping the last Draw used (input maps pointers through it).
  const CanvasView& view() const { return view_; }

 private:
  float TextWidth(std::string_view run, int pixelSize) override;
  FontMetrics Metrics(int pixelSize) override;
  bool HasPicture(const std::string& file) override;
  void DrawPaint(const Paint& p);
  // The page's id of a string (a line of text or a picture file), sent once.
  int IdOf(const std::string& s);

  std::unordered_map<std::string, int> ids_;
  std::unordered_map<int, FontMetrics> metrics_;
  std::string run_;
  DrawList list_{*this};
  CanvasView view_;
};

}  // namespace nr::web
