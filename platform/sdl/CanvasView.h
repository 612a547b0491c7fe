#pragma once
// Where the logical canvas lies in an output of some pixel size: scaled to fit
// whole, centred, with bars on the two sides that are left over (letterboxing).
// Canvas coordinates have their origin at the canvas centre and y pointing up;
// pixel coordinates have their origin at the output's top-left and y down.

namespace nr::sdl {

struct PixelPoint {
  float x = 0, y = 0;
};

struct CanvasView {
  float canvasW = 1080, canvasH = 1920;
  float scale = 1;                 // output pixels per canvas unit
  float offsetX = 0, offsetY = 0;  // top-left corner of the canvas, in pixels

  static CanvasView Fit(float canvasW, float canvasH, int outputW, int outputH);

  PixelPoint ToPixel(float cx, float cy) const {
    return {offsetX + (cx + canvasW / 2) * scale, offsetY + (canvasH / 2 - cy) * scale};
  }
  // Inverse of ToPixel.
  PixelPoint ToCanvas(float px, float py) const {
    return {(px - offsetX) / scale - canvasW / 2, canvasH / 2 - (py - offsetY) / scale};
  }
  // A window point (what mouse events give, in screen points) as an output
  // pixel: on a high-DPI screen the output has more pixels than the window has points.
  static PixelPoint WindowToPixel(float wx, float wy, int windowW, int windowH, int outputW, int outputH) {
    if (windowW <= 0 || windowH <= 0) return {wx, wy};
    return {wx * outputW / windowW, wy * outputH / windowH};
  }
  // A pixel lies on the canvas, not on a bar.
  bool OnCanvas(float px, float py) const {
    return px >= offsetX && px < offsetX + canvasW * scale && py >= offsetY && py < offsetY + canvasH * scale;
  }
};

}  // namespace nr::sdl
