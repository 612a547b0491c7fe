/*
 * Walks the element tree once per frame and turns each visible element into calls to the page's
 * script. Placement and alpha are passed down from parent to child, then converted to output
 * pixels through the view computed at the start of the frame. Strings cross to the page once and
 * are named by number afterwards, so the id table here and the page's own table must stay in step.
 * A picture whose image cannot be drawn falls back to a coloured shape and a label.
 */
#include "platform/web/CanvasPainter.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace nr::web {
namespace {

constexpr float kDefaultOutline = 4;    // canvas units, as scene files default it
constexpr float kTextPadShare = 0.04f;  // of the element's width, at most
constexpr float kTextPadEm = 0.4f;      // of the font size, at most
constexpr size_t kMaxStrings = 8192;    // past this the page's string table starts afresh

// The page's drawing calls (web/page.js, Module.page.draw).
EM_JS(void, nr_js_begin, (int outW, int outH, float x, float y, float w, float h),
      { Module.page.draw.begin(outW, outH, x, y, w, h); });
EM_JS(void, nr_js_end, (), { Module.page.draw.end(); });
EM_JS(void, nr_js_string, (int id, const char* s), { Module.page.draw.string(id, UTF8ToString(s)); });
EM_JS(void, nr_js_forget_strings, (), { Module.page.draw.forgetStrings(); });
EM_JS(void, nr_js_shape,
      (int shape, int arrow, float x, float y, float w, float h, float radius, int rgb, float a, float stroke),
      { Module.page.draw.shape(shape, arrow, x, y, w, h, radius, rgb, a, stroke); });
EM_JS(void, nr_js_clip, (float x, float y, float w, float h), { Module.page.draw.clip(x, y, w, h); });
EM_JS(void, nr_js_unclip, (), { Module.page.draw.unclip(); });
EM_JS(int, nr_js_image, (int file, float x, float y, float w, float h, float alpha),
      { return Module.page.draw.image(file, x, y, w, h, alpha); });
EM_JS(int, nr_js_fit, (int text, int maxW, int maxH), { return Module.page.draw.fit(text, maxW, maxH); });
EM_JS(void, nr_js_text,
      (int text, int size, float x, float y, float w, float h, int align, int wrapWidth, float pad, int rgb,
       float a),
      { Module.page.draw.text(text, size, x, y, w, h, align, wrapWidth, pad, rgb, a); });

// Packs the channels into one number: 255, 128, 0 becomes 0xFF8000. Alpha travels separately,
// scaled to 0..1: a colour alpha of 128 at element alpha 0.5 gives about 0.25.
int Rgb(Color c) { return c.r << 16 | c.g << 8 | c.b; }
float Alpha(Color c, float alpha) { return std::clamp(c.a * alpha, 0.0f, 255.0f) / 255; }

}  // namespace

int CanvasPainter::IdOf(const std::string& s) {
  auto it = ids_.find(s);
  if (it != ids_.end()) return it->second;
  // Ids are the table's size at insertion, so they start again at 0 after clearing. Both tables
  // must be emptied together, or the page would draw an old string under a reused id. For the same
  // reason an id is used at once and looked up anew for each call.
  if (ids_.size() >= kMaxStrings) {
    ids_.clear();
    nr_js_forget_strings();
  }
  const int id = static_cast<int>(ids_.size());
  ids_.emplace(s, id);
  nr_js_string(id, s.c_str());
  return id;
}

void CanvasPainter::Draw(const ElementTree& tree, const std::vector<Picture>& pictures, float canvasW,
                         float canvasH, int outW, int outH) {
  view_ = CanvasView::Fit(canvasW, canvasH, outW, outH);
  nr_js_begin(outW, outH, view_.offsetX, view_.offsetY, canvasW * view_.scale, canvasH * view_.scale);
  // The root only carries the shown flag and alpha of the whole scene; its
  // geometry is the canvas itself.
  const Element& r = tree.at(ElementTree::kRoot);
  // With the root hidden the page still gets its begin and end, so the frame comes out without
  // elements.
  if (r.shown) {
    State root;
    root.alpha = r.alpha;
    for (int32_t child : r.children) DrawElement(tree, pictures, child, root);
  }
  nr_js_end();
}

