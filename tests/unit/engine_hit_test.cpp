// What a tap reaches: an opaque fill hides what lies beneath it, unless it is
// marked to let taps through, is not fully opaque, or is part of the element
// tapped (a plate on a button).
#include <gtest/gtest.h>

#include <functional>

#include "platform/HitTest.h"
#include "platform/TapCoverage.h"

namespace nr {
namespace {

Element Box(const char* name, int32_t parent, Shape shape, Color color = {90, 90, 90, 255}) {
  Element e;
  e.name = name;
  e.parent = parent;
  e.w = e.h = 200;
  e.shape = shape;
  e.color = color;
  return e;
}

int32_t Add(ElementTree& t, Element e) {
  const int32_t parent = e.parent;
  const int32_t id = t.Add(std::move(e));
  t.at(parent).children.push_back(id);
  return id;
}

TEST(HitTest, AnOpaqueFillStopsTapsToWhatLiesBeneath) {
  struct Case {
    const char* what;
    std::function<void(Element&)> cover;  // the element drawn over the button
    bool reachesButton;
  };
  const Case cases[] = {
      {"an opaque panel", [](Element&) {}, false},
      {"a rounded opaque panel", [](Element& e) { e.shape = Shape::Rounded; }, false},
      {"marked to let taps through", [](Element& e) { e.passTaps = true; }, true},
      {"a see-through colour", [](Element& e) { e.color.a = 128; }, true},
      {"faded out a little", [](Element& e) { e.alpha = 0.5f; }, true},
      {"no fill at all", [](Element& e) { e.shape = Shape::None; }, true},
      {"an outline only", [](Element& e) { e.shape = Shape::Outline; }, true},
      {"hidden", [](Element& e) { e.shown = false; }, true},
      {"beside it", [](Element& e) { e.x = 400; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ElementTree t;
    Element b = Box("button", ElementTree::kRoot, Shape::None);
    b.handler = "PushButton_Under";
    const int32_t button = Add(t, b);
    Element over = Box("panel", ElementTree::kRoot, Shape::Rect);
    c.cover(over);
    const int32_t panel = Add(t, over);
    TapReach r = ReachAt(t, 0, 0);
    EXPECT_EQ(r.element, c.reachesButton ? button : -1);
    if (!c.reachesButton) {
      EXPECT_EQ(r.stoppedBy, panel);
    }
    EXPECT_TRUE(CoveredTaps(t).empty());
  }
}

TEST(HitTest, APlateOnAButtonIsPartOfIt) {
  ElementTree t;
  Element b = Box("button", ElementTree::kRoot, Shape::Rect);
  b.handler = "PushButton_Under";
  const int32_t button = Add(t, b);
  Add(t, Box("plate", button, Shape::Rounded));  // a child, drawn over its parent
  EXPECT_EQ(ReachAt(t, 0, 0).element, button);
  // ... but what lies beneath the button's own opaque fill is out of reach.
  ElementTree u;
  Element under = Box("under", ElementTree::kRoot, Shape::None);
  under.handler = "PushButton_Other";
  Add(u, under);
  const int32_t panel = Add(u, Box("panel", ElementTree::kRoot, Shape::Rect));
  const int32_t plate = Add(u, Box("plate", panel, Shape::Rounded, {200, 0, 0, 255}));
  EXPECT_EQ(ReachAt(u, 0, 0).element, -1);
  EXPECT_EQ(ReachAt(u, 0, 0).stoppedBy, plate);  // the topmost of what hides it
  u.at(plate).h = 100;
  EXPECT_EQ(ReachAt(u, 0, 80).stoppedBy, panel);  // beside the plate, the panel's own fill
}

}  // namespace
}  // namespace nr
