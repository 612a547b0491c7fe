// Start-up: the opening demo of a fresh game, the resumed view, and the
// stage rebuilt from saved flags.
#include <gtest/gtest.h>

#include "core/SaveStore.h"
#include "game_fake_stage.h"

namespace nr {
namespace {

using testing::FakeScene;

// Picks the flags out of the field table by name prefix, so it needs no list of views of its own.
int ViewFlagsSet(const GameRecord& r) {
  int n = 0;
  for (const auto& f : RecordFields())
    if (f.name.starts_with("inRoom") && f.Get(r)) ++n;
  return n;
}

// A save file of a game past the demo, with these flags set.
std::vector<Property> SaveWith(std::initializer_list<const char*> flags, int energy = 10) {
  // Going through a record gives the file the game's own names and kinds; fields not named here
  // keep the record's defaults.
  GameRecord r;
  // Without this flag the start-up takes the game for a fresh one, and a saved view gives way to
  // 1B.
  r.inOpningDemo = true;
  r.EnergyScore = energy;
  for (const char* name : flags) FindRecordField(name)->Set(r, 1);
  return SavedProperties(r);
}

TEST(Startup, FreshGamePlaysTheDemoAndHandsOverAtTenSeconds) {
  FakeScene scene;
  auto& s = scene.stage;
  // Starting from 3 makes the demo's reset to 0 visible.
  s.initialValues = {{"SpiritsScore", Property::Kind::Int, 3}};
  GameManager& gm = scene.Load();

  EXPECT_EQ(gm.RoomNo, 11);
  EXPECT_TRUE(gm.inRoom01B);
  EXPECT_EQ(gm.SpiritsScore, 0);
  EXPECT_TRUE(s.Shown("opningDemo", 0));
  EXPECT_FALSE(s.Shown("room01C", 0));
  EXPECT_FALSE(s.Shown("moveButtonRoom01", 10));
  for (int slot = 1; slot <= 8; ++slot) EXPECT_TRUE(s.Shown("item_Icon", slot)) << slot;

  s.Advance(2);
  EXPECT_FALSE(s.Shown("screenFade", 3));
  // 2 + 7.9 stops at 9.9 s, just before the hand-over; the next 0.1 reaches 10 s.
  s.Advance(7.9);
  EXPECT_FALSE(s.Shown("upperUI", 0));
  EXPECT_FALSE(s.Shown("BGM_obj", 0));
  EXPECT_FALSE(gm.inOpningDemo);
  s.Advance(0.1);
  EXPECT_TRUE(gm.inOpningDemo);
  // The first element names the pair type so that the braced ones after it can convert to it.
  for (auto [g, i] :
       {std::pair{"upperUI", 0}, {"upperUI", 5}, {"BGM_obj", 0}, {"room01C", 0}, {"moveButtonRoom01", 10}})
    EXPECT_TRUE(s.Shown(g, i)) << g << i;
  EXPECT_FALSE(s.Shown("opningDemo", 0));
  EXPECT_TRUE(s.Played("SE_UI[7]"));
  EXPECT_TRUE(gm.ticketIcon_Tap01.bound());
  EXPECT_TRUE(gm.Energy_Empty01.bound());
}

TEST(Startup, ResumedGameBindsTheStatusBarAtOnce) {
  FakeScene scene;
  scene.stage.save = SaveWith({"inRoom02A"});
  GameManager& gm = scene.Load();
  EXPECT_TRUE(scene.stage.Shown("upperUI", 0));
  EXPECT_TRUE(scene.stage.Shown("BGM_obj", 0));
  EXPECT_TRUE(gm.ticketIcon_Tap01.bound());
  EXPECT_EQ(scene.stage.ScheduledCount("OpeningDemoEnd01"), 0);
  // The fade step is scheduled on a resume too; it is the end of the demo that is left out.
  EXPECT_EQ(scene.stage.ScheduledCount("OpFadeOFF01"), 1);
}

TEST(Startup, ResumesInTheSavedViewOrItsOverview) {
  struct Case {
    const char* saved;
    int roomNo;
    const char* flag;
  };
  // Views 1B, 2B, 6B and 7B resume as saved, while 3B, 4B, 5B, 8B and 9B go back to the A view of
  // their room. A B view's RoomNo is the room plus 10: inRoom06B gives 16, but inRoom03B ends in
  // inRoom03A and gives 3.
  const Case cases[] = {
      {"inRoom01A", 1, "inRoom01A"},  {"inRoom01B", 11, "inRoom01B"}, {"inRoom02B", 12, "inRoom02B"},
      {"inRoom03B", 3, "inRoom03A"},  {"inRoom04B", 4, "inRoom04A"},  {"inRoom05B", 5, "inRoom05A"},
      {"inRoom06B", 16, "inRoom06B"}, {"inRoom07B", 17, "inRoom07B"}, {"inRoom08B", 8, "inRoom08A"},
      {"inRoom09B", 9, "inRoom09A"},
  };
  for (const auto& c : cases) {
    FakeScene scene;
    scene.stage.save = SaveWith({c.saved});
    GameManager& gm = scene.Load();
    EXPECT_EQ(gm.RoomNo, c.roomNo) << c.saved;
    EXPECT_EQ(FindRecordField(c.flag)->Get(gm), 1) << c.saved;
    // Falling back to an A view must also clear the saved B flag, or two would be set.
    EXPECT_EQ(ViewFlagsSet(gm), 1) << c.saved;
  }
}

TEST(Startup, NoViewFlagResumesInView1A) {
  FakeScene scene;
  scene.stage.save = SaveWith({});
  GameManager& gm = scene.Load();
  EXPECT_EQ(gm.RoomNo, 1);
  EXPECT_TRUE(gm.inRoom01A);
  EXPECT_TRUE(scene.stage.Shown("backGround", 10));
  EXPECT_FALSE(scene.stage.Shown("backGround", 11));
}

// SaveWith sets the flags in a record, so the order of the names here does not reach the file;
// view 7 wins by the resume order.
TEST(Startup, SeveralViewFlagsEndInTheLastRowOfTheResumeOrder) {
  FakeScene scene;
  scene.stage.save = SaveWith({"inRoom07A", "inRoom02A"});
  GameManager& gm = scene.Load();
  EXPECT_EQ(gm.RoomNo, 7);
  EXPECT_TRUE(scene.stage.Shown("backGround", 12));
  // only the view that won keeps its move buttons
  EXPECT_TRUE(scene.stage.Shown("moveButtonRoom07", 0));
  EXPECT_FALSE(scene.stage.Shown("moveButtonRoom02", 0));
}

TEST(Startup, ItemBarShowsTheHighestPartOfItem1) {
  FakeScene scene;
  scene.stage.save = SaveWith({"inRoom01A", "flag_Item1_1", "flag_Item1_2", "flag_Item1_3", "flag_Item5"});
  scene.Load();
  auto& s = scene.stage;
  // With all three parts held, icon 23 is the one that shows. Item 5 hides icon 5 and shows 15,
  // and icon 6 stays because item 6 is not held.
  for (int i : {1, 11, 22, 24}) EXPECT_FALSE(s.Shown("item_Icon", i)) << i;
  EXPECT_TRUE(s.Shown("item_Icon", 23));
  EXPECT_TRUE(s.Shown("item_Icon", 15));
  EXPECT_FALSE(s.Shown("item_Icon", 5));
  EXPECT_TRUE(s.Shown("item_Icon", 6));
}

TEST(Startup, EnergyBelowFullWithAJobSchedulesOneRecoveryAfterAMinute) {
  FakeScene scene;
  scene.stage.save = SaveWith({"inRoom01A", "flag_Work01", "flag_Work02"}, 7);
  GameManager& gm = scene.Load();
  auto& s = scene.stage;
  // Two jobs still give one recovery. This count is needed beside the loop below, which would pass
  // with nothing scheduled.
  EXPECT_EQ(s.ScheduledCount("EnergyRecovery01"), 1);
  for (const auto& [step, delay] : s.scheduled) {
    if (step != "EnergyRecovery01") continue;
    EXPECT_DOUBLE_EQ(delay, 60);
  }
  EXPECT_TRUE(gm.RecoveryON);
  EXPECT_TRUE(gm.UI_WorkStatusON);
  EXPECT_TRUE(s.Shown("upperUI", 17));
  EXPECT_TRUE(s.Shown("upperUI", 19));
  EXPECT_FALSE(s.Shown("upperUI", 18));
  EXPECT_FALSE(s.Shown("upperUI", 20));
}

TEST(Startup, FullEnergySchedulesNoRecovery) {
  FakeScene scene;
  // A job is set, so it is the full energy that holds the recovery back.
  scene.stage.save = SaveWith({"inRoom01A", "flag_Work01"}, 10);
  GameManager& gm = scene.Load();
  EXPECT_EQ(scene.stage.ScheduledCount("EnergyRecovery01"), 0);
  EXPECT_FALSE(gm.RecoveryON);
}

TEST(Startup, TheApparitionPhaseSavedIsTheOneShown) {
  FakeScene scene;
  scene.stage.save = SaveWith({"inRoom06B", "flag_Eve01", "R6B_OkikuCount_1"});
  GameManager& gm = scene.Load();
  auto& s = scene.stage;
  EXPECT_TRUE(gm.R6B_OkikuCount_1);
  // Record and pictures must agree: phase 1 alone is set, and of the four pictures checked only 14
  // shows.
  EXPECT_FALSE(gm.R6B_OkikuCount_0 || gm.R6B_OkikuCount_2 || gm.R6B_OkikuCount_End);
  EXPECT_TRUE(s.Shown("room06B", 14));
  EXPECT_FALSE(s.Shown("room06B", 13));
  EXPECT_FALSE(s.Shown("room06B", 12));
  EXPECT_FALSE(s.Shown("room06B", 17));
}

TEST(Startup, AllTicketsSwapTheTicketPanel) {
  FakeScene scene;
  scene.stage.save = SaveWith({"inRoom01A", "ticket01", "ticket02", "ticket03", "ticket04", "ticket05"});
  scene.Load();
  auto& s = scene.stage;
  // Ticket 3, for example, shows cut-in 7 and upper bar 13 and hides cut-in 13. With all five
  // held, cut-in 2 then takes the place of 1.
  for (int nn = 1; nn <= 5; ++nn) {
    EXPECT_TRUE(s.Shown("ticket_CutIn", 4 + nn));
    EXPECT_FALSE(s.Shown("ticket_CutIn", 10 + nn));
    EXPECT_TRUE(s.Shown("upperUI", 10 + nn));
  }
  EXPECT_FALSE(s.Shown("ticket_CutIn", 1));
  EXPECT_TRUE(s.Shown("ticket_CutIn", 2));
  EXPECT_FALSE(s.Shown("room08B", 11));
  EXPECT_FALSE(s.Shown("room08B", 12));
}

}  // namespace
}  // namespace nr
