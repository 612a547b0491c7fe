// Dial locks: the lock table against the handle catalogue, the dials and
// their wrap, the re-check rhythm, the selector condition, direct solves and
// every lock's opening sequence on its timeline.
#include <gtest/gtest.h>

#include "puzzles/DialLocks.h"
#include "puzzles_fixture.h"

namespace nr {
namespace {

using testing::PuzzleScene;

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
std::string Press(int lock, int dial) { return "PushButton_Ans" + std::to_string(lock) + "_" + std::to_string(dial); }
std::string CutIn(int lock) { return "CI_Ans" + Two(lock); }

// Presses every dial of the lock up to its combination, dial 1 first.
void SetCombination(PuzzleScene& s, const DialLock& lock) {
  for (int d = 0; d < lock.dials; ++d) s.Press(Press(lock.number, d + 1), lock.combination[d]);
}

TEST(DialLockTable, AgreesWithTheDialArraysOfTheHandleCatalogue) {
  struct Declared {
    int number, dials, pictures;
  };
  const std::vector<Declared> declared = {
#define NR_GROUP(name, highest)
#define NR_DIAL(nn, dials, pictures) {1##nn - 100, dials, pictures},
#include "core/GameGroups.def"
#undef NR_GROUP
#undef NR_DIAL
  };
  ASSERT_EQ(DialLocks().size(), declared.size());
  for (size_t i = 0; i < declared.size(); ++i) {
    const DialLock& lock = DialLocks()[i];
    EXPECT_EQ(lock.number, declared[i].number);
    EXPECT_EQ(lock.dials, declared[i].dials) << "Ans" << lock.number;
    EXPECT_EQ(lock.pictures, declared[i].pictures) << "Ans" << lock.number;
    for (int d = 0; d < lock.dials; ++d) EXPECT_LT(lock.combination[d], lock.pictures) << "Ans" << lock.number;
  }
}

TEST(DialLocks, EveryDialWrapsAfterItsLastPicture) {
  for (const DialLock& lock : DialLocks()) {
    PuzzleScene s;
    s.Load();
    const std::string dials = "Ans" + Two(lock.number) + "button_0";
    for (int d = 1; d <= lock.dials; ++d) {
      const int element = s.stage.Id(dials, d - 1);
      s.Press(Press(lock.number, d), lock.pictures - 1);
      EXPECT_EQ(s.stage.pictureOf[element], lock.pictures - 1) << dials << "[" << d - 1 << "]";
      s.Press(Press(lock.number, d));
      EXPECT_EQ(s.stage.pictureOf[element], 0) << dials << "[" << d - 1 << "]";
    }
    // Each press clicks once.
    EXPECT_EQ(static_cast<int>(std::count(s.stage.sounds.begin(), s.stage.sounds.end(), "SE_UI[11]")),
              lock.dials * lock.pictures);
  }
}

// Per lock: when the cut-in closes after the last press (pattern A 3.8 s,
// B 1.3 s, C 2.3 s, D 1.8 s).
struct Timeline {
  int lock;
  double closes;
};
void PrintTo(const Timeline& t, std::ostream* os) { *os << "closes at " << t.closes << " s"; }
class LockTimeline : public ::testing::TestWithParam<Timeline> {};

// The lock open with its hint context, its dials set to the combination by
// presses (the last press at t = 0).
GameManager& SolveByPresses(PuzzleScene& s, const DialLock& lock) {
  GameManager& gm = s.Load();
  if (lock.selector) gm.*(lock.selector) = true;
  gm.*(lock.hint) = true;
  s.Show(CutIn(lock.number), 0);
  SetCombination(s, lock);
  s.stage.ClearRecords();
  return gm;
}

TEST_P(LockTimeline, TheRecheckSolvesAtHalfASecondAndTheSaveFollowsAt1_4) {
  const DialLock& lock = *FindDialLock(GetParam().lock);
  PuzzleScene s;
  GameManager& gm = SolveByPresses(s, lock);
  s.stage.Advance(0.49);
  EXPECT_FALSE(gm.*(lock.solved));
  EXPECT_FALSE(s.stage.Played("SE_UI[6]"));
  s.stage.Advance(0.02);
  EXPECT_TRUE(gm.*(lock.solved));
  EXPECT_FALSE(gm.*(lock.hint));
  EXPECT_EQ(std::count(s.stage.sounds.begin(), s.stage.sounds.end(), "SE_UI[6]"), 1);
  s.stage.Advance(0.78);  // 1.29 s: the opening has not begun
  EXPECT_EQ(s.stage.ScheduledCount("ExitSave01"), 0);
  s.stage.Advance(0.1);  // 1.39 s
  EXPECT_EQ(s.stage.ScheduledCount("ExitSave01"), 1);
  EXPECT_EQ(s.stage.writes, 0);
  s.stage.Advance(0.02);
  EXPECT_EQ(s.stage.writes, 1);
  s.stage.Advance(5);
  EXPECT_EQ(s.stage.writes, 1);
}

TEST_P(LockTimeline, TheCutInClosesWhenItsPatternSays) {
  const Timeline t = GetParam();
  PuzzleScene s;
  SolveByPresses(s, *FindDialLock(t.lock));
  s.stage.Advance(t.closes - 0.02);
  EXPECT_TRUE(s.Shown(CutIn(t.lock), 0));
  s.stage.Advance(0.04);
  EXPECT_FALSE(s.Shown(CutIn(t.lock), 0));
}

INSTANTIATE_TEST_SUITE_P(AllLocks, LockTimeline,
                         ::testing::Values(Timeline{1, 3.8}, Timeline{2, 3.8}, Timeline{4, 1.8}, Timeline{5, 1.8},
                                           Timeline{6, 1.8}, Timeline{7, 1.3}, Timeline{8, 1.3}, Timeline{9, 1.3},
                                           Timeline{10, 2.3}, Timeline{11, 1.3}, Timeline{12, 1.3},
                                           Timeline{13, 1.8}),
                         [](const auto& info) { return "Ans" + Two(info.param.lock); });

TEST(DialLocks, ACombinationChangedWithinHalfASecondDoesNotSolve) {
  PuzzleScene s;
  GameManager& gm = s.Load();
  SetCombination(s, *FindDialLock(1));  // 6-3-5-8
  s.stage.Advance(0.3);
  s.Press("PushButton_Ans1_4");  // 6-3-5-9
  s.stage.ClearRecords();
  s.stage.Advance(1);
  EXPECT_FALSE(gm.flag_Ans01);
  EXPECT_TRUE(s.stage.sounds.empty());
  // Back at 8 (9 -> 0 -> ... -> 8): a new re-check solves it.
  s.Press("PushButton_Ans1_4", 9);
  s.stage.Advance(0.5);
  EXPECT_TRUE(gm.flag_Ans01);
}

TEST(DialLocks, EveryPressAtTheCombinationSchedulesItsOwnRecheck) {
  PuzzleScene s;
  GameManager& gm = s.Load();
  SetCombination(s, *FindDialLock(2));
  s.Press("PushButton_Ans2_1", 9);  // once round dial 1 (nine pictures): still 4-8-2-6
  EXPECT_EQ(s.stage.ScheduledCount("Ans02_Correct00"), 2);
  s.stage.Advance(0.5);
  EXPECT_TRUE(gm.flag_Ans02);
}

TEST(DialLocks, TheSelectorPanelsCountOnlyAtTheirPosition) {
  PuzzleScene s;
  GameManager& gm = s.Load();
  const DialLock& lock = *FindDialLock(4);  // 5-0-9 at F
  gm.workType_A = true;
  SetCombination(s, lock);
  s.Press("PushButton_Ans4_2", 10);  // round the middle dial: 5-0-9 again
  EXPECT_EQ(s.stage.ScheduledCount("Ans04_Correct00"), 0);

  // At F the press that completes the combination schedules the re-check ...
  gm.workType_A = false;
  gm.workType_F = true;
  s.Press("PushButton_Ans4_3", 10);
  EXPECT_EQ(s.stage.ScheduledCount("Ans04_Correct00"), 1);
  // ... which finds the selector moved away and does nothing.
  gm.workType_F = false;
  gm.workType_A = true;
  s.stage.Advance(0.5);
  EXPECT_FALSE(gm.flag_Ans04);
  EXPECT_FALSE(s.stage.Played("SE_UI[6]"));
}

TEST(DialLocks, DirectSolveOpensWhateverTheDialsShow) {
  PuzzleScene s;
  GameManager& gm = s.Load();
  s.Press("PushButton_Ans5_1", 3);
  s.Press("PushButton_Ans05_Correct");
  EXPECT_TRUE(gm.flag_Ans05);
  EXPECT_TRUE(s.stage.Played("SE_UI[6]"));
  s.stage.Advance(1.79);
  EXPECT_FALSE(s.Shown("moveButtonRoom04", 5));
  s.stage.Advance(0.02);
  EXPECT_TRUE(s.Shown("moveButtonRoom04", 5));
  EXPECT_TRUE(s.Shown("room04A", 4));
  EXPECT_FALSE(s.Shown("room04A", 3));
}

TEST(DialLocks, TheDoorsOfRoom1AShowTheirWayAtTheRecheckButAfterADirectSolveOnlyWhenOpen) {
  PuzzleScene byDials;
  byDials.Load();
  SetCombination(byDials, *FindDialLock(1));
  byDials.stage.Advance(0.5);
  EXPECT_TRUE(byDials.Shown("moveButtonRoom01", 1));
  EXPECT_FALSE(byDials.Shown("room01A", 4));

  PuzzleScene direct;
  direct.Load();
  direct.Press("PushButton_Ans01_Correct");
  EXPECT_FALSE(direct.Shown("room01A", 4));
  EXPECT_FALSE(direct.Shown("moveButtonRoom01", 1));
  direct.stage.Advance(0.8 + 2.49);
  EXPECT_FALSE(direct.Shown("moveButtonRoom01", 1));
  direct.stage.Advance(0.02);
  EXPECT_TRUE(direct.Shown("moveButtonRoom01", 1));
  EXPECT_TRUE(direct.stage.Played("SE_UI[7]"));
}

TEST(DialLocks, TheOfficeDoorAlsoOpensTheCafeAndTheShopAfterItsSave) {
  PuzzleScene s;
  GameManager& gm = s.Load();
  gm.workType_F = true;
  SetCombination(s, *FindDialLock(4));
  s.stage.Advance(1.41);
  EXPECT_EQ(s.stage.writes, 1);
  EXPECT_FALSE(gm.flag_CafeOpen);
  s.stage.Advance(0.85);  // 2.26 s
  EXPECT_FALSE(gm.flag_CafeOpen);
  s.stage.Advance(0.05);  // step 03 at 2.3 s
  EXPECT_TRUE(gm.flag_CafeOpen);
  EXPECT_TRUE(gm.flag_ShopOpen);
  EXPECT_TRUE(s.Shown("moveButtonRoom03", 5));
  EXPECT_TRUE(s.Shown("moveButtonRoom08", 5));
  EXPECT_TRUE(s.Shown("moveButtonRoom09", 5));
  EXPECT_FALSE(s.Shown("room08A", 2));
  EXPECT_FALSE(s.Shown("room09A", 2));
}

TEST(DialLocks, TheHarbourDoorSendsTheCharacterBackToRest) {
  PuzzleScene s;
  s.Load();
  s.Press("PushButton_Ans13_Correct");
  s.stage.Advance(1.31);  // step 02
  EXPECT_TRUE(s.Shown("room07C", 7));
  EXPECT_FALSE(s.Shown("room07C", 6));
  s.stage.Advance(0.5);  // step 03
  EXPECT_FALSE(s.Shown("room07C", 7));
  EXPECT_TRUE(s.Shown("room07C", 9));
  EXPECT_TRUE(s.Shown("room07B", 6));
  EXPECT_FALSE(s.Shown("room07B", 0));
  EXPECT_TRUE(s.stage.Played("SE_BG[77]"));
  EXPECT_TRUE(s.stage.Played("SE_BG[76]"));
}

TEST(DialLocks, ThePressOfADialTheLockDoesNotHaveChangesNothing) {
  PuzzleScene s;
  GameManager& gm = s.Load();
  gm.ChangeAns04ButtonNO(3);
  gm.ChangeAns04ButtonNO(-1);
  EXPECT_TRUE(s.stage.pictureOf.empty());
}

}  // namespace
}  // namespace nr
