// Dial locks: the lock table against the handle catalogue, the dials and
// their wrap, the re-check rhythm, the selector condition, direct solves and
// every lock's opening sequence on its timeline.
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

#include "puzzles/DialLockTable.h"
#include "puzzles_fixture.h"

namespace nr {
namespace {

using testing::PuzzleScene;

// (printf-style: GCC 12's -Wrestrict misfires on "0" + std::string in Release)
std::string Two(int n) {
  char two[12];
  std::snprintf(two, sizeof two, "%02d", n);
  return two;
}
std::string Press(int lock, int dial) { return "PushButton_Ans" + std::to_string(lock) + "_" + std::to_string(dial); }
std::string CutIn(int lock) { return "CI_Ans" + Two(lock); }

// The locks as assets/CLUES.md gives them, written out here rather than read
// from the code's own table, so that a combination changed in
// puzzles/DialLocks.def without its clue fails.
struct Clue {
  int lock, dials, pictures;
  std::vector<int> combination;
  bool GameRecord::*selector;
};
const std::vector<Clue>& Clues() {
  static const std::vector<Clue> clues = {
      {1, 4, 10, {6, 3, 5, 8}, nullptr},
      {2, 4, 9, {4, 8, 2, 6}, nullptr},
      {4, 3, 10, {5, 0, 9}, &GameRecord::workType_F},
      {5, 3, 10, {9, 8, 5}, &GameRecord::workType_D},
      {6, 3, 10, {7, 4, 9}, &GameRecord::workType_B},
      {7, 4, 8, {4, 5, 7, 6}, nullptr},
      {8, 4, 8, {2, 4, 6, 5}, nullptr},
      {9, 4, 8, {7, 5, 3, 6}, nullptr},
      {10, 4, 10, {3, 1, 6, 9}, nullptr},
      {11, 4, 10, {9, 7, 4, 8}, nullptr},
      {12, 5, 10, {9, 4, 8, 6, 7}, nullptr},
      {13, 4, 10, {3, 1, 7, 1}, nullptr},
  };
  return clues;
}
const Clue& ClueOf(int lock) {
  for (const Clue& c : Clues())
    if (c.lock == lock) return c;
  throw std::out_of_range("no clue for lock " + std::to_string(lock));
}

// Presses every dial of the lock up to its clue's combination, dial 1 first.
void SetCombination(PuzzleScene& s, int lock) {
  const Clue& clue = ClueOf(lock);
  for (int d = 0; d < clue.dials; ++d) s.Press(Press(lock, d + 1), clue.combination[d]);
}

TEST(DialLockTable, HasEveryLockOfTheClueTableWithItsDialsAndPictures) {
  ASSERT_EQ(DialLockTable().size(), Clues().size());
  for (const Clue& clue : Clues()) {
    const DialLock* lock = FindDialLock(clue.lock);
    ASSERT_NE(lock, nullptr) << "Ans" << clue.lock;
    EXPECT_EQ(lock->dials, clue.dials) << "Ans" << clue.lock;
    EXPECT_EQ(lock->pictures, clue.pictures) << "Ans" << clue.lock;
    EXPECT_EQ(lock->selector, clue.selector) << "Ans" << clue.lock;
  }
}

TEST(DialLocks, EachOpensAtItsCluesCombinationAndNotOneDialShort) {
  for (const Clue& clue : Clues()) {
    PuzzleScene s;
    GameManager& gm = s.Load();
    if (clue.selector) gm.*(clue.selector) = true;
    const DialLock& lock = *FindDialLock(clue.lock);
    // Every dial at its value but the last one short of it: no re-check.
    for (int d = 0; d + 1 < clue.dials; ++d) s.Press(Press(clue.lock, d + 1), clue.combination[d]);
    const int last = clue.combination[clue.dials - 1];
    s.Press(Press(clue.lock, clue.dials), last == 0 ? clue.pictures - 1 : last - 1);
    s.stage.Advance(1);
    EXPECT_FALSE(gm.*(lock.solved)) << "Ans" << clue.lock;
    s.Press(Press(clue.lock, clue.dials));
    s.stage.Advance(0.5);
    EXPECT_TRUE(gm.*(lock.solved)) << "Ans" << clue.lock;
  }
}

TEST(DialLocks, EveryDialWrapsAfterItsLastPicture) {
  for (const DialLock& lock : DialLockTable()) {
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
  const Clue& clue = ClueOf(lock.number);
  if (clue.selector) gm.*(clue.selector) = true;
  gm.*(lock.hint) = true;
  s.Show(CutIn(lock.number), 0);
  SetCombination(s, lock.number);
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
                                           Timeline{10, 2.3}, Timeline{11, 1.3}, Timeline{12, 1.3}, Timeline{13, 1.8}),
                         [](const auto& info) { return "Ans" + Two(info.param.lock); });

TEST(DialLocks, ACombinationChangedWithinHalfASecondDoesNotSolve) {
  PuzzleScene s;
  GameManager& gm = s.Load();
  SetCombination(s, 1);  // 6-3-5-8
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
  SetCombination(s, 2);
  s.Press("PushButton_Ans2_1", 9);  // once round dial 1 (nine pictures): still 4-8-2-6
  EXPECT_EQ(s.stage.ScheduledCount("Ans02_Correct00"), 2);
  s.stage.Advance(0.5);
  EXPECT_TRUE(gm.flag_Ans02);
}

TEST(DialLocks, TheSelectorPanelsCountOnlyAtTheirPosition) {
  PuzzleScene s;
  GameManager& gm = s.Load();
  gm.workType_A = true;
  SetCombination(s, 4);              // 5-0-9, but the lock wants F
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
  SetCombination(byDials, 1);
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
  SetCombination(s, 4);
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
