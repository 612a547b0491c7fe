// Drawing the element tree offscreen and reading back pixels.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <climits>
#include <memory>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/sdl/MediaLibraries.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Screenshot.h"
#include "tests/unit/process_tag.h"

namespace nr::sdl {
namespace {

// Builds small element trees by hand, renders them in software and compares single pixels with
// colours worked out from the layout. Most tests go through Render, which returns a finished
// surface; those on text caching, fonts and letterboxing create a Renderer themselves to reach its
// counters, settings or output size. Sample points are given in canvas coordinates and converted
// by At, except where a test scans a pixel rectangle or looks at the bars. Renderer, drawer and
// surface depend on each other, so they must be torn down in that order: drawer, renderer,
// surface.
constexpr float kW = 180, kH = 320;  // a small 9:16 canvas keeps the tests fast

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Assumes four bytes per pixel and a point inside the surface; neither is checked. Rows are
// stepped by pitch, as they may be padded beyond the width.
SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  Uint32 v;
  memcpy(&v, p, 4);
  SDL_Color c;
  SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

// The pixel at a canvas point (origin at the centre, y up).
SDL_Color At(SDL_Surface* s, float cx, float cy) {
  // Moves the origin to the top-left corner and flips y: canvas (-50, 100) becomes pixel (90 - 50,
  // 160 - 100) = (40, 60).
  return PixelAt(s, static_cast<int>(cx + kW / 2), static_cast<int>(kH / 2 - cy));
}

testing::AssertionResult Rgb(SDL_Color c, int r, int g, int b) {
  if (std::abs(c.r - r) <= 2 && std::abs(c.g - g) <= 2 && std::abs(c.b - b) <= 2) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "got " << int(c.r) << "," << int(c.g) << "," << int(c.b) << ", want " << r
                                     << "," << g << "," << b;
}
#define EXPECT_RGB(c, r, g, b) EXPECT_TRUE(Rgb(c, r, g, b))
#define EXPECT_BACKGROUND(c) EXPECT_RGB(c, kCanvasColor.r, kCanvasColor.g, kCanvasColor.b)

// Links both ways: the element stores its parent, and the parent lists the child. The order of
// calls sets the order of siblings, and with it who is drawn on top. The parent is looked up after
// Add, so no reference is held while the tree grows.
int32_t AddTo(ElementTree& tree, int32_t parent, Element e) {
  e.parent = parent;
  const int32_t id = tree.Add(std::move(e));
  tree.at(parent).children.push_back(id);
  return id;
}
// The position is the box's centre, relative to the parent's centre, with y up.
Element Box(float x, float y, float w, float h, Color c, Shape shape = Shape::Rect) {
  Element e;
  e.x = x;
  e.y = y;
  e.w = w;
  e.h = h;
  e.color = c;
  e.shape = shape;
  return e;
}

// A failed render is recorded here but does not stop the caller, so each test asserts the surface
// before reading pixels.
SurfacePtr Render(const ElementTree& tree, const std::vector<Picture>& pictures = {}) {
  std::string error;
  SurfacePtr s(RenderToSurface(tree, pictures, kW, kH, &error));
  EXPECT_TRUE(s) << error;
  return s;
}

TEST(SdlRender, DrawsShownElementsOnlyWithTheirColourAndAlpha) {
  ElementTree tree;
  AddTo(tree, 0, Box(-50, 100, 40, 40, {255, 0, 0, 255}));  // plain red rect
  Element hidden = Box(50, 100, 40, 40, {0, 255, 0, 255});
  hidden.shown = false;
  AddTo(tree, 0, hidden);
  Element hiddenParent = Box(-50, 0, 40, 40, {0, 0, 255, 255});
  hiddenParent.shown = false;
  const int32_t p = AddTo(tree, 0, hiddenParent);
  AddTo(tree, p, Box(0, 0, 20, 20, {255, 255, 0, 255}));  // shown itself, parent hidden
  Element faded = Box(50, 0, 40, 40, {200, 100, 0, 255});
  faded.alpha = 0.5f;
  const int32_t f = AddTo(tree, 0, faded);
  AddTo(tree, f, Box(0, 0, 10, 10, {0, 0, 255, 255}));  // alpha passes down to children

  auto s = Render(tree);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->w, kW);
  EXPECT_EQ(s->h, kH);
  EXPECT_RGB(At(s.get(), -50, 100), 255, 0, 0);
  EXPECT_BACKGROUND(At(s.get(), 50, 100));
  EXPECT_BACKGROUND(At(s.get(), -50, 0));
  // This point is in the parent (x 30 to 70) but outside its child (x 45 to 55). Half of 200, 100,
  // 0 is 100, 50, 0, which holds because the canvas colour is close to black.
  EXPECT_RGB(At(s.get(), 60, 10), 100, 50, 0);
  // The child has full alpha itself but inherits 0.5: blue gives 255 / 2 = 127, and the parent's
  // 100, 50, 0 is halved again to 50, 25, 0.
  EXPECT_RGB(At(s.get(), 50, 0), 50, 25, 127);  // half blue over the half-faded parent
  EXPECT_BACKGROUND(At(s.get(), 0, -100));
}

TEST(SdlRender, ChildrenDrawOverParentsAndLaterSiblingsOverEarlier) {
  ElementTree tree;
  const int32_t a = AddTo(tree, 0, Box(0, 0, 100, 100, {255, 0, 0, 255}));
  AddTo(tree, a, Box(-20, 0, 30, 30, {0, 255, 0, 255}));
  AddTo(tree, 0, Box(20, 0, 30, 30, {0, 0, 255, 255}));
  auto s = Render(tree);
  ASSERT_TRUE(s);
  EXPECT_RGB(At(s.get(), -20, 0), 0, 255, 0);
  EXPECT_RGB(At(s.get(), 20, 0), 0, 0, 255);
  // Above both small boxes, which reach only to y = 15, so the red parent shows.
  EXPECT_RGB(At(s.get(), 0, 40), 255, 0, 0);
}

TEST(SdlRender, ScaleMovesAndSizesChildren) {
  ElementTree tree;
  // Draws nothing itself, but its scale still applies to its children.
  Element parent = Box(0, 0, 0, 0, {0, 0, 0, 0}, Shape::None);
  parent.scale = 2;
  const int32_t p = AddTo(tree, 0, parent);
  AddTo(tree, p, Box(30, 0, 10, 10, {255, 0, 0, 255}));  // centre at x = 60, 20 wide
  auto s = Render(tree);
  ASSERT_TRUE(s);
  EXPECT_RGB(At(s.get(), 60, 0), 255, 0, 0);
  // Inside the doubled box (x 50 to 70) but outside an unscaled one (x 55 to 65), so this fails if
  // only the position is scaled.
  EXPECT_RGB(At(s.get(), 68, 0), 255, 0, 0);
  EXPECT_BACKGROUND(At(s.get(), 30, 0));
}

TEST(SdlRender, ClipChildrenIntersectsNestedClips) {
  ElementTree tree;
  Element outer = Box(0, 0, 100, 100, {0, 0, 0, 0}, Shape::None);
  outer.clipChildren = true;
  const int32_t o = AddTo(tree, 0, outer);
  Element inner = Box(40, 0, 100, 100, {0, 0, 0, 0}, Shape::None);  // spans x -10 .. 90
  inner.clipChildren = true;
  const int32_t i = AddTo(tree, o, inner);
  AddTo(tree, i, Box(0, 0, 170, 40, {255, 0, 0, 255}));  // x -45 .. 125 before clipping
  auto s = Render(tree);
  ASSERT_TRUE(s);
  // The outer clip spans x -50 to 50 and the inner -10 to 90, so only -10 to 50 stays visible.
  EXPECT_RGB(At(s.get(), 20, 0), 255, 0, 0);
  EXPECT_BACKGROUND(At(s.get(), -20, 0));  // outside the inner clip
  EXPECT_BACKGROUND(At(s.get(), 70, 0));   // outside the outer clip
}

TEST(SdlRender, ShapesFillTheirOutlineOnly) {
  ElementTree tree;
  AddTo(tree, 0, Box(-45, 100, 60, 60, {255, 0, 0, 255}, Shape::Circle));
  Element arrow = Box(45, 100, 60, 60, {0, 255, 0, 255}, Shape::Arrow);
  arrow.arrow = ArrowDir::Up;
  AddTo(tree, 0, arrow);
  Element ring = Box(-45, 0, 60, 60, {0, 0, 255, 255}, Shape::Outline);
  ring.outlineWidth = 6;
  AddTo(tree, 0, ring);
  Element panel = Box(45, 0, 60, 60, {255, 255, 0, 255}, Shape::Rounded);
  panel.cornerRadius = 20;
  panel.outlineColor = {255, 0, 255, 255};
  panel.outlineWidth = 4;
  AddTo(tree, 0, panel);
  auto s = Render(tree);
  ASSERT_TRUE(s);
  // Circle: centre filled, box corner empty.
  EXPECT_RGB(At(s.get(), -45, 100), 255, 0, 0);
  // The distance from the centre is about 38 (27 each way), beyond the radius of 30.
  EXPECT_BACKGROUND(At(s.get(), -45 - 27, 100 + 27));
  // Arrow pointing up: the tip's column is filled near the top, the top corners are not.
  EXPECT_RGB(At(s.get(), 45, 125), 0, 255, 0);
  EXPECT_BACKGROUND(At(s.get(), 45 - 27, 127));
  EXPECT_BACKGROUND(At(s.get(), 45 - 27, 80));  // beside the shaft
  EXPECT_RGB(At(s.get(), 45, 75), 0, 255, 0);   // the shaft
  // Outline: edge drawn, inside empty.
  EXPECT_RGB(At(s.get(), -45 - 28, 0), 0, 0, 255);
  EXPECT_BACKGROUND(At(s.get(), -45, 0));
  // Rounded panel with an outline: fill inside, outline at the edge, cut corner empty.
  EXPECT_RGB(At(s.get(), 45, 0), 255, 255, 0);
  EXPECT_RGB(At(s.get(), 45 + 28, 0), 255, 0, 255);
  // The corner's arc is centred 10 units from the panel's centre each way, so this point is about
  // 27 from it, outside the radius of 20.
  EXPECT_BACKGROUND(At(s.get(), 45 + 29, 29));
}

TEST(SdlRender, PicturesDrawTheirGreyboxWhenTheFileIsMissing) {
  // The first picture names no file and the second one that does not exist; both fall back to the
  // picture's colour.
  std::vector<Picture> pictures(2);
  pictures[0].color = {0, 200, 0, 255};
  pictures[1].file = "pictures/no_such_file.png";
  pictures[1].color = {0, 0, 200, 255};
  ElementTree tree;
  Element a = Box(-45, 0, 60, 60, {255, 0, 0, 255});
  a.picture = 0;
  AddTo(tree, 0, a);
  // The picture is drawn even though the element has no shape, and its colour replaces the
  // element's red.
  Element b = Box(45, 0, 60, 60, {255, 0, 0, 255}, Shape::None);
  b.picture = 1;
  AddTo(tree, 0, b);
  auto s = Render(tree, pictures);
  ASSERT_TRUE(s);
  EXPECT_RGB(At(s.get(), -45, 0), 0, 200, 0);
  EXPECT_RGB(At(s.get(), 45, 0), 0, 0, 200);
}

bool AnyPixel(SDL_Surface* s, SDL_Rect r, SDL_Color want) {
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) {
      const SDL_Color c = PixelAt(s, x, y);
      // A wide tolerance, because smoothed glyph edges blend the text colour with the background.
      if (std::abs(c.r - want.r) < 40 && std::abs(c.g - want.g) < 40 && std::abs(c.b - want.b) < 40) return true;
    }
  return false;
}

