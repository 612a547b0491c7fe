#include "platform/sdl/CanvasView.h"

#include <algorithm>

namespace nr::sdl {

CanvasView CanvasView::Fit(float canvasW, float canvasH, int outputW, int outputH) {
  CanvasView v;
  v.canvasW = canvasW;
  v.canvasH = canvasH;
  if (canvasW <= 0 || canvasH <= 0 || outputW <= 0 || outputH <= 0) {
    // A minimised window has no pixels; keep a usable, invertible mapping.
    v.scale = 1;
    return v;
  }
  v.scale = std::min(outputW / canvasW, outputH / canvasH);
  v.offsetX = (outputW - canvasW * v.scale) / 2;
  v.offsetY = (outputH - canvasH * v.scale) / 2;
  return v;
}

}  // namespace nr::sdl
