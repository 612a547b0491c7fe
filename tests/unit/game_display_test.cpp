// Room display and frame refresh: the rules that a walk does not show at a
// glance (values that name no view, one-time placements, the music order).
#include <gtest/gtest.h>

#include "core/NotBuiltYet.h"
#include "core/SaveStore.h"
#include "game_fake_stage.h"

namespace nr {
namespace {

using testing::FakeScene;
using testing::LoadPastDemo;

// Each value gets a fresh scene and a snapshot of the saved record, the shown elements and the
// panel moves, all of which must survive DisplayRoom. 21 is one past the exit's 20, and 10 falls
// between view 9A and 1B, which is 11.
TEST(RoomDisplay, ValuesThatNameNoViewDoNothing) {
  for (int roomNo : {10, 0, 21, -1}) {
    FakeScene scene;
    GameManager& gm = LoadPastDemo(scene);
    const auto before = SavedProperties(gm);
    const auto shownBefore = scene.stage.shown;
    const int moves = scene.stage.panelMoves;
    gm.RoomNo = roomNo;
    gm.DisplayRoom();
    EXPECT_EQ(scene.stage.panelMoves, moves) << roomNo;
    EXPECT_EQ(scene.stage.shown, shownBefore) << roomNo;
    EXPECT_TRUE(scene.stage.scheduled.empty()) << roomNo;
    const auto after = SavedProperties(gm);
    // The two lists are compared by index, which relies on SavedProperties giving the same fields
    // in the same order both times.
    for (size_t i = 0; i < before.size(); ++i) {
      // The test wrote RoomNo itself, so it is the one field allowed to differ.
      if (before[i].name == "RoomNo") continue;
      EXPECT_EQ(before[i].value, after[i].value) << roomNo << before[i].name;
    }
  }
}

// The view on display has its cover off while another view's cover stays on. View 20 is the exit:
// it moves the panel and also sets inEndingExit.
TEST(RoomDisplay, PanelAndCoversFollowTheWalk) {
  FakeScene scene;
  GameManager& gm = LoadPastDemo(scene);
  gm.RoomNo = 5;
  gm.DisplayRoom();
  EXPECT_EQ(scene.stage.panelX, 1000);
  EXPECT_EQ(scene.stage.panelY, -1000);
  EXPECT_FALSE(scene.stage.Shown("RoomCover", 5));
  EXPECT_TRUE(scene.stage.Shown("RoomCover", 4));
  gm.RoomNo = 20;
  gm.DisplayRoom();
  EXPECT_TRUE(gm.inEndingExit);
  EXPECT_EQ(scene.stage.panelX, 2000);
  EXPECT_EQ(scene.stage.panelY, 1000);
}

TEST(RoomDisplay, View3BStartsJob1AfreshUntilItIsTakenUp) {
  FakeScene scene;
  GameManager& gm = LoadPastDemo(scene);
  for (bool taken : {false, true}) {
    gm.flag_Work01 = taken;
    // 4 and 6 differ from the starting values 10 and 0, so a reset and a kept score cannot be
    // confused. They are written again on each pass because the first pass resets them.
    gm.EnergyScore = 4;
    gm.WorkScore = 6;
    gm.RoomNo = 13;
    gm.DisplayRoom();
    EXPECT_EQ(gm.EnergyScore, taken ? 4 : 10);
    EXPECT_EQ(gm.WorkScore, taken ? 6 : 0);
  }
  EXPECT_TRUE(gm.UI_WorkStatusON);
}

TEST(RoomDisplay, DecorationCompletionIsAskedForAgainUntilItIsSet) {
  FakeScene scene;
  GameManager& gm = LoadPastDemo(scene, {"inRoom01A", "Deco01_ON", "Deco06_ON"});
  auto& s = scene.stage;
  gm.RoomNo = 11;
  gm.DisplayRoom();
  // No time passes between the two displays, so DecoComp is still unset and both steps are
  // requested a second time. Once the flag is set by hand, a third display must leave the count at
  // 2.
  gm.DisplayRoom();
  EXPECT_EQ(s.ScheduledCount("DecoComp_ON01"), 2);
  EXPECT_EQ(s.ScheduledCount("AntiqComp01"), 2);
  gm.DecoComp = true;
  gm.DisplayRoom();
  EXPECT_EQ(s.ScheduledCount("DecoComp_ON01"), 2);
  EXPECT_TRUE(s.Shown("room01B", 17));
}

TEST(RoomDisplay, ADecorationAndASaleArticleArePlacedOnce) {
  FakeScene scene;
  GameManager& gm = LoadPastDemo(scene, {"inRoom01A", "ChairGet_inRoom1B", "flag_Sale04Get"});
  auto& s = scene.stage;
  gm.RoomNo = 11;
  gm.DisplayRoom();
  EXPECT_TRUE(gm.Deco01_ON);
  EXPECT_EQ(s.ScheduledCount("Demo01_ON01"), 1);
  EXPECT_TRUE(gm.flag_Sale04ON);
  EXPECT_TRUE(s.Played("SE_UI[4]"));
  EXPECT_TRUE(s.Shown("room01B", 14));
  EXPECT_FALSE(s.Shown("room01B", 0));
  EXPECT_FALSE(gm.Chair_inRoom1B_ON);
  s.Advance(0.11);  // the placement step, 0.1 s later, finishes the chair
  EXPECT_TRUE(gm.Chair_inRoom1B_ON);
  // Drops the first display's records, so the checks below see only what the second one does; the
  // flags in the record stay set and are what prevents a second placement.
  s.ClearRecords();
  gm.DisplayRoom();
  EXPECT_EQ(s.ScheduledCount("Demo01_ON01"), 0);
  EXPECT_FALSE(s.Played("SE_UI[4]"));
  EXPECT_TRUE(s.Shown("DecoObj", 11));
  EXPECT_FALSE(s.Shown("room01B", 0));
}

TEST(RoomDisplay, Ticket3InRoom6AComesWithView2B) {
  FakeScene scene;
  GameManager& gm = LoadPastDemo(scene, {"inRoom01A", "flag_Eve02"});
  auto& s = scene.stage;
  gm.RoomNo = 6;
  gm.DisplayRoom();
  // Touched asks for more than hidden: showing 6A must not set this element either way. Only the
  // later display of view 12 (2B) brings it up.
  EXPECT_FALSE(s.Touched("room06A", 4));
  gm.RoomNo = 12;
  gm.DisplayRoom();
  EXPECT_TRUE(s.Shown("room06A", 4));
}

TEST(FrameRefresh, EnergyPipsFollowValuesInRangeOnly) {
  FakeScene scene;
  GameManager& gm = LoadPastDemo(scene);
  auto pips = [&] {
    int n = 0;
    for (int i = 21; i <= 30; ++i) n += scene.stage.Shown("upperUI", i);
    return n;
  };
  // The order matters, since each value starts from the pips the last one left. -1 after 10 keeps
  // 10 and -1 after 3 keeps 3, so a value out of range is ignored, not clamped to 0.
  for (auto [energy, shown] : {std::pair{0, 0}, {10, 10}, {11, 10}, {-1, 10}, {3, 3}, {-1, 3}}) {
    gm.EnergyScore = energy;
    gm.Update();
    EXPECT_EQ(pips(), shown) << energy;
  }
  // Pips fill from 21 upward: with 3 energy, 23 is the last one lit and 24 the first one dark.
  EXPECT_TRUE(scene.stage.Shown("upperUI", 23));
  EXPECT_FALSE(scene.stage.Shown("upperUI", 24));
}

TEST(FrameRefresh, CountersAndTicketIcons) {
  FakeScene scene;
  GameManager& gm = LoadPastDemo(scene);
  gm.CoinScore = 1000;
  gm.SoulScore = 0;
  gm.WorkScore = -3;
  gm.ticket05 = true;
  gm.Update();
  EXPECT_EQ(scene.stage.texts[gm.UI_CoinValue.id], 1000);
  EXPECT_EQ(scene.stage.texts[gm.UI_SoulValue.id], 0);
  EXPECT_EQ(scene.stage.texts[gm.UI_WorkValue.id], -3);
  EXPECT_TRUE(scene.stage.Shown("upperUI", 15));
  EXPECT_FALSE(scene.stage.Shown("room09B", 6));
  gm.ticket05 = false;  // icons are never hidden by the refresh
  gm.Update();
  EXPECT_TRUE(scene.stage.Shown("upperUI", 15));
}

TEST(FrameRefresh, MusicFollowsTheViewAndTheExitSilences7B) {
  struct Case {
    const char* view;
    int playing;
    std::vector<int> silent;
  };
  const Case cases[] = {
      {"inRoom01A", 10, {1}}, {"inRoom04A", 10, {3, 4, 5}}, {"inRoom08A", 10, {8, 9}}, {"inRoom01B", 1, {10, 2, 6}},
      {"inRoom02B", 2, {1}},  {"inRoom06B", 6, {1, 7}},     {"inRoom07B", 7, {6}},     {"inRoom09B", 9, {10}},
  };
  for (const auto& c : cases) {
    FakeScene scene;
    GameManager& gm = LoadPastDemo(scene);
    // Clears whatever view the loaded record was in, so the case's own flag is the only one that
    // can choose the music.
    for (const auto& f : RecordFields())
      if (f.name.starts_with("inRoom")) f.Set(gm, 0);
    // Every track starts on, so one found off was turned off by the refresh. A case's silent list
    // names only the tracks it checks, not all the others.
    for (int i = 0; i <= 17; ++i) scene.stage.SetElementShown(gm.BGM_obj[i], true);
    FindRecordField(c.view)->Set(gm, 1);
    gm.Update();
    EXPECT_TRUE(scene.stage.Shown("BGM_obj", c.playing)) << c.view;
    for (int i : c.silent) EXPECT_FALSE(scene.stage.Shown("BGM_obj", i)) << c.view << " " << i;
  }
  // At the exit inRoom07B stays true, so the view flag alone would still play track 7. DisplayRoom
  // has to run before Update, as it sets the exit state that overrules the flag.
  FakeScene scene;
  GameManager& gm = LoadPastDemo(scene, {"inRoom07B"});
  gm.RoomNo = 20;
  gm.DisplayRoom();
  gm.Update();
  EXPECT_TRUE(gm.inRoom07B);
  EXPECT_FALSE(scene.stage.Shown("BGM_obj", 7));
}

TEST(FrameRefresh, TwoRewardsBeforeAFrameOpenTheHintPanelOnce) {
  FakeScene scene;
  GameManager& gm = LoadPastDemo(scene);
  // The refresh must read the same reward object the test drives, or the steps below would prove
  // nothing.
  ASSERT_EQ(gm.admscript, &scene.stage.reward);
  scene.stage.reward.rewardeFlag = true;
  scene.stage.reward.Update();
  scene.stage.reward.rewardeFlag = true;
  scene.stage.reward.Update();
  gm.Update();
  // The first refresh consumes the pending reward, so this one finds none and the counts stay at
  // 1.
  gm.Update();
  EXPECT_FALSE(scene.stage.reward.reward);
  EXPECT_EQ(scene.stage.ScheduledCount("CI_HintOpen01"), 1);
  EXPECT_EQ(scene.stage.ScheduledCount("HintFadeIN_OFF"), 1);
  EXPECT_TRUE(scene.stage.Shown("screenFade", 4));
  EXPECT_TRUE(scene.stage.Played("SE_UI[2]"));
  // The fade does not stay over the stage.
  scene.stage.Advance(0.51);
  EXPECT_FALSE(scene.stage.Shown("screenFade", 4));
}

TEST(NotBuiltYet, AStepStillToBuildSaysSoOnceAndChangesNothing) {
  // The mechanism, not today's list: features empty the lists as they land.
  testing::FakeStage stage;
  NotBuiltYet notBuilt(stage);
  notBuilt.Run(Step::ExitSave01);
  notBuilt.Run(Step::ExitSave01);
  // A different step still gets its own line, so the silence after a repeat is kept per step and
  // not for the whole object.
  notBuilt.Run(Step::Demo01_ON01);
  EXPECT_EQ(stage.logs, (std::vector<std::string>{"not built yet: ExitSave01", "not built yet: Demo01_ON01"}));
  EXPECT_TRUE(stage.sounds.empty());
}

}  // namespace
}  // namespace nr