TEST(SdlRender, TextDrawsInsideItsElementInEveryScript) {
  // Latin, Cyrillic, kana and kanji, Hangul: one font covers them all.
  for (const char* text : {"Nine Rooms", "Девять", "九つの部屋", "아홉 방"}) {
    ElementTree tree;
    Element label = Box(0, 0, 160, 60, {0, 0, 0, 0}, Shape::None);
    label.text = text;
    label.fontSize = 24;
    label.textColor = {255, 255, 255, 255};
    AddTo(tree, 0, label);
    auto s = Render(tree);
    ASSERT_TRUE(s);
    // The label's own box in pixels: 160 by 60 centred on 180 by 320 starts at (10, 130).
    EXPECT_TRUE(AnyPixel(s.get(), {10, 130, 160, 60}, {255, 255, 255, 255})) << text;
    EXPECT_FALSE(AnyPixel(s.get(), {0, 0, 180, 120}, {255, 255, 255, 255})) << text;
  }
}

struct SoftwareTarget {
  SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 180, 320, 32, SDL_PIXELFORMAT_RGBA32)};
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
  // The destructor body runs before members are destroyed, so the renderer goes before the surface
  // it draws into.
  ~SoftwareTarget() { SDL_DestroyRenderer(renderer); }
};

TEST(SdlRender, ASteadyFrameRendersNoTextAgain) {
  SoftwareTarget target;
  std::string error;
  auto drawer = Renderer::Create(target.renderer, RenderSettings{}, &error);
  ASSERT_TRUE(drawer) << error;
  std::vector<Picture> pictures(1);
  pictures[0].label = "7";
  ElementTree tree;
  Element counter = Box(0, 50, 160, 40, {0, 0, 0, 0}, Shape::None);
  counter.text = "Coins 120";
  counter.fontSize = 24;  // one line: one texture
  const int32_t c = AddTo(tree, 0, counter);
  Element dial = Box(0, -50, 60, 60, {255, 255, 255, 255});
  dial.picture = 0;
  AddTo(tree, 0, dial);

  drawer->Draw(tree, pictures, kW, kH);
  const long first = drawer->texts().renderCount();
  EXPECT_EQ(first, 2);
  for (int i = 0; i < 3; ++i) drawer->Draw(tree, pictures, kW, kH);
  EXPECT_EQ(drawer->texts().renderCount(), first);
  tree.at(c).alpha = 0.5f;  // fading reuses the texture
  drawer->Draw(tree, pictures, kW, kH);
  EXPECT_EQ(drawer->texts().renderCount(), first);
  tree.at(c).text = "Coins 130";
  drawer->Draw(tree, pictures, kW, kH);
  tree.at(c).textColor = {200, 0, 0, 255};
  drawer->Draw(tree, pictures, kW, kH);
  EXPECT_EQ(drawer->texts().renderCount(), first + 2);
  // Texts no longer drawn are dropped after a while.
  for (int i = 0; i < 400; ++i) drawer->Draw(tree, pictures, kW, kH);
  EXPECT_EQ(drawer->texts().entries(), 2u);
}

