// The exit's grading and its ending: one grade flag per grading, the verdict
// of that grade, and exactly one ending scene requested by the final step.
#include <gtest/gtest.h>

#include "game_fake_stage.h"

namespace nr {
namespace {

using testing::FakeScene;

struct GradeCase {
  const char* name;
  bool sale, fish, jobs, deco;
  bool GameRecord::*grade;
  int verdict;
  const char* ending;
};

const GradeCase kCases[] = {
    {"Nothing", false, false, false, false, &GameRecord::assariEscape, 1, "End1Scene"},
    {"OnlyAntiques", false, false, false, true, &GameRecord::sukkiriEscape, 2, "End2Scene"},
    {"OnlyFish", false, true, false, false, &GameRecord::sukkiriEscape, 2, "End2Scene"},
    {"TwoOfFour", true, false, true, false, &GameRecord::sukkiriEscape, 2, "End2Scene"},
    {"ThreeOfFour", true, true, true, false, &GameRecord::sukkiriEscape, 2, "End2Scene"},
    {"AllFour", true, true, true, true, &GameRecord::kireisappariEscape, 3, "End3Scene"},
};

constexpr bool GameRecord::*kGrades[] = {&GameRecord::assariEscape, &GameRecord::sukkiriEscape,
                                         &GameRecord::kireisappariEscape};

class Grading : public ::testing::TestWithParam<GradeCase> {};

TEST_P(Grading, SetsOneGradeShowsItsVerdictAndEndsInItsScene) {
  const GradeCase& c = GetParam();
  FakeScene scene;
  GameManager& gm = scene.Load();
  gm.flag_SaleComp = c.sale;
  gm.flag_SoulFishComp = c.fish;
  gm.jobStatusComp = c.jobs;
  gm.DecoComp = c.deco;
  // all five ticket pieces do not count
  for (auto piece : kTicketFlags) gm.*piece = true;
  scene.stage.ClearRecords();

  scene.stage.Run("CI_Result01");
  for (auto grade : kGrades) EXPECT_EQ(gm.*grade, grade == c.grade);
  EXPECT_TRUE(scene.stage.Played("SE_UI[9]"));
  EXPECT_TRUE(scene.stage.Shown("CI_Talk_Tamtam", 0));
  for (int v = 1; v <= 3; ++v) EXPECT_EQ(scene.stage.Shown("CI_Talk_Tamtam", v), v == c.verdict);

  scene.stage.Run("EscapeEventEnd01");
  EXPECT_EQ(scene.stage.switches, std::vector<std::string>{c.ending});
}

INSTANTIATE_TEST_SUITE_P(Completions, Grading, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A play-through resumed after an earlier verdict: the new grade replaces
// the old one, and the exit ends in one scene.
TEST(Grading, AgainAfterAResumeKeepsOnlyTheNewGrade) {
  FakeScene scene;
  GameManager& gm = scene.Load();
  gm.assariEscape = true;
  gm.DecoComp = true;
  scene.stage.Run("CI_Result01");
  EXPECT_FALSE(gm.assariEscape);
  EXPECT_TRUE(gm.sukkiriEscape);
  EXPECT_FALSE(gm.kireisappariEscape);
  scene.stage.Run("EscapeEventEnd01");
  EXPECT_EQ(scene.stage.switches, std::vector<std::string>{"End2Scene"});
}

TEST(ExitEnding, WithoutAGradeLoadsNoScene) {
  FakeScene scene;
  scene.Load();
  scene.stage.Run("EscapeEventEnd01");
  EXPECT_TRUE(scene.stage.switches.empty());
}

// A record that already holds several grades (saved by an older build)
// still asks for one ending: the highest.
TEST(ExitEnding, WithSeveralGradesLoadsOneScene) {
  FakeScene scene;
  GameManager& gm = scene.Load();
  gm.assariEscape = gm.sukkiriEscape = true;
  scene.stage.Run("EscapeEventEnd01");
  EXPECT_EQ(scene.stage.switches, std::vector<std::string>{"End2Scene"});
}

// The final button: the ending comes 5 s later, not before.
TEST(ExitEnding, FollowsTheFinalButtonAfterFiveSeconds) {
  FakeScene scene;
  GameManager& gm = scene.Load();
  gm.kireisappariEscape = true;
  scene.stage.Run("PushButton_ExitEventEnd");
  scene.stage.Advance(4.9);
  EXPECT_TRUE(scene.stage.switches.empty());
  scene.stage.Advance(0.1);
  EXPECT_EQ(scene.stage.switches, std::vector<std::string>{"End3Scene"});
}

}  // namespace
}  // namespace nr
