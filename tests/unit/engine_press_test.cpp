// A finger on a button: pressed from touch-down, acting on release over the
// same element, cancelled by sliding off it or by the button going away; and
// the canvas height that follows a tall phone.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/unit/engine_fixture.h"

namespace nr::test {
namespace {

class EnginePress : public ::testing::Test {
 protected:
  void SetUp() override {
    Trace().clear();
    engine = std::make_unique<Engine>(FixtureConfig(&audio, &services));
    std::string error;
    ASSERT_TRUE(engine->LoadScene("EngineScene", &error)) << error;
    button = engine->FindElementByName("button").id;
    ASSERT_EQ(engine->HitTest(0, -600), button);
    Trace().clear();
  }
  int Taps() {
    engine->Frame();
    return static_cast<int>(std::count(Trace().begin(), Trace().end(), "PushButton_Under"));
  }
  FakeAudio audio;
  FakeServices services;
  std::unique_ptr<Engine> engine;
  int32_t button = -1;
};

TEST_F(EnginePress, DownShowsPressedAndUpOverTheSameElementActs) {
  engine->TakeVisibleChange();
  engine->PointerDown(1, 0, -600);
  EXPECT_EQ(engine->PressedElement(), button);
  EXPECT_TRUE(engine->TakeVisibleChange()) << "the pressed look must be drawn";
  EXPECT_EQ(Taps(), 0) << "a press alone does nothing";
  engine->PointerMove(1, 60, -580);  // moving on the button keeps the press
  engine->PointerUp(1, 60, -580);
  EXPECT_EQ(engine->PressedElement(), -1);
  EXPECT_FALSE(engine->tree().at(button).pressed);
  EXPECT_EQ(Taps(), 1);
}

TEST_F(EnginePress, EveryOtherEndOfAPressCancelsIt) {
  struct Case {
    const char* what;
    std::function<void(Engine&, int32_t)> between;  // after the down, before the up on the button
  };
  const Case cases[] = {
      {"slid off onto another button and back",
       [](Engine& e, int32_t) {
         e.PointerMove(1, 400, -600);
         e.PointerMove(1, 0, -600);
       }},
      {"slid off onto nothing", [](Engine& e, int32_t) { e.PointerMove(1, 0, 0); }},
      {"hidden before the release, then shown again",
       [](Engine& e, int32_t b) {
         e.SetElementShown(ElementRef{b}, false);
         e.Frame();
         e.SetElementShown(ElementRef{b}, true);
       }},
      {"cancelled (the window lost focus)", [](Engine& e, int32_t) { e.PointerCancel(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine->PointerDown(1, 0, -600);
    c.between(*engine, button);
    EXPECT_EQ(engine->PressedElement(), -1);
    EXPECT_FALSE(engine->tree().at(button).pressed);
    engine->PointerUp(1, 0, -600);
    EXPECT_EQ(Taps(), 0);
  }
  // Released off the canvas, and a second finger while one is held.
  engine->PointerDown(1, 0, -600);
  engine->PointerDrop(1);
  engine->PointerUp(1, 0, -600);
  EXPECT_EQ(Taps(), 0) << "dropped";
  engine->PointerDown(7, 0, -600);
  engine->PointerDown(8, 400, -600);
  engine->PointerUp(8, 400, -600);
  engine->PointerUp(7, 0, -600);
  EXPECT_EQ(Taps(), 1);
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "StepA"), 0) << "the second finger is ignored";
}

TEST_F(EnginePress, APressOnWhatTakesNoTapsShowsNothingAndTapsNothing) {
  engine->PointerDown(1, 0, 0);
  EXPECT_EQ(engine->PressedElement(), -1);
  engine->PointerUp(1, 0, 0);
  engine->Frame();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Update"}));
}

TEST(EngineCanvasHeight, TheBarsFollowTheEdgesAndTheRoomViewKeepsItsSize) {
  FakeAudio audio;
  FakeServices services;
  Engine engine(FixtureConfig(&audio, &services));
  engine.SetCanvasHeight(2337);  // a 390 x 844 phone, asked for before any scene
  std::string error;
  ASSERT_TRUE(engine.LoadScene("TallScene", &error)) << error;
  ASSERT_FLOAT_EQ(engine.canvasH(), 2337);
  const ElementTree& t = engine.tree();
  auto rect = [&](const char* name) { return t.WorldRectOf(engine.FindElementByName(name).id); };
  const float half = (2337 - 1920) / 2.0f;
  EXPECT_FLOAT_EQ(rect("topBar").cy, 860 + half);
  EXPECT_FLOAT_EQ(rect("topButton").cy, 860 + half) << "children ride with their anchored parent";
  EXPECT_FLOAT_EQ(rect("bottomBar").cy, -860 - half);
  EXPECT_FLOAT_EQ(rect("backdrop").halfH, 2337 / 2.0f) << "spans the taller canvas";
  EXPECT_FLOAT_EQ(rect("backdrop").cy, 0);
  const WorldRect view = rect("roomView");
  EXPECT_FLOAT_EQ(view.cy, 60);
  EXPECT_FLOAT_EQ(view.halfW, view.halfH) << "never stretched";
  const WorldRect low = rect("lowStrip");
  EXPECT_FLOAT_EQ(low.cy + low.halfH, -840) << "its inner edge stays";
  EXPECT_FLOAT_EQ(low.cy - low.halfH, -2337 / 2.0f) << "its outer edge follows the canvas";
  EXPECT_FLOAT_EQ(rect("skyPicture").halfH, 60) << "a picture is not stretched";
  // Taps follow: the button where it is drawn now, nothing where it was.
  const int32_t topButton = engine.FindElementByName("topButton").id;
  EXPECT_EQ(engine.HitTest(300, 860 + half), topButton);
  EXPECT_NE(engine.HitTest(300, 860 - 70), topButton);

  // The range, and back to the scene's own height.
  for (auto [asked, got] : {std::pair{3000.0f, 2520.0f}, {1000.0f, 1920.0f}, {0.0f, 1920.0f}, {2100.0f, 2100.0f}}) {
    engine.SetCanvasHeight(asked);
    EXPECT_FLOAT_EQ(engine.canvasH(), got) << asked;
    EXPECT_FLOAT_EQ(rect("topBar").cy, 860 + (got - 1920) / 2) << asked;
  }
  // Kept across a scene switch.
  engine.SetCanvasHeight(2337);
  EXPECT_EQ(engine.TapNow(300, 860 + half), topButton);
  engine.Frame();
  ASSERT_EQ(engine.SceneName(), "EngineScene");
  EXPECT_FLOAT_EQ(engine.canvasH(), 2337);
  EXPECT_FLOAT_EQ(engine.tree().WorldRectOf(engine.FindElementByName("panelRooms").id).halfH, 2337 / 2.0f);
}

TEST(EngineCanvasHeight, AnUnknownAnchorIsRefused) {
  // (the loader's message names the file, the element and the values it takes)
  FakeAudio audio;
  FakeServices services;
  EngineConfig c = FixtureConfig(&audio, &services);
  Engine engine(std::move(c));
  std::string error;
  ASSERT_FALSE(engine.LoadScene("BadAnchorScene", &error));
  EXPECT_NE(error.find("\"sideways\" is not one of top, bottom"), std::string::npos) << error;
}

}  // namespace
}  // namespace nr::test