// Two views, each with a picture of its own, under a bound that holds only
// one of them: each view is drawn with its own picture every time, the other
// one dropped and decoded again when its view comes back.
TEST(SdlRender, PicturesPastTheBoundAreDecodedAgainWhenDrawn) {
  const ImageLibrary* image = Image();
  if (!image) GTEST_SKIP() << "no SDL_image";
  const auto dir = std::filesystem::temp_directory_path() / ("nr_pictures_" + nr::test::ProcessTag());
  std::filesystem::create_directories(dir);
  const SDL_Color colours[] = {{220, 30, 30, 255}, {30, 30, 220, 255}};
  std::vector<Picture> pictures(2);
  for (int i = 0; i < 2; ++i) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, colours[i].r, colours[i].g, colours[i].b, 255));
    pictures[i].file = "view" + std::to_string(i) + ".png";
    ASSERT_EQ(image->SavePNG(s.get(), (dir / pictures[i].file).c_str()), 0);
  }
  SoftwareTarget target;
  RenderSettings settings;
  settings.assetDir = dir.string();
  settings.pictureBytes = 32 * 32 * 4 + 100;  // one picture, not two
  std::string error;
  auto drawer = Renderer::Create(target.renderer, settings, &error);
  ASSERT_TRUE(drawer) << error;
  ElementTree tree;
  int32_t views[2];
  for (int i = 0; i < 2; ++i) {
    Element view = Box(0, 0, 120, 120, {0, 200, 0, 255});  // green: its greybox
    view.picture = i;
    view.shown = i == 0;
    views[i] = AddTo(tree, 0, view);
  }
  for (int step = 0; step < 5; ++step) {
    const int shown = step % 2;
    tree.at(views[shown]).shown = true;
    tree.at(views[1 - shown]).shown = false;
    drawer->Draw(tree, pictures, kW, kH);
    SCOPED_TRACE(step);
    EXPECT_RGB(At(target.surface.get(), 0, 0), colours[shown].r, colours[shown].g, colours[shown].b);
  }
  // Both at once, side by side: each Get may drop the other, yet each is drawn.
  tree.at(views[0]).shown = tree.at(views[1]).shown = true;
  tree.at(views[0]).x = -45;
  tree.at(views[0]).w = tree.at(views[1]).w = 60;
  tree.at(views[1]).x = 45;
  drawer->Draw(tree, pictures, kW, kH);
  EXPECT_RGB(At(target.surface.get(), -45, 0), colours[0].r, colours[0].g, colours[0].b);
  EXPECT_RGB(At(target.surface.get(), 45, 0), colours[1].r, colours[1].g, colours[1].b);
  drawer.reset();
  std::filesystem::remove_all(dir);
}

