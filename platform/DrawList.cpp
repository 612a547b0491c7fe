/*
 * Flattens the element tree into items in output pixels, then finds what differs from the previous
 * build. The walk hands placement, fading, shade and clip down from parent to child; an element's
 * paints go to the end of paints_ and its item records their range. Culling has to follow the
 * walk, because an element's coverers come later in it, and comparing has to follow culling, so
 * that a newly covered element counts as gone. Paints borrow picture file names and text blocks by
 * pointer, so they must not outlive either.
 */
#include "platform/DrawList.h"

#include <cmath>

namespace nr {
namespace {

Color Faded(Color c, float alpha) {
  c.a = static_cast<uint8_t>(std::lround(std::clamp(c.a * alpha, 0.0f, 255.0f)));
  return c;
}

// Faded, and darkened by `shade` (1: as it is).
Color Shaded(Color c, float alpha, float shade) {
  c = Faded(c, alpha);
  // The exact comparison works because an unpressed shade is the literal 1 passed down, not a
  // computed value. At 0.78 a channel of 200 becomes 156; alpha is left as Faded made it.
  if (shade == 1) return c;
  auto dark = [shade](uint8_t v) { return static_cast<uint8_t>(std::lround(std::clamp(v * shade, 0.0f, 255.0f))); };
  return {dark(c.r), dark(c.g), dark(c.b), c.a};
}

// A fingerprint of what decides an element's pixels (FNV-1a over the values).
class Print {
 public:
  // Hashes the value's raw bytes, so it suits plain values without padding or pointers. Strings
  // and colours have overloads of their own; a string's raw bytes would include its pointer and
  // not its characters.
  template <typename T>
  Print& Add(const T& value) {
    const auto* p = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
    return *this;
  }
  Print& Add(const std::string& text) {
    for (unsigned char c : text) h_ = (h_ ^ c) * 1099511628211ull;
    // The length marks where the text ends, so characters cannot shift between neighbouring values
    // unnoticed.
    return Add(text.size());
  }
  Print& Add(Color c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

uint64_t PrintOf(const Element& e, const std::vector<Picture>& pictures, int32_t id, int32_t parent,
                 uint32_t childIndex, const ScreenRect& rect, float px, float alpha, const PixelBox& clip, bool greybox,
                 float shade) {
  Print p;
  // Parent and child index are included so that moving an element in the drawing order changes its
  // print even when its box stays the same. A press shows up through the box, px and shade.
  p.Add(id).Add(parent).Add(childIndex).Add(rect.x).Add(rect.y).Add(rect.w).Add(rect.h).Add(px).Add(alpha).Add(shade);
  p.Add(clip.x).Add(clip.y).Add(clip.w).Add(clip.h);
  p.Add(e.shape).Add(e.arrow).Add(e.cornerRadius).Add(e.color).Add(e.outlineColor).Add(e.outlineWidth);
  // The greybox flag catches a picture that becomes available, or stops being so, while the
  // element itself stays the same.
  p.Add(e.picture).Add(greybox);
  if (e.picture >= 0 && e.picture < static_cast<int32_t>(pictures.size())) {
    const Picture& pic = pictures[e.picture];
    p.Add(pic.file).Add(pic.shape).Add(pic.color).Add(pic.label).Add(pic.labelColor).Add(pic.labelSize);
  }
  p.Add(e.text).Add(e.fontSize).Add(e.align).Add(e.textColor);
  return p.value();
}

}  // namespace

void DrawList::Build(const ElementTree& tree, const std::vector<Picture>& pictures, const DrawView& view) {
  view_ = view;
  items_.clear();
  paints_.clear();
  texts_.Trim();
  canvas_ = Enclosing({view.offsetX, view.offsetY, view.canvasW * view.scale, view.canvasH * view.scale});
  // The root only carries the shown flag and alpha of the whole scene; its
  // geometry is the canvas itself.
  const Element& root = tree.at(ElementTree::kRoot);
  // With a hidden root or an empty canvas the list stays empty, but the two steps below still run,
  // so all that the last list held is reported as gone.
  if (root.shown && !IsEmpty(canvas_)) {
    State s;
    s.alpha = root.alpha;
    s.clip = canvas_;
    for (size_t i = 0; i < root.children.size(); ++i)
      Collect(tree, pictures, root.children[i], ElementTree::kRoot, static_cast<uint32_t>(i), s);
  }
  CullCovered();
  Compare();
}

void DrawList::Collect(const ElementTree& tree, const std::vector<Picture>& pictures, int32_t id, int32_t parent,
                       uint32_t childIndex, const State& parentState) {
  if (id <= ElementTree::kRoot || id >= tree.size()) return;
  const Element& e = tree.at(id);
  if (!e.shown) return;
  State s;
  s.place = parentState.place.Child(e);
  // A pressed button is drawn a little smaller and darker (its taps still
  // reach its whole rectangle); what lies on it goes with it.
  if (e.pressed) s.place.scale *= kPressedScale;
  // Shade is replaced, not multiplied: a pressed element inside a pressed one is darkened once,
  // though its scale shrinks twice.
  s.shade = e.pressed ? kPressedShade : parentState.shade;
  s.alpha = parentState.alpha * e.alpha;
  s.clip = parentState.clip;
  if (s.alpha <= 0) return;  // it and everything below are fully transparent

  const WorldRect world = s.place.RectOf(e);
  // Moves the origin from the canvas centre to its top-left corner and turns y downwards. On a
  // 1080 by 1920 canvas at scale 0.5 without offset, a centred 200 by 100 element gets x = (0 -
  // 100 + 540) * 0.5 = 220, y = (960 - 0 - 50) * 0.5 = 455, and size 100 by 50.
  const ScreenRect rect{view_.offsetX + (world.cx - world.halfW + view_.canvasW / 2) * view_.scale,
                        view_.offsetY + (view_.canvasH / 2 - world.cy - world.halfH) * view_.scale,
                        2 * world.halfW * view_.scale, 2 * world.halfH * view_.scale};
  const float px = s.place.scale * view_.scale;  // pixels per unit of this element's own sizes

  const auto first = static_cast<uint32_t>(paints_.size());
  bool greybox = false;
  // AddPaints reads the shade from this member, so it must be set before the call.
  shade_ = s.shade;
  const PixelBox bounds = Intersection(Grown(AddPaints(id, e, pictures, rect, px, s.alpha, &greybox), 1), s.clip);
  if (IsEmpty(bounds)) {
    // Takes back this element's paints, but the walk goes on: children may lie outside their
    // parent's box and still show.
    paints_.resize(first);  // it puts no pixel on the canvas
  } else {
    DrawItem item;
    item.id = id;
    item.clip = s.clip;
    item.bounds = bounds;
    item.print = PrintOf(e, pictures, id, parent, childIndex, rect, px, s.alpha, s.clip, greybox, s.shade);
    item.firstPaint = first;
    item.paintCount = static_cast<uint32_t>(paints_.size()) - first;
    // An opaque plain or rounded fill hides what lies under it, by the whole
    // pixels every painter fills for it: a plain box's edges are rounded to
    // whole pixels; a rounded panel's are taken inwards (a painter may
    // smooth them), less its corners.
    if ((e.shape == Shape::Rect || e.shape == Shape::Rounded) && Faded(e.color, s.alpha).a == 255) {
      if (e.shape == Shape::Rect) {
        // Rounds both edges and subtracts, instead of rounding the width: x 10.4 with width 20.3
        // covers 10 to 31, which is 21 pixels, not 20.
        const int x0 = static_cast<int>(std::lround(rect.x)), y0 = static_cast<int>(std::lround(rect.y));
        const int x1 = static_cast<int>(std::lround(rect.x + rect.w));
        const int y1 = static_cast<int>(std::lround(rect.y + rect.h));
        item.opaque[0] = Intersection({x0, y0, x1 - x0, y1 - y0}, s.clip);
      } else {
        const int x0 = static_cast<int>(std::ceil(rect.x)), y0 = static_cast<int>(std::ceil(rect.y));
        const int x1 = static_cast<int>(std::floor(rect.x + rect.w));
        const int y1 = static_cast<int>(std::floor(rect.y + rect.h));
        const int r = static_cast<int>(std::ceil(std::clamp(e.cornerRadius * px, 0.0f, std::min(rect.w, rect.h) / 2)));
        // Two overlapping strips leave out the corner squares. A 100 by 60 panel at the origin
        // with r = 10 gives (10, 0, 80, 60) and (0, 10, 100, 40).
        item.opaque[0] = Intersection({x0 + r, y0, x1 - x0 - 2 * r, y1 - y0}, s.clip);
        if (r > 0) item.opaque[1] = Intersection({x0, y0 + r, x1 - x0, y1 - y0 - 2 * r}, s.clip);
      }
    }
    items_.push_back(item);
  }

  if (e.children.empty()) return;
  if (e.clipChildren) {
    // Narrowed after the item was stored, so the element's own paints, such as text wider than its
    // box, are not cut by it.
    s.clip = Intersection(parentState.clip, Enclosing(rect));
    if (IsEmpty(s.clip)) return;  // nothing below can show
  }
  for (size_t i = 0; i < e.children.size(); ++i)
    Collect(tree, pictures, e.children[i], id, static_cast<uint32_t>(i), s);
}

PixelBox DrawList::AddPaints(int32_t id, const Element& e, const std::vector<Picture>& pictures, const ScreenRect& rect,
                             float px, float alpha, bool* greybox) {
  PixelBox touched;
  const float radius = e.cornerRadius * px;
  const float outline = e.DrawnOutlineWidth() * px;
  // An Outline shape is itself a rectangular ring in the element's main colour; outlineColor plays
  // no part in it.
  if (e.shape == Shape::Outline) {
    AddShape(PaintKind::Stroke, Shape::Rect, e.arrow, rect, radius, outline, Shaded(e.color, alpha, shade_), touched);
  } else if (e.shape != Shape::None) {
    AddShape(PaintKind::Fill, e.shape, e.arrow, rect, radius, 0, Shaded(e.color, alpha, shade_), touched);
  }
  if (e.outlineColor.a > 0 && e.shape != Shape::None && e.shape != Shape::Outline)
    AddShape(PaintKind::Stroke, e.shape, e.arrow, rect, radius, outline, Shaded(e.outlineColor, alpha, shade_),
             touched);

  if (e.picture >= 0 && e.picture < static_cast<int32_t>(pictures.size())) {
    const Picture& pic = pictures[e.picture];
    if (!pic.file.empty() && rect.w > 0 && rect.h > 0 && target_.HasPicture(pic.file)) {
      Paint p;
      p.kind = PaintKind::Image;
      p.rect = rect;
      p.alpha = std::clamp(alpha, 0.0f, 1.0f);
      // Points into the caller's picture list, which must stay unchanged while the paints are in
      // use.
      p.file = &pic.file;
      paints_.push_back(p);
      touched = Union(touched, Enclosing(rect));
    } else {
      // Greybox (no file, or not loaded): the picture's own shape and colour
      // over the element, and its label.
      *greybox = true;
      if (pic.shape != Shape::None)
        AddShape(PaintKind::Fill, pic.shape, e.arrow, rect, radius, 0, Shaded(pic.color, alpha, shade_), touched);
      if (!pic.label.empty()) {
        // A given label size is in the element's units and scales with px; otherwise the size is
        // fitted to the box, already in pixels.
        const float size =
            pic.labelSize > 0
                ? pic.labelSize * px
                : static_cast<float>(texts_.Fit(pic.label, static_cast<int>(rect.w), static_cast<int>(rect.h)));
        AddText(id, 0, pic.label, size, rect, TextAlign::Center, false, Shaded(pic.labelColor, alpha, shade_), touched);
      }
    }
  }
  if (!e.text.empty())
    AddText(id, 1, e.text, e.fontSize * px, rect, e.align, true, Shaded(e.textColor, alpha, shade_), touched);
  return touched;
}

void DrawList::AddShape(PaintKind kind, Shape shape, ArrowDir arrow, const ScreenRect& rect, float radius, float width,
                        Color color, PixelBox& touched) {
  // Nothing visible to paint: touched stays as it was, so the item's bounds do not grow.
  if (color.a == 0 || rect.w <= 0 || rect.h <= 0) return;
  Paint p;
  p.kind = kind;
  p.shape = shape;
  p.arrow = arrow;
  p.rect = rect;
  p.radius = radius;
  p.width = width;
  p.color = color;
  paints_.push_back(p);
  touched = Union(touched, Enclosing(rect));
}

void DrawList::AddText(int32_t id, int slot, const std::string& text, float pixelSize, const ScreenRect& rect,
                       TextAlign align, bool wrap, Color color, PixelBox& touched) {
  if (color.a == 0) return;
  const auto [pad, wrapWidth] = TextRoomIn(rect.w, pixelSize, wrap);
  const int pixels = TextPixels(pixelSize);
  // Two slots per element: id 7 uses entries 14 (label) and 15 (text).
  const size_t at = static_cast<size_t>(id) * 2 + slot;
  if (at >= memos_.size()) memos_.resize(at + 1);
  TextMemo& memo = memos_[at];
  // The generation must match before the remembered block pointer may be used again. The text is
  // compared last, as the costliest test.
  if (memo.generation != texts_.generation() || memo.pixels != pixels || memo.wrapWidth != wrapWidth ||
      memo.align != align || memo.text != text) {
    memo = TextMemo{text, pixels, wrapWidth, align, texts_.generation(), &texts_.Get(text, pixels, wrapWidth, align)};
  }
  const TextBlock& block = *memo.block;
  if (block.width <= 0) return;  // nothing but spaces
  // Centred unless overridden below. For a box at 100, 200 wide, with a block of 80 and a pad of
  // 10: centre gives 160, left 110, right 210.
  float x = rect.x + (rect.w - block.width) / 2;
  if (align == TextAlign::Left) x = rect.x + pad;
  if (align == TextAlign::Right) x = rect.x + rect.w - pad - block.width;
  Paint p;
  p.kind = PaintKind::Text;
  p.color = color;
  p.text = &block;
  p.left = std::round(x);
  p.top = std::round(rect.y + (rect.h - block.height) / 2);
  p.rect = {p.left, p.top, block.width, block.height};
  paints_.push_back(p);
  // Uses the block's own box, since text can reach beyond the element's.
  touched = Union(touched, Enclosing(p.rect));
}

// From the top of the drawing order down: an element whose pixels all lie
// under opaque fills drawn after it is left out.
void DrawList::CullCovered() {
  // Cleared before the early return, so that no fills of an earlier list linger when culling is
  // off.
  occluders_.Clear();
  if (!cullCovered_) return;
  size_t kept = items_.size();
  for (size_t i = items_.size(); i-- > 0;) {
    const DrawItem& item = items_[i];
    // Tested before the item's own fill is added, or an opaque element would hide itself.
    if (occluders_.Hides(item.bounds)) continue;
    for (const PixelBox& o : item.opaque) occluders_.Add(o);
    // Packs the survivors towards the end in their order; kept stays above i until this step, so
    // no unread item is overwritten. With A, B, C and B covered, C stays in slot 2, A moves to
    // slot 1 and slot 0 is erased. Paints stay put, which keeps firstPaint valid.
    items_[--kept] = item;
  }
  items_.erase(items_.begin(), items_.begin() + static_cast<long>(kept));
}

// Which items differ from the last list built, and what went away.
void DrawList::Compare() {
  ++frame_;
  // On the first build this is 0, while an unused record holds -1, so each item counts as new.
  const long last = frame_ - 1;
  for (DrawItem& item : items_) {
    if (static_cast<size_t>(item.id) >= was_.size()) was_.resize(item.id + 1);
    Was& was = was_[item.id];
    const bool there = was.frame == last;
    item.was = there ? was.bounds : PixelBox{};
    item.changed = !there || was.print != item.print;
    // Overwrites the old record, so the comparisons above must come first.
    was = Was{item.print, item.bounds, frame_};
  }
  gone_.clear();
  // Items still present were stamped with the new frame in the loop above; an id still carrying
  // the last one has dropped out, whether hidden, removed from view or covered.
  for (int32_t id : lastIds_)
    if (was_[id].frame == last) gone_.push_back(was_[id].bounds);
  lastIds_.clear();
  for (const DrawItem& item : items_) lastIds_.push_back(item.id);
}

}  // namespace nr
