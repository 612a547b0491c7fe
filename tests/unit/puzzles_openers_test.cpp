// Openers and question views: the common close, the vent of room 1B, the
// lockers of room 1A and the tablet of room 9B.
#include <gtest/gtest.h>

#include "puzzles_fixture.h"

namespace nr {
namespace {

using testing::PuzzleScene;

// The cut-ins and hints are set by hand, so the close is tested apart from the openers that
// normally lead to it.
TEST(CloseAnsCI, ClosesEveryPuzzleCutInAndClearsOnlyThePuzzleHints) {
  PuzzleScene s;
  GameManager& gm = s.Load();
  for (const char* g : {"CI_Ans01", "CI_Ans03", "CI_Ans10", "CI_Ans13", "CI_Que07", "CI_Que11", "CI_Use04"})
    s.Show(g, 0);
  // Index 0 is the cut-in itself; index 5 is a panel inside it, which the close must not touch.
  s.Show("CI_Ans10", 5);
  s.Show("CI_Ans03", 5);
  // The first line's hints must go and the second's must stay. Both hold item hints, so the close
  // picks them one by one, not by family: Hint_Use03 goes, Hint_Use05 stays.
  gm.Hint_Ans04 = gm.Hint_Ans13 = gm.Hint_Item01_2 = gm.Hint_Use03 = gm.Hint_Item04 = true;
  gm.Hint_Item02 = gm.Hint_Use05 = gm.Hint_Ticket01 = true;

  s.Press("PushButton_Close_AnsCI");
  EXPECT_TRUE(s.stage.Played("SE_UI[3]"));
  for (const char* g : {"CI_Ans01", "CI_Ans03", "CI_Ans10", "CI_Ans13", "CI_Que07", "CI_Que11", "CI_Use04"})
    EXPECT_FALSE(s.Shown(g, 0)) << g;
  // Inner panels stay as they are and show again with their cut-in.
  EXPECT_TRUE(s.Shown("CI_Ans10", 5));
  EXPECT_TRUE(s.Shown("CI_Ans03", 5));
  EXPECT_FALSE(gm.Hint_Ans04 || gm.Hint_Ans13 || gm.Hint_Item01_2 || gm.Hint_Use03 || gm.Hint_Item04);
  EXPECT_TRUE(gm.Hint_Item02 && gm.Hint_Use05 && gm.Hint_Ticket01);
  // The view is 1A here; the character's return is scheduled in view 7B, as the next test shows.
  EXPECT_EQ(s.stage.ScheduledCount("R7B_OrvellaLanding01"), 0);
}

TEST(CloseAnsCI, InView7BSendsTheRoomsCharacterBackWhicheverCutInClosed) {
  PuzzleScene s;
  GameManager& gm = s.Load();
  // The room flag alone decides. The cut-in shown below is a question view of another room, and
  // the character is still sent back.
  gm.inRoom07B = true;
  s.Show("room07C", 6);
  s.Show("CI_Que08", 0);
  s.Press("PushButton_Close_AnsCI");
  EXPECT_FALSE(s.Shown("room07C", 6));
  EXPECT_TRUE(s.Shown("room07C", 7));
  // ASSERT, since back() on an empty list is undefined.
  ASSERT_EQ(s.stage.ScheduledCount("R7B_OrvellaLanding01"), 1);
  EXPECT_EQ(s.stage.scheduled.back().second, 0.5);
}

// Walks one vent through its three states in turn: out of reach, locked within reach, and open.
// Each state builds on the flags set before it.
TEST(Vent, RefusesWithoutTheChairOpensItsLockAndIsAWayOnceOpen) {
  PuzzleScene s;
  GameManager& gm = s.Load();
  // Load leaves the game in view 1A, so the view is set by hand.
  gm.RoomNo = ROOM01B;
  s.Press("PushButton_Room01B_Ans10");
  EXPECT_EQ(s.stage.sounds, std::vector<std::string>{"SE_UI[5]"});
  EXPECT_FALSE(s.Shown("CI_Ans10", 0));

  gm.Chair_inRoom1B_ON = true;
  s.stage.ClearRecords();
  s.Press("PushButton_Room01B_Ans10");
  EXPECT_EQ(s.stage.sounds, std::vector<std::string>{"SE_UI[1]"});
  EXPECT_TRUE(s.Shown("CI_Ans10", 0));
  // Still locked: the press opens the close-up and schedules no move.
  EXPECT_TRUE(s.stage.scheduled.empty());
  // The dial panel opens from the close-up, with the lock's hint context.
  s.Press("PushButton_Ans10Input");
  EXPECT_TRUE(s.Shown("CI_Ans10", 5));
  EXPECT_TRUE(gm.Hint_Ans10);
  s.Press("PushButton_Ans10InputClose");
  EXPECT_FALSE(s.Shown("CI_Ans10", 5));
  EXPECT_FALSE(gm.Hint_Ans10);

  // Set directly, which skips the lock's opening sequence and its timeline.
  gm.flag_Ans10 = true;
  // Its way belongs to view 1B: reached from any other view it does nothing.
  gm.RoomNo = ROOM01A;
  // Drops the sounds of the steps before, so that an empty list proves the press did nothing.
  s.stage.ClearRecords();
  s.Press("PushButton_Room01B_Ans10");
  EXPECT_TRUE(s.stage.sounds.empty());
  EXPECT_TRUE(s.stage.scheduled.empty());
  gm.RoomNo = ROOM01B;
  s.Press("PushButton_Room01B_Ans10");
  EXPECT_EQ(s.stage.sounds, std::vector<std::string>{"SE_UI[0]"});
  // The open vent has no move of its own: it schedules the step of the room's left button, 0.1 s
  // later.
  ASSERT_EQ(s.stage.scheduled.size(), 1u);
  EXPECT_EQ(s.stage.scheduled[0], (std::pair<std::string, double>{"PushButton_Room01B_Left", 0.1}));
}

TEST(Lockers, EachOpenerShowsItsViewAlone) {
  PuzzleScene s;
  // With lock 8 already solved in the save, its locker opens on the view and not on the lock's
  // cut-in.
  s.Load({"flag_Ans08"});
  s.Press("PushButton_Room01A_Ans08");
  EXPECT_TRUE(s.Shown("room01A", 8));
  // Pressed without closing the view before, so the opener itself has to hide element 8.
  s.Press("PushButton_Room01A_Que01");
  EXPECT_TRUE(s.Shown("room01A", 6));
  EXPECT_FALSE(s.Shown("room01A", 8));
  s.Press("PushButton_Room01A_Que02");
  EXPECT_TRUE(s.Shown("room01A", 9));
  EXPECT_FALSE(s.Shown("room01A", 6));
  s.Press("PushButton_Room01A_Que02Close");
  EXPECT_FALSE(s.Shown("room01A", 9));
  EXPECT_TRUE(s.stage.Played("SE_BG[11]"));
}

TEST(Lockers, ALockedLockerOpensItsLockAndASolvedOneShowsWhatIsLeftInside) {
  PuzzleScene s;
  GameManager& gm = s.Load();
  // Unsolved: the same button brings up the lock and its hint, and the locker view stays hidden.
  s.Press("PushButton_Room01A_Ans07");
  EXPECT_TRUE(s.Shown("CI_Ans07", 0));
  EXPECT_TRUE(gm.Hint_Ans07);
  EXPECT_FALSE(s.Shown("room01A", 7));

  gm.flag_Ans07 = true;
  s.Press("PushButton_Room01A_Ans07");
  EXPECT_TRUE(s.Shown("room01A", 7));
  // Element 12 shows while item 2 is still inside, element 16 once it has been taken.
  EXPECT_TRUE(s.Shown("room01A", 12));
  EXPECT_FALSE(s.Shown("room01A", 16));

  s.stage.ClearRecords();
  s.Press("PushButton_Item2Get");
  EXPECT_TRUE(gm.flag_Item2);
  EXPECT_TRUE(s.stage.Played("SE_UI[4]"));
  EXPECT_FALSE(s.Shown("item_Icon", 2));
  EXPECT_TRUE(s.Shown("item_Icon", 12));
  // The item's view opens by a delayed step, so time must pass before it can be checked.
  s.stage.Advance(0.5);
  EXPECT_TRUE(s.Shown("item_CutIn", 2));
  EXPECT_TRUE(gm.Hint_Use02);

  // The inside is chosen when the locker opens, so it takes a close and a new press to see it
  // without the item.
  s.Press("PushButton_Room01A_Ans07Close");
  s.Press("PushButton_Room01A_Ans07");
  EXPECT_FALSE(s.Shown("room01A", 12));
  EXPECT_TRUE(s.Shown("room01A", 16));
}

// The first press is at 0 s and its flag due at 0.1 s. The second, at 0.05 s, still finds the flag
// off and switches on again, so two ON steps wait. By 0.15 s the flag is set, and the third press
// switches off.
TEST(Tablet, TheFlagFollowsThePicture0_1sLaterSoADoubleTapRepeatsTheBranch) {
  PuzzleScene s;
  GameManager& gm = s.Load();
  s.Press("PushButton_R9B_Que10_Tablet");
  s.stage.Advance(0.05);
  s.Press("PushButton_R9B_Que10_Tablet");
  EXPECT_TRUE(s.Shown("room09B", 3));
  EXPECT_EQ(s.stage.ScheduledCount("R9B_Que10_ON"), 2);
  EXPECT_TRUE(s.stage.Played("SE_BG[95]"));
  s.stage.Advance(0.1);
  EXPECT_TRUE(gm.Room9B_Que10_ON);
  s.Press("PushButton_R9B_Que10_Tablet");
  EXPECT_FALSE(s.Shown("room09B", 3));
  // Switching off lags in the same way: the picture goes at once, the flag 0.1 s later.
  s.stage.Advance(0.1);
  EXPECT_FALSE(gm.Room9B_Que10_ON);
}

TEST(QuestionViews, OpenWithTheirTapTweensAndTheSaleExtra) {
  PuzzleScene s;
  GameManager& gm = s.Load();
  s.Press("PushButton_Room03B_Que07");
  s.Press("PushButton_Room04B_Que08");
  EXPECT_TRUE(s.Shown("CI_Que07", 0));
  EXPECT_TRUE(s.Shown("CI_Que08", 0));
  // Compares the whole list in press order, before the third view is opened.
  EXPECT_EQ(s.stage.tweens, (std::vector<std::string>{"R3B_Que07_Tap01", "R4B_Que08_Tap01"}));
  s.Press("PushButton_Room01B_Que11");
  EXPECT_TRUE(s.Shown("CI_Que11", 0));
  EXPECT_FALSE(s.Shown("CI_Que11", 1));
  // The sale is looked up when the view opens: a second press, with no close between, is enough to
  // show the extra.
  gm.flag_Sale01ON = true;
  s.Press("PushButton_Room01B_Que11");
  EXPECT_TRUE(s.Shown("CI_Que11", 1));
}

}  // namespace
}  // namespace nr
