// The engine's draw list on a small scene: what a frame draws, how faded,
// within which clip, what it leaves out (off the canvas, under an opaque
// cover, below a hidden or transparent ancestor), and what changed.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine_fake_painter.h"
#include "platform/DrawList.h"

namespace nr {
namespace {

// A 200 x 200 canvas drawn one pixel a unit: canvas (x, y) is pixel
// (100 + x, 100 - y).
struct Scene {
  ElementTree tree;
  std::vector<Picture> pictures;
  std::map<std::string, int32_t> ids;
  test::FakePainter painter;
  DrawList list{painter};

  Element& operator[](const std::string& name) { return tree.at(ids.at(name)); }
  void Add(const std::string& name, const std::string& parent, float x, float y, float w, float h,
           Color color = {120, 120, 120, 255}) {
    Element e;
    e.name = name;
    e.parent = parent.empty() ? ElementTree::kRoot : ids.at(parent);
    e.x = x;
    e.y = y;
    e.w = w;
    e.h = h;
    e.color = color;
    const int32_t id = tree.Add(e);
    tree.at(e.parent).children.push_back(id);
    ids[name] = id;
  }
  const DrawList& Build() {
    list.Build(tree, pictures, DrawView{200, 200, 1, 0, 0});
    return list;
  }
  std::vector<std::string> Drawn() const {
    std::vector<std::string> names;
    for (const DrawItem& item : list.items()) names.push_back(tree.at(item.id).name);
    return names;
  }
  const DrawItem* Item(const std::string& name) const {
    for (const DrawItem& item : list.items())
      if (item.id == ids.at(name)) return &item;
    return nullptr;
  }
};

// panel (pixels 50..150 square, clips its children)
//   badge (pixels 120..160 x 40..80: past the panel's right edge)
//     dot (pixels 135..145 x 55..65)
//   caption (a text)
// far (off the canvas to the right)
// under (pixels 30..50 x 150..170), then cover over it (pixels 10..70 x 130..190)
void Build(Scene& s) {
  s.Add("panel", "", 0, 0, 100, 100);
  s["panel"].clipChildren = true;
  s.Add("badge", "panel", 40, 40, 40, 40, {255, 0, 0, 255});
  s.Add("dot", "badge", 0, 0, 10, 10, {0, 0, 255, 255});
  s.Add("caption", "panel", 0, -30, 80, 20);
  s["caption"].shape = Shape::None;
  s["caption"].text = "Hi";
  s["caption"].fontSize = 10;
  s.Add("far", "", 300, 0, 40, 40);
  s.Add("under", "", -60, -60, 20, 20, {0, 255, 0, 255});
  s.Add("cover", "", -60, -60, 60, 60, {30, 30, 30, 255});
}

// Under moved into the cover's top-left corner (pixels 12..22 x 132..142),
// which a rounded cover leaves open.
void UnderInTheCorner(Scene& s) {
  s["under"].x = -83;
  s["under"].y = -37;
  s["under"].w = s["under"].h = 10;
}

struct Case {
  const char* what;
  std::function<void(Scene&)> change;
  std::vector<std::string> drawn;
  // One drawn element's fill alpha, clip and bounds (the pixels it touches, one more all round).
  const char* probe = nullptr;
  int alpha = 255;
  PixelBox clip{}, bounds{};
};

TEST(DrawList, ListsWhatTheFrameShowsAndLeavesOutWhatCannotShow) {
  const std::vector<std::string> all{"panel", "badge", "dot", "caption", "cover"};
  const PixelBox canvas{0, 0, 200, 200}, panel{50, 50, 100, 100};
  const Case cases[] = {
      {"as built: far off the canvas, under beneath the cover",
       [](Scene&) {},
       all,
       "badge",
       255,
       panel,
       {119, 50, 31, 31}},
      {"partly on the canvas: clipped to it",
       [](Scene& s) { s["far"].x = 110; },
       {"panel", "badge", "dot", "caption", "far", "cover"},
       "far",
       255,
       canvas,
       {189, 79, 11, 42}},
      {"a hidden parent takes its children and theirs", [](Scene& s) { s["panel"].shown = false; }, {"cover"}},
      {"a hidden child takes only its own", [](Scene& s) { s["badge"].shown = false; }, {"panel", "caption", "cover"}},
      {"alpha composes down the tree",
       [](Scene& s) {
         s["panel"].alpha = 0.5f;
         s["badge"].alpha = 0.5f;
       },
       all,
       "dot",
       64,
       panel,
       {134, 54, 12, 12}},
      {"a transparent parent takes its children", [](Scene& s) { s["panel"].alpha = 0; }, {"cover"}},
      {"a translucent cover shows what lies under",
       [](Scene& s) { s["cover"].alpha = 0.5f; },
       {"panel", "badge", "dot", "caption", "under", "cover"},
       "cover",
       128,
       canvas,
       {9, 129, 62, 62}},
      {"a hidden cover shows what lies under",
       [](Scene& s) { s["cover"].shown = false; },
       {"panel", "badge", "dot", "caption", "under"}},
      {"a plain cover hides its corners", [](Scene& s) { UnderInTheCorner(s); }, all},
      {"a rounded cover does not",
       [](Scene& s) {
         UnderInTheCorner(s);
         s["cover"].shape = Shape::Rounded;
       },
       {"panel", "badge", "dot", "caption", "under", "cover"}},
      {"nested clips intersect",
       [](Scene& s) { s["badge"].clipChildren = true; },
       all,
       "dot",
       255,
       {120, 50, 30, 30},
       {134, 54, 12, 12}},
      {"a clip off the canvas takes its children", [](Scene& s) { s["panel"].x = 400; }, {"cover"}},
      {"without a clip, a child reaches past its parent",
       [](Scene& s) { s["panel"].clipChildren = false; },
       all,
       "badge",
       255,
       canvas,
       {119, 39, 42, 42}},
  };
  for (const Case& c : cases) {
    Scene s;
    Build(s);
    c.change(s);
    s.Build();
    EXPECT_EQ(s.Drawn(), c.drawn) << c.what;
    if (!c.probe) continue;
    const DrawItem* item = s.Item(c.probe);
    ASSERT_TRUE(item) << c.what;
    ASSERT_GT(item->paintCount, 0u) << c.what;
    EXPECT_EQ(s.list.PaintsOf(*item)[0].color.a, c.alpha) << c.what;
    EXPECT_EQ(item->clip, c.clip) << c.what;
    EXPECT_EQ(item->bounds, c.bounds) << c.what;
  }
}

TEST(DrawList, SaysWhatChangedSinceItWasLastBuiltAndWhatWentAway) {
  Scene s;
  Build(s);
  s.Build();
  for (const DrawItem& item : s.list.items()) EXPECT_TRUE(item.changed);  // nothing to compare with
  s.Build();
  for (const DrawItem& item : s.list.items()) EXPECT_FALSE(item.changed) << s.tree.at(item.id).name;
  EXPECT_TRUE(s.list.gone().empty());

  const PixelBox badgeWas = s.Item("badge")->bounds, captionWas = s.Item("caption")->bounds;
  s["badge"].x -= 10;          // it and the dot on it move
  s["caption"].shown = false;  // goes away
  s["cover"].color.r = 40;     // repainted in place
  s.Build();
  std::vector<std::string> changed;
  for (const DrawItem& item : s.list.items())
    if (item.changed) changed.push_back(s.tree.at(item.id).name);
  EXPECT_EQ(changed, (std::vector<std::string>{"badge", "dot", "cover"}));
  EXPECT_EQ(s.Item("badge")->was, badgeWas);
  EXPECT_EQ(s.list.gone(), std::vector<PixelBox>{captionWas});

  // Uncovered, an element is new to the list.
  s["cover"].shown = false;
  s.Build();
  ASSERT_TRUE(s.Item("under"));
  EXPECT_TRUE(s.Item("under")->changed);
  EXPECT_TRUE(IsEmpty(s.Item("under")->was));
}

std::vector<PaintKind> Kinds(const Scene& s, const std::string& name) {
  std::vector<PaintKind> kinds;
  if (const DrawItem* item = s.Item(name))
    for (const Paint& p : s.list.PaintsOf(*item)) kinds.push_back(p.kind);
  return kinds;
}

// A pressed button is drawn smaller and darker, with what lies on it, and is
// listed as changed; released, it is drawn as before.
TEST(DrawList, APressedButtonIsDrawnSmallerAndDarkerWithWhatLiesOnIt) {
  Scene s;
  Build(s);
  s.Build();
  const Paint before = s.list.PaintsOf(*s.Item("badge"))[0];
  const Paint dotBefore = s.list.PaintsOf(*s.Item("dot"))[0];
  s["badge"].pressed = true;
  s.Build();
  const Paint pressed = s.list.PaintsOf(*s.Item("badge"))[0];
  EXPECT_TRUE(s.Item("badge")->changed);
  EXPECT_NEAR(pressed.rect.w, before.rect.w * kPressedScale, 0.01);
  EXPECT_NEAR(pressed.rect.x + pressed.rect.w / 2, before.rect.x + before.rect.w / 2, 0.01) << "about its centre";
  EXPECT_LT(pressed.color.r, before.color.r);
  EXPECT_LT(s.list.PaintsOf(*s.Item("dot"))[0].color.b, dotBefore.color.b) << "what lies on it is darker too";
  EXPECT_EQ(s.list.PaintsOf(*s.Item("panel"))[0].color.r, 120) << "its parent is not";
  s["badge"].pressed = false;
  s.Build();
  EXPECT_TRUE(s.Item("badge")->changed);
  EXPECT_EQ(s.list.PaintsOf(*s.Item("badge"))[0].rect.w, before.rect.w);
  EXPECT_EQ(s.list.PaintsOf(*s.Item("badge"))[0].color.r, before.color.r);
}

TEST(DrawList, EachElementPaintsShapeRingPictureAndTextInThatOrder) {
  using K = PaintKind;
  Scene s;
  s.pictures.resize(2);
  s.pictures[0].file = "pictures/here.png";
  s.pictures[1].file = "pictures/not_here.png";
  s.pictures[1].label = "Map";
  s.painter.files.insert("pictures/here.png");
  s.Add("drawn", "", -50, 50, 100, 60);
  s["drawn"].shape = Shape::Rounded;
  s["drawn"].outlineColor = {0, 0, 0, 255};
  s["drawn"].picture = 0;
  s["drawn"].text = "Open the door";
  s["drawn"].fontSize = 20;
  s.Add("greybox", "", 50, 50, 80, 50);
  s["greybox"].shape = Shape::None;
  s["greybox"].picture = 1;
  s.Add("ring", "", 0, -50, 80, 60);
  s["ring"].shape = Shape::Outline;
  s.Build();

  EXPECT_EQ(Kinds(s, "drawn"), (std::vector<K>{K::Fill, K::Stroke, K::Image, K::Text}));
  // The text is broken to the box less its room at the sides (100 - 2 * 4 px: 9 characters).
  const Paint& text = s.list.PaintsOf(*s.Item("drawn"))[3];
  ASSERT_EQ(text.text->lines.size(), 2u);
  EXPECT_EQ(text.text->lines[0].text, "Open the");
  EXPECT_EQ(text.text->lines[1].text, "door");
  // A picture that is not there draws its greybox: its shape and its label, fitted to the box.
  EXPECT_EQ(Kinds(s, "greybox"), (std::vector<K>{K::Fill, K::Text}));
  EXPECT_EQ(s.list.PaintsOf(*s.Item("greybox"))[1].text->pixelSize, 33);  // by its height
  const auto ring = s.list.PaintsOf(*s.Item("ring"));
  ASSERT_EQ(ring.size(), 1u);
  EXPECT_EQ(ring[0].kind, K::Stroke);
  EXPECT_EQ(ring[0].shape, Shape::Rect);
}

}  // namespace
}  // namespace nr
