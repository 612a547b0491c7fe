#pragma once
// The stage's element tree: what the scene file describes and what back-ends
// draw. Geometry is Unity-like: an element's (x, y) is the offset of its centre
// from its parent's centre, in canvas units, with y pointing up; (w, h) is its
// size. Scale applies about the element's centre to it and its children.
// The engine owns the tree; back-ends only read it.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace nr {

struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color&) const = default;
};

enum class Shape { None, Rect, Rounded, Circle, Arrow, Outline };
enum class ArrowDir { Left, Right, Up, Down };
enum class TextAlign { Center, Left, Right };
// Which edge of the canvas an element keeps its distance to when the canvas is
// taller than the scene was laid out for (a tall phone): the status bar the
// top, the item bar the bottom; none stays where the centre puts it.
enum class Anchor { None, Top, Bottom };

// A picture an image element can show: a PNG file, or a greybox drawing
// (shape, colour, label) when the scene gives no file or the file is missing.
struct Picture {
  std::string name;
  std::string file;  // relative to the assets folder; empty for greybox
  Shape shape = Shape::Rect;
  Color color{200, 200, 200, 255};
  std::string label;  // drawn centred, already localised
  Color labelColor{20, 20, 20, 255};
  float labelSize = 0;  // 0: fit to the element
};

// The width of an outline, in canvas units, where none is given.
inline constexpr float kDefaultOutlineWidth = 4;

struct Element {
  std::string name;
  int32_t parent = -1;            // -1 only for the root (index 0)
  std::vector<int32_t> children;  // in drawing order (later is on top)
  bool shown = true;              // the element's own flag

  // Layout (animated properties: x, y, scale, alpha, color).
  float x = 0, y = 0, w = 0, h = 0;
  float scale = 1;
  float alpha = 1;  // multiplies the colours' alpha, and the children's
  Color color{200, 200, 200, 255};
  Anchor anchor = Anchor::None;
  // Set by the engine for the canvas height (all 0 at the scene's own): how
  // far the element moves with its anchored edge, and how far its own
  // rectangle (not its children) reaches further up and down, so a backdrop,
  // a fade or a dimmer that spans the scene's canvas spans a taller one too.
  float edgeShift = 0, growTop = 0, growBottom = 0;
  // Whether its rectangle reaches the top or bottom edge of the scene's
  // canvas across its whole width, as the scene starts (set by the engine).
  bool reachesTop = false, reachesBottom = false;

  // Look.
  Shape shape = Shape::Rect;
  float cornerRadius = 24;
  ArrowDir arrow = ArrowDir::Right;
  Color outlineColor{0, 0, 0, 0};  // a: 0 means no outline
  float outlineWidth = 0;          // 0: kDefaultOutlineWidth
  float DrawnOutlineWidth() const { return outlineWidth > 0 ? outlineWidth : kDefaultOutlineWidth; }
  int32_t picture = -1;  // index into the picture list, drawn over the shape
  bool clipChildren = false;

  // Text: drawn over shape and picture.
  std::string textKey;  // localisation key (empty: literal text only)
  std::string text;     // the text shown now (localised, or set by a counter)
  float fontSize = 40;
  Color textColor{20, 20, 20, 255};
  TextAlign align = TextAlign::Center;

  // Taps.
  std::string handler;       // the step a tap calls; empty: does not take taps
  int32_t handlerStep = -1;  // resolved index of the handler in the step registry
  // Further handlers the same tap calls after `handler`, in order (a button
  // with several listeners).
  std::vector<std::string> alsoHandlers;
  std::vector<int32_t> alsoSteps;
  bool blocksTaps = false;  // a tap that reaches it stops here
  bool passTaps = false;    // an opaque fill that still lets taps through to what lies beneath
  bool pressed = false;     // a finger is on it now (drawn pressed; set by the engine)

  // Attachments (indices into the engine's tables; -1: none).
  int32_t animation = -1;
  int32_t music = -1;  // a music element plays while effectively shown
};

// A rectangle on the canvas after all transforms: centre and half extents in
// canvas units, y up, origin at the canvas centre.
struct WorldRect {
  float cx = 0, cy = 0, halfW = 0, halfH = 0;
  bool Contains(float px, float py) const {
    return px >= cx - halfW && px <= cx + halfW && py >= cy - halfH && py <= cy + halfH;
  }
};

// Where an element's centre lies on the canvas and the scale its own sizes
// are drawn at. The one composition of an element through its parents:
// drawing, hit-testing and the runner's press all place elements with it.
struct Placement {
  float cx = 0, cy = 0, scale = 1;
  // The child's placement: its offset scaled by this one, then its own scale.
  Placement Child(const Element& e) const {
    return {cx + e.x * scale, cy + (e.y + e.edgeShift) * scale, scale * e.scale};
  }
  WorldRect RectOf(const Element& e) const {
    return {cx, cy + (e.growTop - e.growBottom) * scale / 2, e.w * scale / 2,
            (e.h + e.growTop + e.growBottom) * scale / 2};
  }
};

class ElementTree {
 public:
  ElementTree() {
    Element root;
    root.name = "<root>";
    elements_.push_back(std::move(root));
  }

  int32_t Add(Element e) {
    elements_.push_back(std::move(e));
    return static_cast<int32_t>(elements_.size() - 1);
  }
  Element& at(int32_t id) { return elements_[id]; }
  const Element& at(int32_t id) const { return elements_[id]; }
  int32_t size() const { return static_cast<int32_t>(elements_.size()); }
  static constexpr int32_t kRoot = 0;

  // Shown with all its ancestors.
  bool EffectivelyShown(int32_t id) const {
    for (; id >= 0; id = elements_[id].parent)
      if (!elements_[id].shown) return false;
    return true;
  }
  float EffectiveAlpha(int32_t id) const {
    float a = 1;
    for (; id >= 0; id = elements_[id].parent) a *= elements_[id].alpha;
    return a;
  }
  // Where the element lies on the canvas, through its ancestors' positions and scales.
  WorldRect WorldRectOf(int32_t id) const { return PlacementOf(id).RectOf(elements_[id]); }
  // Composed from the root down, as drawing and hit-testing compose it.
  Placement PlacementOf(int32_t id) const {
    int32_t chain[64];
    int depth = 0;
    std::vector<int32_t> deep;  // only for trees deeper than any scene has
    for (int32_t i = id; i > kRoot; i = elements_[i].parent) {
      if (depth < 64)
        chain[depth++] = i;
      else
        deep.push_back(i);
    }
    Placement p;
    for (auto it = deep.rbegin(); it != deep.rend(); ++it) p = p.Child(elements_[*it]);
    while (depth > 0) p = p.Child(elements_[chain[--depth]]);
    return p;
  }

 private:
  std::vector<Element> elements_;
};

}  // namespace nr
