#pragma once
// What a frame draws, decided once for every painter: the engine walks the
// element tree and lists, in drawing order, each element that puts a pixel
// on the canvas, with the paints it is made of (fills and rings of shapes,
// pictures, laid-out texts) in output pixels, already faded and clipped.
//
// Order: depth-first from the root, an element before its children,
// children in their list order; an element not shown, with a hidden
// ancestor, or fully transparent, is left out with everything below it.
// Each element paints its shape, then its ring, then its picture (or the
// picture's greybox and label), then its text. An element with
// clipChildren clips what lies below it to its box (nested clips
// intersect), and nothing lies outside the canvas: what would draw only
// there is left out, and so is what lies wholly under an opaque fill drawn
// after it. Each item carries a fingerprint of everything that decides its
// pixels and whether it changed since the list was last built.
//
// A painter (SDL renderer, browser canvas) tells the list how its text
// measures and which pictures it has (PaintTarget), then rasterises the
// paints in order. A new kind of element is taught here, once; a painter
// learns only a new kind of paint, if it needs one.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/ElementTree.h"
#include "platform/PixelBox.h"
#include "platform/TextLayout.h"

namespace nr {

// How a pressed button is drawn: scaled about its centre and darkened.
inline constexpr float kPressedScale = 0.94f;
inline constexpr float kPressedShade = 0.78f;

// Where the canvas lies in the painter's output: its size in canvas units,
// output pixels per unit, and its top-left corner in pixels.
struct DrawView {
  float canvasW = 1080, canvasH = 1920;
  float scale = 1;
  float offsetX = 0, offsetY = 0;
};

// What the engine asks of a painter while it builds the list.
class PaintTarget : public TextMeasurer {
 public:
  // The picture file is loaded and can be drawn (else its greybox is).
  virtual bool HasPicture(const std::string& file) = 0;
};

enum class PaintKind : uint8_t {
  Fill,    // a shape filled with a colour
  Stroke,  // a ring of `width` pixels just inside a shape's edge
  Image,   // a picture file stretched over the box
  Text,    // laid-out lines, the block's top-left at (left, top)
};

struct Paint {
  PaintKind kind = PaintKind::Fill;
  Shape shape = Shape::Rect;
  ArrowDir arrow = ArrowDir::Right;
  ScreenRect rect;                    // the element's box
  float radius = 0;                   // of rounded corners, in pixels
  float width = 0;                    // Stroke: the ring's width, in pixels
  Color color;                        // Fill, Stroke, Text: with the element's fading applied
  float alpha = 1;                    // Image: its fading
  const std::string* file = nullptr;  // Image
  const TextBlock* text = nullptr;    // Text (valid until the next Build)
  float left = 0, top = 0;            // Text: whole pixels
};

struct DrawItem {
  int32_t id = 0;       // the element
  PixelBox clip;        // the pixels it may touch: its clipping ancestors' boxes and the canvas
  PixelBox bounds;      // the pixels it does touch, within the clip
  uint64_t print = 0;   // a fingerprint of everything that decides its pixels
  bool changed = true;  // not in the last list built, or with another fingerprint there
  PixelBox was;         // its bounds in the last list built (empty: it was not in it)
  uint32_t firstPaint = 0, paintCount = 0;
  PixelBox opaque[2];  // what its opaque fill covers in whole pixels (hides what lies under)
};

class DrawList {
 public:
  explicit DrawList(PaintTarget& target) : target_(target), texts_(target) {}

  // This frame's list for that output.
  void Build(const ElementTree& tree, const std::vector<Picture>& pictures, const DrawView& view);
  // Whether what lies wholly under an opaque fill is left out (on by default).
  void SetCullCovered(bool on) { cullCovered_ = on; }

  const std::vector<DrawItem>& items() const { return items_; }
  std::span<const Paint> PaintsOf(const DrawItem& item) const {
    return std::span<const Paint>(paints_).subspan(item.firstPaint, item.paintCount);
  }
  // Every paint of the list, in drawing order.
  const std::vector<Paint>& paints() const { return paints_; }
  // The bounds of what the last list drew and this one does not.
  const std::vector<PixelBox>& gone() const { return gone_; }
  // The canvas's pixels in the output.
  const PixelBox& canvas() const { return canvas_; }
  // Opaque fills of this list cover the box whole (nothing under them shows).
  bool Covers(const PixelBox& box) const { return occluders_.Hides(box); }
  const TextLayouts& texts() const { return texts_; }
  // The painter's font changed: every text is broken and fitted again.
  void ForgetTextLayouts() { texts_.Forget(); }

 private:
  struct State {
    Placement place;
    float alpha = 1;
    float shade = 1;  // 1, or darker while pressed
    PixelBox clip;
  };
  // The layout an element's text (slot 1) or label (slot 0) had last
  // frame, so a steady text is not looked up again.
  struct TextMemo {
    std::string text;
    int pixels = 0, wrapWidth = 0;
    TextAlign align = TextAlign::Center;
    long generation = -1;
    const TextBlock* block = nullptr;
  };
  struct Was {
    uint64_t print = 0;
    PixelBox bounds;
    long frame = -1;
  };
  void Collect(const ElementTree& tree, const std::vector<Picture>& pictures, int32_t id, int32_t parent,
               uint32_t childIndex, const State& parentState);
  // The paints of one element; returns the pixels they touch.
  PixelBox AddPaints(int32_t id, const Element& e, const std::vector<Picture>& pictures, const ScreenRect& rect,
                     float px, float alpha, bool* greybox);
  void AddShape(PaintKind kind, Shape shape, ArrowDir arrow, const ScreenRect& rect, float radius, float width,
                Color color, PixelBox& touched);
  void AddText(int32_t id, int slot, const std::string& text, float pixelSize, const ScreenRect& rect, TextAlign align,
               bool wrap, Color color, PixelBox& touched);
  void CullCovered();
  void Compare();

  PaintTarget& target_;
  TextLayouts texts_;
  float shade_ = 1;  // of the element whose paints are being added
  DrawView view_;
  PixelBox canvas_;
  bool cullCovered_ = true;
  std::vector<DrawItem> items_;
  std::vector<Paint> paints_;
  Occluders occluders_;
  std::vector<Was> was_;          // by element id
  std::vector<TextMemo> memos_;   // by element id and slot
  std::vector<int32_t> lastIds_;  // the elements in the last list
  std::vector<PixelBox> gone_;
  long frame_ = 0;
};

}  // namespace nr
