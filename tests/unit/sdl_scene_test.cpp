// The SDL back-end on the real engine: a fixture scene drawn through the
// screenshot path, and taps made of presses and releases on its hit-test.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/Controllers.h"
#include "app/GameSetup.h"
#include "platform/Engine.h"
#include "platform/desktop_ads/DesktopAds.h"
#include "platform/posix/FileStorage.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Screenshot.h"
#include "tests/unit/process_tag.h"

namespace nr::sdl {
namespace {

namespace fs = std::filesystem;

// Loads real scenes into an Engine, changes or plays them, and checks the result through a PNG
// screenshot that is written and read back. The fixture class gives each test its own directory
// for the save and the image, and removes it afterwards. Fixture scenes have known colours at
// known points; the game scene is instead checked against its own element tree. Taps are tested by
// giving the tracker the engine's hit-test.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The pixel at a canvas point of a 1080x1920 image (origin at the centre, y up).
SDL_Color At(SDL_Surface* s, float cx, float cy) {
  const int x = static_cast<int>(cx + s->w / 2.0f), y = static_cast<int>(s->h / 2.0f - cy);
  Uint32 v;
  memcpy(&v, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
         s->format->BytesPerPixel);
  SDL_Color c{};
  SDL_GetRGB(v, s->format, &c.r, &c.g, &c.b);
  return c;
}
testing::AssertionResult Rgb(SDL_Color c, int r, int g, int b) {
  if (std::abs(c.r - r) <= 2 && std::abs(c.g - g) <= 2 && std::abs(c.b - b) <= 2) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "got " << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

class SdlScene : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("nr-sdl-" + nr::test::ProcessTag() + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::unique_ptr<Engine> Load(const std::string& assets, const std::string& scene) {
    EngineConfig c;
    c.assetDir = assets;
    c.saveDir = dir_.string();
    c.saveFileName = "save.json";
    c.controllers = [](std::string_view type, Stage& stage) { return CreateController(type, stage); };
    c.saveStorage = FileStorageIn(true);
    c.adProvider = [](AdsBehaviour b) { return MakeDesktopAds(b); };
    c.roomPanelElement = kRoomPanelElement;
    auto engine = std::make_unique<Engine>(std::move(c));
    std::string error;
    if (!engine->LoadScene(scene, &error)) {
      ADD_FAILURE() << scene << ": " << error;
      return nullptr;
    }
    return engine;
  }
  SurfacePtr Shoot(const Engine& engine) {
    const std::string file = (dir_ / "shot.png").string();
    std::string error;
    EXPECT_TRUE(RenderScreenshot(engine, file, &error)) << error;
    SurfacePtr s(IMG_Load(file.c_str()));
    EXPECT_TRUE(s) << IMG_GetError();
    return s;
  }
  fs::path dir_;
};

const std::string kFixtures = std::string(NR_TEST_DIR) + "/fixtures/sdl";

TEST_F(SdlScene, ScreenshotShowsShownElementsOnly) {
  auto engine = Load(kFixtures, "SdlFixture");
  ASSERT_TRUE(engine);
  auto shot = Shoot(*engine);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->w, 1080);
  EXPECT_EQ(shot->h, 1920);
  EXPECT_TRUE(Rgb(At(shot.get(), -300, 600), 255, 0, 0));
  // 0x20, 0x30, 0x40 is the backdrop, which must show where the element is hidden.
  EXPECT_TRUE(Rgb(At(shot.get(), 300, 600), 0x20, 0x30, 0x40)) << "hidden";
  EXPECT_TRUE(Rgb(At(shot.get(), -300, -100), 0x20, 0x30, 0x40)) << "child of a hidden parent";
  // An even mix with the backdrop: (255 + 32) / 2 = 143, (128 + 48) / 2 = 88 and (0 + 64) / 2 =
  // 32.
  EXPECT_TRUE(Rgb(At(shot.get(), 300, -100), (0xff + 0x20) / 2, (0x80 + 0x30) / 2, 0x40 / 2)) << "half alpha";
  // The title draws white pixels somewhere in its box and nowhere else.
  int white = 0;
  for (int y = 960 - 370; y < 960 - 230; ++y)
    for (int x = 90; x < 990; x += 2) {
      const SDL_Color c = At(shot.get(), x - 540.0f, 960.0f - y);
      white += c.r > 200 && c.g > 200 && c.b > 200;
    }
  EXPECT_GT(white, 100);
}

TEST_F(SdlScene, ShownStateChangesReachTheNextScreenshot) {
  auto engine = Load(kFixtures, "SdlFixture");
  ASSERT_TRUE(engine);
  // Only the parent is switched on; its child then appears as well, having been hidden just by the
  // parent.
  engine->SetElementShown(engine->FindElementByName("hiddenParent"), true);
  auto shot = Shoot(*engine);
  ASSERT_TRUE(shot);
  EXPECT_TRUE(Rgb(At(shot.get(), -300, -100), 255, 255, 0));
  EXPECT_TRUE(Rgb(At(shot.get(), -300, -170), 0, 0, 255));
}

// View 1A of the game, reached as a player does: past the opening demo in
// view 1B, then the Back button.
TEST_F(SdlScene, GameSceneView1AIsDrawn) {
  auto engine = Load(NR_ASSET_DIR, "GameScene");
  ASSERT_TRUE(engine);
  for (int i = 0; i < 60 * 11; ++i) engine->Frame();
  const auto back = engine->ElementsWithHandler("PushButton_Room01B_Back");
  ASSERT_FALSE(back.empty());
  const WorldRect b = engine->tree().WorldRectOf(back.front());
  ASSERT_EQ(engine->TapNow(b.cx, b.cy), back.front());
  for (int i = 0; i < 60; ++i) engine->Frame();
  ASSERT_TRUE(engine->tree().EffectivelyShown(engine->ElementAt("room01A", 0))) << "not in view 1A";
  auto shot = Shoot(*engine);
  ASSERT_TRUE(shot);
  // Not blank: more than one colour across the image.
  const SDL_Color first = At(shot.get(), 0, 0);
  int different = 0;
  for (int y = -900; y <= 900; y += 60)
    for (int x = -500; x <= 500; x += 60) {
      const SDL_Color c = At(shot.get(), x, y);
      different += c.r != first.r || c.g != first.g || c.b != first.b;
    }
  EXPECT_GT(different, 10);

  // An opaque, plainly filled element that nothing drawn later covers shows
  // its own colour at its centre. The source assets hold no built picture
  // files, so an element with a picture draws its greybox here: it counts
  // with the greybox's shape, colour and label.
  const ElementTree& tree = engine->tree();
  std::vector<int32_t> order;  // drawing order of what is shown
  std::function<void(int32_t)> walk = [&](int32_t id) {
    if (!tree.at(id).shown) return;
    order.push_back(id);
    for (int32_t c : tree.at(id).children) walk(c);
  };
  walk(ElementTree::kRoot);
  int checked = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    const Element& e = tree.at(order[i]);
    Shape shape = e.shape;
    Color color = e.color;
    bool labelled = !e.text.empty();
    if (e.picture >= 0) {
      const Picture& greybox = engine->pictures()[e.picture];
      shape = greybox.shape;
      color = greybox.color;
      labelled = labelled || !greybox.label.empty();
    }
    if ((shape != Shape::Rect && shape != Shape::Rounded) || color.a != 255 || labelled || e.outlineColor.a != 0 ||
        tree.EffectiveAlpha(order[i]) != 1 || e.w < 20 || e.h < 20)
      continue;
    const WorldRect r = tree.WorldRectOf(order[i]);
    if (!WorldRect{0, 0, 530, 950}.Contains(r.cx, r.cy)) continue;
    bool covered = false;
    for (size_t j = i + 1; j < order.size() && !covered; ++j)
      covered = tree.WorldRectOf(order[j]).Contains(r.cx, r.cy) &&
                (tree.at(order[j]).shape != Shape::None || tree.at(order[j]).picture >= 0);
    if (covered) continue;
    EXPECT_TRUE(Rgb(At(shot.get(), r.cx, r.cy), color.r, color.g, color.b)) << e.name;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace nr::sdl