// A picture with see-through pixels is blended over what lies beneath; an
// opaque one is copied, and blended only while it fades.
TEST(SdlRender, OpaqueAndSeeThroughPicturesBlendOnlyWhereTheyShould) {
  const ImageLibrary* image = Image();
  if (!image) GTEST_SKIP() << "no SDL_image";
  const auto dir = std::filesystem::temp_directory_path() / ("nr_alpha_" + nr::test::ProcessTag());
  std::filesystem::create_directories(dir);
  SurfacePtr half(SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(half.get(), nullptr, SDL_MapRGBA(half->format, 0, 0, 0, 0));
  const SDL_Rect left{0, 0, 16, 32};
  SDL_FillRect(half.get(), &left, SDL_MapRGBA(half->format, 250, 250, 0, 255));
  SurfacePtr solid(SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(solid.get(), nullptr, SDL_MapRGBA(solid->format, 200, 0, 200, 255));
  ASSERT_EQ(image->SavePNG(half.get(), (dir / "half.png").c_str()), 0);
  ASSERT_EQ(image->SavePNG(solid.get(), (dir / "solid.png").c_str()), 0);
  std::vector<Picture> pictures(2);
  pictures[0].file = "half.png";
  pictures[1].file = "solid.png";
  SoftwareTarget target;
  RenderSettings settings;
  settings.assetDir = dir.string();
  std::string error;
  auto drawer = Renderer::Create(target.renderer, settings, &error);
  ASSERT_TRUE(drawer) << error;
  ElementTree tree;
  AddTo(tree, 0, Box(0, 0, 180, 320, {0, 0, 200, 255}));  // blue beneath
  Element a = Box(-45, 0, 64, 64, {0, 0, 0, 255}, Shape::None);
  a.picture = 0;
  AddTo(tree, 0, a);
  Element b = Box(45, 0, 64, 64, {0, 0, 0, 255}, Shape::None);
  b.picture = 1;
  const int32_t fading = AddTo(tree, 0, b);
  drawer->Draw(tree, pictures, kW, kH);
  EXPECT_RGB(At(target.surface.get(), -60, 0), 250, 250, 0);  // its opaque half
  EXPECT_RGB(At(target.surface.get(), -30, 0), 0, 0, 200);    // see-through: the blue beneath
  EXPECT_RGB(At(target.surface.get(), 45, 0), 200, 0, 200);
  tree.at(fading).alpha = 0.5f;
  drawer->Draw(tree, pictures, kW, kH);
  EXPECT_RGB(At(target.surface.get(), 45, 0), 100, 0, 200);
  tree.at(fading).alpha = 1;
  drawer->Draw(tree, pictures, kW, kH);
  EXPECT_RGB(At(target.surface.get(), 45, 0), 200, 0, 200);
  drawer.reset();
  std::filesystem::remove_all(dir);
}

// A zoom: the line is not rendered anew at every size it passes through,
// yet each frame shows it about as large as laid out; once it holds still
// it is rendered at its own size.
TEST(SdlRender, AZoomingTextIsScaledRatherThanRenderedEachFrame) {
  SoftwareTarget target;
  std::string error;
  auto drawer = Renderer::Create(target.renderer, RenderSettings{}, &error);
  ASSERT_TRUE(drawer) << error;
  ElementTree tree;
  Element title = Box(0, 0, 40, 20, {0, 0, 0, 0}, Shape::None);
  title.text = "START";
  title.fontSize = 12;
  title.textColor = {255, 255, 255, 255};
  const int32_t t = AddTo(tree, 0, title);
  drawer->Draw(tree, {}, kW, kH);
  const long first = drawer->texts().renderCount();
  // The white pixels' width, at 1x and at 3x.
  auto inkWidth = [&] {
    int lo = INT32_MAX, hi = -1;
    for (int x = 0; x < 180; ++x)
      for (int y = 100; y < 220; ++y)
        if (PixelAt(target.surface.get(), x, y).r > 128) {
          lo = std::min(lo, x);
          hi = std::max(hi, x);
        }
    return hi - lo;
  };
  const int small = inkWidth();
  const int frames = 40;
  for (int i = 1; i <= frames; ++i) {
    tree.at(t).scale = 1 + 2.0f * i / frames;
    drawer->Draw(tree, {}, kW, kH);
  }
  EXPECT_LE(drawer->texts().renderCount() - first, 8);  // a few steps of 1.25x, not 40 sizes
  EXPECT_NEAR(inkWidth(), 3 * small, 0.15 * 3 * small);
  EXPECT_TRUE(drawer->unsettled());
  // Still: the next frames draw it again until it shows at its exact size.
  const long moving = drawer->texts().renderCount();
  for (int i = 0; i < 30 && drawer->unsettled(); ++i) drawer->Draw(tree, {}, kW, kH);
  EXPECT_FALSE(drawer->unsettled());
  EXPECT_EQ(drawer->texts().renderCount(), moving + 1);
  drawer->Draw(tree, {}, kW, kH);
  EXPECT_EQ(drawer->texts().renderCount(), moving + 1);
  EXPECT_NEAR(inkWidth(), 3 * small, 0.1 * 3 * small);
}

TEST(SdlRender, AMissingFontIsAClearError) {
  SoftwareTarget target;
  std::string error;
  RenderSettings settings;
  settings.fontPath = "/no/such/font.ttc";
  EXPECT_FALSE(Renderer::Create(target.renderer, settings, &error));
  // The message must name the path, so that the user can tell which font was not found.
  EXPECT_NE(error.find("/no/such/font.ttc"), std::string::npos) << error;
}

TEST(SdlRender, LetterboxesIntoAWideOutput) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 400, 320, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface.get());
  std::string error;
  auto drawer = Renderer::Create(r, RenderSettings{}, &error);
  ASSERT_TRUE(drawer) << error;
  ElementTree tree;
  AddTo(tree, 0, Box(0, 0, 180, 320, {0, 0, 255, 255}));   // fills the canvas
  AddTo(tree, 0, Box(-200, 0, 40, 40, {255, 0, 0, 255}));  // off the canvas, over the bar
  drawer->Draw(tree, {}, kW, kH);
  EXPECT_TRUE(Rgb(PixelAt(surface.get(), 200, 160), 0, 0, 255));
  // The canvas keeps its scale of 1, leaving bars of (400 - 180) / 2 = 110 pixels on each side; x
  // = 20 and x = 380 lie in them.
  EXPECT_TRUE(Rgb(PixelAt(surface.get(), 20, 160), kBarColor.r, kBarColor.g, kBarColor.b));
  EXPECT_TRUE(Rgb(PixelAt(surface.get(), 380, 160), kBarColor.r, kBarColor.g, kBarColor.b));
  // The drawer works on this renderer, so it must go before the renderer is destroyed. The surface
  // is freed last, at the end of the scope.
  drawer.reset();
  SDL_DestroyRenderer(r);
}

}  // namespace
}  // namespace nr::sdl