void CanvasPainter::DrawElement(const ElementTree& tree, const std::vector<Picture>& pictures, int32_t id,
                                const State& parent) {
  if (id <= ElementTree::kRoot || id >= tree.size()) return;
  const Element& e = tree.at(id);
  // Returning here hides everything below the element as well.
  if (!e.shown) return;

  State s;
  s.place = parent.place.Child(e);
  s.alpha = parent.alpha * e.alpha;
  const WorldRect world = s.place.RectOf(e);
  // World y grows upwards and pixel y downwards, so the top edge is the centre plus half the
  // height.
  const auto topLeft = view_.ToPixel(world.cx - world.halfW, world.cy + world.halfH);
  const float x = topLeft.x, y = topLeft.y;
  const float w = 2 * world.halfW * view_.scale, h = 2 * world.halfH * view_.scale;
  const float px = s.place.scale * view_.scale;  // pixels per unit of this element's own sizes

  if (s.alpha > 0) {
    const float radius = e.cornerRadius * px;
    // A width of zero or less means the default: 4 units, which is 6 pixels when px is 1.5.
    const float outline = (e.outlineWidth > 0 ? e.outlineWidth : kDefaultOutline) * px;
    const int arrow = static_cast<int>(e.arrow);
    // An outline has no fill, so it is sent as a rectangle with a stroke width and uses the
    // element's main colour. Fills pass a stroke of 0.
    if (e.shape == Shape::Outline) {
      nr_js_shape(static_cast<int>(Shape::Rect), arrow, x, y, w, h, radius, Rgb(e.color), Alpha(e.color, s.alpha),
                  outline);
    } else if (e.color.a > 0 && e.shape != Shape::None) {
      nr_js_shape(static_cast<int>(e.shape), arrow, x, y, w, h, radius, Rgb(e.color), Alpha(e.color, s.alpha), 0);
    }
    if (e.outlineColor.a > 0 && e.shape != Shape::None && e.shape != Shape::Outline)
      nr_js_shape(static_cast<int>(e.shape), arrow, x, y, w, h, radius, Rgb(e.outlineColor),
                  Alpha(e.outlineColor, s.alpha), outline);
    if (e.picture >= 0 && e.picture < static_cast<int32_t>(pictures.size()))
      DrawPicture(pictures[e.picture], e, x, y, w, h, px, s.alpha);
    if (!e.text.empty()) DrawText(e.text, e.fontSize * px, x, y, w, h, e.align, true, e.textColor, s.alpha);
  }

  if (e.children.empty()) return;
  // Set after the element's own drawing, so only what lies below it is clipped. Elements without
  // children have already returned, and each clip is matched by an unclip once the children are
  // done.
  if (e.clipChildren) nr_js_clip(x, y, w, h);
  for (int32_t child : e.children) DrawElement(tree, pictures, child, s);
  if (e.clipChildren) nr_js_unclip();
}

void CanvasPainter::DrawPicture(const Picture& picture, const Element& e, float x, float y, float w, float h,
                                float px, float alpha) {
  // A nonzero answer means the image was drawn and nothing else is needed.
  if (!picture.file.empty() && nr_js_image(IdOf(picture.file), x, y, w, h, std::clamp(alpha, 0.0f, 1.0f))) return;
  // Greybox (also while the file loads, or when it cannot): the picture's own
  // shape and colour over the element, and its label.
  if (picture.shape != Shape::None && picture.color.a > 0)
    nr_js_shape(static_cast<int>(picture.shape), static_cast<int>(e.arrow), x, y, w, h, e.cornerRadius * px,
                Rgb(picture.color), Alpha(picture.color, alpha), 0);
  if (picture.label.empty()) return;
  // A given label size is in the element's units and needs px; a fitted one is computed from the
  // box in pixels and must not be scaled again.
  const float size = picture.labelSize > 0
                         ? picture.labelSize * px
                         : static_cast<float>(nr_js_fit(IdOf(picture.label), static_cast<int>(w), static_cast<int>(h)));
  DrawText(picture.label, size, x, y, w, h, TextAlign::Center, false, picture.labelColor, alpha);
}

void CanvasPainter::DrawText(const std::string& text, float pixelSize, float x, float y, float w, float h,
                             TextAlign align, bool wrap, Color color, float alpha) {
  const float a = Alpha(color, alpha);
  if (a <= 0) return;
  // A little room at the sides, so wrapped and aligned text does not touch the edges.
  const float pad = std::min(w * kTextPadShare, pixelSize * kTextPadEm);
  // Width 300 at size 20 gives a pad of min(12, 8) = 8 and wraps at 284. Since 0 stands for no
  // wrapping, a very narrow box is held at 1 instead.
  const int wrapWidth = wrap ? std::max(1, static_cast<int>(w - 2 * pad)) : 0;
  // The size is rounded to whole pixels, so small changes of scale can keep the same size: 19.6
  // and 20.3 both become 20.
  nr_js_text(IdOf(text), static_cast<int>(std::lround(pixelSize)), x, y, w, h, static_cast<int>(align), wrapWidth,
             pad, Rgb(color), a);
}

}  // namespace nr::web
