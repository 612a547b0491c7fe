/*
 * Replays the engine's draw list as calls on the page's canvas, and answers the list's questions
 * about text widths, font metrics and arrived pictures. Draw fits the view, builds the list with
 * it, then sends the paints between a begin and an end call. Lines of text and picture names cross
 * to JavaScript as numbered strings, so a repeated one costs only its number. That numbering lives
 * both in ids_ and in the page's table, and the two must be emptied together.
 */
#include "platform/web/CanvasPainter.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace nr::web {
namespace {

constexpr size_t kMaxStrings = 8192;  // past this the page's string table starts afresh

// The page's drawing calls (web/page.js, Module.page.draw).
// The bodies below are JavaScript, which clang-format would mangle (it splits ===).
// clang-format off
EM_JS(void, nr_js_begin, (int outW, int outH, float x, float y, float w, float h, int fillCanvas),
      { Module.page.draw.begin(outW, outH, x, y, w, h, fillCanvas); });
EM_JS(void, nr_js_end, (), { Module.page.draw.end(); });
EM_JS(void, nr_js_string, (int id, const char* s), { Module.page.draw.string(id, UTF8ToString(s)); });
EM_JS(void, nr_js_forget_strings, (), { Module.page.draw.forgetStrings(); });
EM_JS(void, nr_js_shape,
      (int shape, int arrow, float x, float y, float w, float h, float radius, int rgb, float a, float stroke),
      { Module.page.draw.shape(shape, arrow, x, y, w, h, radius, rgb, a, stroke); });
EM_JS(void, nr_js_clip, (int x, int y, int w, int h), { Module.page.draw.clip(x, y, w, h); });
EM_JS(int, nr_js_image_ready, (int file), { return Module.page.draw.imageReady(file); });
EM_JS(void, nr_js_image, (int file, float x, float y, float w, float h, float alpha),
      { Module.page.draw.image(file, x, y, w, h, alpha); });
EM_JS(void, nr_js_text, (int text, int size, float x, float baseline, int rgb, float a),
      { Module.page.draw.text(text, size, x, baseline, rgb, a); });
// What the engine's text layout measures with.
EM_JS(double, nr_js_measure, (const char* run, int size), { return Module.page.draw.measure(UTF8ToString(run), size); });
EM_JS(double, nr_js_ascent, (int size), { return Module.page.draw.metrics(size)[0]; });
EM_JS(double, nr_js_descent, (int size), { return Module.page.draw.metrics(size)[1]; });
// clang-format on

int Rgb(Color c) { return c.r << 16 | c.g << 8 | c.b; }
float Alpha(Color c) { return c.a / 255.0f; }

}  // namespace

int CanvasPainter::IdOf(const std::string& s) {
  auto it = ids_.find(s);
  if (it != ids_.end()) return it->second;
  // Ids run 0, 1, 2 and so on, and stay unique because entries leave the map only all at once. The
  // 8193rd distinct string empties both tables and becomes id 0, so an id must be used at once and
  // not kept.
  if (ids_.size() >= kMaxStrings) {
    ids_.clear();
    nr_js_forget_strings();
  }
  const int id = static_cast<int>(ids_.size());
  ids_.emplace(s, id);
  nr_js_string(id, s.c_str());
  return id;
}

float CanvasPainter::TextWidth(std::string_view run, int pixelSize) {
  // A view need not end in a zero byte, which the JavaScript side reads up to; the member's buffer
  // is reused between calls.
  run_.assign(run);
  return static_cast<float>(nr_js_measure(run_.c_str(), pixelSize));
}

FontMetrics CanvasPainter::Metrics(int pixelSize) {
  auto it = metrics_.find(pixelSize);
  if (it == metrics_.end()) {
    const auto ascent = static_cast<float>(nr_js_ascent(pixelSize));
    // Ascent 15 and descent 5 give 20 for both remaining fields, kept for this size until
    // FontsChanged clears them.
    const float height = ascent + static_cast<float>(nr_js_descent(pixelSize));
    it = metrics_.emplace(pixelSize, FontMetrics{ascent, height, height}).first;
  }
  return it->second;
}

bool CanvasPainter::HasPicture(const std::string& file) { return nr_js_image_ready(IdOf(file)) != 0; }

void CanvasPainter::Draw(const ElementTree& tree, const std::vector<Picture>& pictures, float canvasW, float canvasH,
                         int outW, int outH) {
  // Must come before Build, which takes this scale and offset; pointer events are later mapped
  // through the same view.
  view_ = CanvasView::Fit(canvasW, canvasH, outW, outH);
  list_.Build(tree, pictures, DrawView{canvasW, canvasH, view_.scale, view_.offsetX, view_.offsetY});
  const PixelBox& canvas = list_.canvas();
  nr_js_begin(outW, outH, view_.offsetX, view_.offsetY, canvasW * view_.scale, canvasH * view_.scale,
              list_.Covers(canvas) ? 0 : 1);
  // Items clipped to the whole canvas send no clip until another one has been set, so begin has to
  // leave that clip in force.
  PixelBox clip = canvas;
  for (const DrawItem& item : list_.items()) {
    if (!(item.clip == clip)) {
      clip = item.clip;
      nr_js_clip(clip.x, clip.y, clip.w, clip.h);
    }
    for (const Paint& p : list_.PaintsOf(item)) DrawPaint(p);
  }
  nr_js_end();
}

void CanvasPainter::DrawPaint(const Paint& p) {
  const ScreenRect& r = p.rect;
  switch (p.kind) {
    case PaintKind::Fill:
    case PaintKind::Stroke:
      nr_js_shape(static_cast<int>(p.shape), static_cast<int>(p.arrow), r.x, r.y, r.w, r.h, p.radius, Rgb(p.color),
                  Alpha(p.color), p.kind == PaintKind::Stroke ? p.width : 0);
      break;
    case PaintKind::Image: nr_js_image(IdOf(*p.file), r.x, r.y, r.w, r.h, p.alpha); break;
    case PaintKind::Text: {
      const TextBlock& block = *p.text;
      float baseline = p.top + block.metrics.ascent;
      for (const TextLine& line : block.lines) {
        if (!line.text.empty())
          nr_js_text(IdOf(line.text), block.pixelSize, p.left + line.x, baseline, Rgb(p.color), Alpha(p.color));
        // A blank line draws nothing but still takes its height: with top 100, ascent 15 and line
        // skip 20, baselines fall at 115, 135 and 155.
        baseline += block.metrics.lineSkip;
      }
      break;
    }
  }
}

}  // namespace nr::web
