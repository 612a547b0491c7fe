// Controllers beside GameManager: a step list of their own (StepController),
// checked on load, and a controller kept alive across scene switches.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace nr::test {
namespace {

class Keeper : public StepController<Keeper> {
 public:
  explicit Keeper(Stage& stage) : StepController(stage) {}
#define NR_STEP(name) void name();
#include "engine_keeper_steps.def"
#undef NR_STEP
  enum class Step {
#define NR_STEP(name) name,
#include "engine_keeper_steps.def"
#undef NR_STEP
  };
  static constexpr StepRow<Keeper> kSteps[] = {
#define NR_STEP(name) {#name, &Keeper::name},
#include "engine_keeper_steps.def"
#undef NR_STEP
  };

  void Awake() override {
    ++awakes;
    stage_.KeepAcrossScenes(stage_.FindElementByName("SoundHub"));
  }
  void SceneLoaded() override { ++sceneLoads; }

  int awakes = 0, sceneLoads = 0, hubTaps = 0, laters = 0;
};

void Keeper::PushButton_Hub() {
  ++hubTaps;
  Schedule(Step::Later, 0.5);
}
void Keeper::PushButton_Next() { stage_.SwitchScene("KeepNext"); }
void Keeper::Later() { ++laters; }

std::unique_ptr<Controller> Make(std::string_view type, Stage& stage) {
  if (type == "Keeper") return std::make_unique<Keeper>(stage);
  return MakeController(type, stage);
}

class KeptControllers : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineConfig c = FixtureConfig(&audio, &services);
    c.controllers = Make;
    c.sceneFilesIn = [this](std::string_view scene) {
      asked = scene;
      return filesIn;
    };
    engine = std::make_unique<Engine>(std::move(c));
    std::string error;
    ASSERT_TRUE(engine->LoadScene("KeepScene", &error)) << error;
    keeper = dynamic_cast<Keeper*>(engine->FindControllerByType("Keeper"));
    ASSERT_TRUE(keeper);
  }
  // Taps the element of that name where a finger would.
  int32_t TapNamed(const char* name) {
    WorldRect r = engine->tree().WorldRectOf(engine->FindElementByName(name).id);
    return engine->TapNow(r.cx, r.cy);
  }
  void Wait(double seconds) {
    for (int f = 0; f < seconds * Engine::kFramesPerSecond; ++f) engine->Frame();
  }

  FakeAudio audio;
  FakeServices services;
  std::unique_ptr<Engine> engine;
  Keeper* keeper = nullptr;
  bool filesIn = true;  // whether the front-end has the files of a scene to switch to
  std::string asked;
};

TEST_F(KeptControllers, StepsFromTheirOwnListAreWiredAndScheduled) {
  EXPECT_GE(TapNamed("SoundHub"), 0);
  EXPECT_EQ(keeper->hubTaps, 1);
  Wait(0.5);
  EXPECT_EQ(keeper->laters, 1);
}

TEST_F(KeptControllers, AKeptElementAndItsControllerOutliveTheSwitch) {
  TapNamed("Next");
  ASSERT_EQ(engine->SceneName(), "KeepNext");
  // The same controller, not woken again; the new scene's own copy gave way.
  EXPECT_EQ(engine->FindControllerByType("Keeper"), keeper);
  EXPECT_EQ(keeper->awakes, 1);
  EXPECT_EQ(keeper->sceneLoads, 1);
  // The kept element is where it was and answers taps with the kept steps.
  ElementRef hub = engine->FindElementByName("SoundHub");
  EXPECT_FLOAT_EQ(engine->tree().WorldRectOf(hub.id).cy, 800);
  EXPECT_GE(TapNamed("SoundHub"), 0);
  EXPECT_EQ(keeper->hubTaps, 1);
  Wait(0.5);
  EXPECT_EQ(keeper->laters, 1);
  // And it keeps going: back and forth.
  TapNamed("Plain");
  ASSERT_EQ(engine->SceneName(), "EngineScene");
  EXPECT_EQ(engine->FindControllerByType("Keeper"), keeper);
  EXPECT_EQ(keeper->sceneLoads, 2);
}

// A front-end whose files arrive late (the browser's) holds a switch: the
// scene that asked runs on until the files are in, then the switch happens.
TEST_F(KeptControllers, ASwitchWaitsForTheFilesOfItsScene) {
  filesIn = false;
  TapNamed("Next");
  Wait(1);
  EXPECT_EQ(engine->SceneName(), "KeepScene");
  EXPECT_EQ(asked, "KeepNext");
  EXPECT_GE(TapNamed("SoundHub"), 0);  // still played meanwhile
  EXPECT_EQ(keeper->hubTaps, 1);
  filesIn = true;
  Wait(0.1);
  EXPECT_EQ(engine->SceneName(), "KeepNext");
}

}  // namespace
}  // namespace nr::test
