// The work panels on the real engine and the real game scene: the work in
// progress of job 1 shows its three seconds, and a letter of job 2 slides in
// each time it is shown again (their clips play whenever they are shown).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game_engine_fixture.h"

namespace nr {
namespace {

struct WorkPanels : SaveDirFixture {
  GameManager* gm = nullptr;

  WorkPanels() : SaveDirFixture("nr-work-panels-") {}
  void SetUp() override {
    SaveDirFixture::SetUp();
    std::string error;
    engine = LoadGameScene(dir, &error);
    ASSERT_TRUE(error.empty()) << error;
    gm = GameManagerOf(*engine);
    ASSERT_TRUE(gm);
  }
  float Scale(std::string_view name) { return engine->tree().at(engine->FindElementByName(name).id).scale; }
  float X(std::string_view name) { return engine->tree().at(engine->FindElementByName(name).id).x; }
  void Seconds(double s) { RunSeconds(*engine, s); }
};

TEST_F(WorkPanels, TheWorkOfJob1FillsItsBarOverThreeSeconds) {
  gm->EnergyScore = 10;
  gm->PushButton_Work1_toWork01();
  Seconds(0.1);
  const float early = Scale("CI_work01_bar");
  Seconds(1.4);
  const float half = Scale("CI_work01_bar");
  EXPECT_LT(early, 0.1f);
  EXPECT_NEAR(half, 0.5f, 0.05f);
  Seconds(1.5);
  // the work is over: hidden, and the next one fills from empty again
  EXPECT_FALSE(engine->tree().EffectivelyShown(engine->FindElementByName("job1_working").id));
  gm->PushButton_Work1_toWork01();
  Seconds(0.1);
  EXPECT_LT(Scale("CI_work01_bar"), 0.1f);
}

TEST_F(WorkPanels, ALetterSlidesOutWhenSentAndTheNextSlidesIn) {
  gm->flag_Work01 = true;
  gm->EnergyScore = 10;
  gm->Work2Start01();
  Seconds(0.5);
  EXPECT_FLOAT_EQ(X("job2_letter"), 0);
  gm->PushButton_Work1_toWork02();
  Seconds(0.45);
  EXPECT_GT(X("job2_letter"), 500);
  Seconds(0.65);  // shown again at 1.0 s: from the left
  EXPECT_LT(X("job2_letter"), -100);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(X("job2_letter"), 0);
  EXPECT_TRUE(gm->Work2_PushON);
}

}  // namespace
}  // namespace nr
