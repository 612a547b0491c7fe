// Shops and collections: the rules a walkthrough cannot count — how often a
// sound plays, and the purse and soul cases of each row of the tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/SaveStore.h"
#include "game_fake_stage.h"

namespace nr {
namespace {

using testing::FakeScene;
using testing::LoadPastDemo;

// Matches the clip name exactly and counts every play since the records were last cleared, so a
// sound played twice is told from one played once, which Played cannot do.
int Count(const testing::FakeStage& s, const std::string& clip) {
  return static_cast<int>(std::count(s.sounds.begin(), s.sounds.end(), clip));
}

// Both flags may be false: menu 4 with 0 coins, or menu 5 with 2, opens nothing and plays no
// refusal either. Menus 1, 2, 3 and 5 play the refusal at 0 coins, menus 4 and 6 do not.
struct OrderCase {
  int menu;
  int coins;
  bool opens;    // the confirmation opens
  bool refused;  // SE_UI[5]
};

TEST(Cafe, OrdersOpenWithEnoughCoinsAndOnlyAnEmptyPurseIsRefused) {
  const OrderCase cases[] = {
      {1, 0, false, true},  {1, 1, true, false},  {2, 0, false, true}, {3, 0, false, true},  {4, 0, false, false},
      {4, 1, false, false}, {4, 2, true, false},  {5, 0, false, true}, {5, 2, false, false}, {5, 3, true, false},
      {6, 0, false, false}, {6, 3, false, false}, {6, 4, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("menu " + std::to_string(c.menu) + ", coins " + std::to_string(c.coins));
    // A fresh scene for each row, so that neither a confirmation left open nor a sound from the
    // row before can satisfy the checks.
    FakeScene scene;
    GameManager& gm = LoadPastDemo(scene);
    gm.CoinScore = c.coins;
    scene.stage.Run("PushButton_CafeMenu0" + std::to_string(c.menu) + "Get");
    // The confirmation of menu n is element 10 + n of the cut-in, so menu 4 is looked for at 14.
    EXPECT_EQ(scene.stage.Shown("CI_CafeMenu", 10 + c.menu), c.opens);
    EXPECT_EQ(scene.stage.Played("SE_UI[5]"), c.refused);
  }
}

// pipsAdded is what really arrives, cut off at ten: menu 5 adds 8 from energy 2 but only 1 from
// energy 9. fullSounds is not the number of pips lost: menu 1 at energy 8 adds 2 and sounds twice,
// while menu 2 at energy 10 adds none and stays silent.
struct MealCase {
  int menu;
  int energy;
  int pipsAdded;
  int fullSounds;  // SE_UI[5] over the whole meal
};

TEST(Cafe, PipsStopAtTenWithTheFullSoundOfMenus1And6) {
  const MealCase cases[] = {
      {1, 8, 2, 2}, {1, 0, 3, 0}, {2, 10, 0, 0}, {3, 9, 1, 0}, {4, 0, 5, 0},
      {5, 9, 1, 0}, {5, 2, 8, 0}, {6, 0, 10, 0}, {6, 9, 1, 1}, {6, 10, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("menu " + std::to_string(c.menu) + ", energy " + std::to_string(c.energy));
    FakeScene scene;
    GameManager& gm = LoadPastDemo(scene);
    // Four coins are enough to open every menu in the order table above, the dearest being menu 6.
    gm.CoinScore = 4;
    gm.EnergyScore = c.energy;
    scene.stage.Run("PushButton_CafeMenu0" + std::to_string(c.menu) + "Get_Yes");
    // The counts below are for the whole meal, so stage time has to run before they are read.
    scene.stage.Advance(6);
    EXPECT_EQ(gm.EnergyScore, c.energy + c.pipsAdded);
    EXPECT_EQ(Count(scene.stage, "SE_UI[18]"), c.pipsAdded);
    EXPECT_EQ(Count(scene.stage, "SE_UI[5]"), c.fullSounds);
    EXPECT_TRUE(scene.stage.Shown("room08C", 0));
  }
}

TEST(ShopSale, ArticlesBoughtSinceTheLastVisitArriveTogetherEachWithItsSound) {
  FakeScene scene;
  GameManager& gm = LoadPastDemo(scene, {"inRoom01A", "flag_Sale01Get", "flag_Sale03Get"});
  auto& s = scene.stage;
  gm.RoomNo = ROOM01B;
  gm.DisplayRoom();
  EXPECT_EQ(Count(s, "SE_UI[4]"), 2);
  EXPECT_EQ(s.animations.size(), 3u);
  // Animations are emptied separately from the other records. Both must start empty here, since
  // the second display is checked for adding nothing.
  s.ClearRecords();
  s.animations.clear();
  gm.DisplayRoom();
  EXPECT_EQ(Count(s, "SE_UI[4]"), 0);
  EXPECT_TRUE(s.animations.empty());
  // Article n stands at element 10 + n, and stays shown on the later visit although its arrival is
  // not repeated.
  EXPECT_TRUE(s.Shown("room01B", 11));
  EXPECT_TRUE(s.Shown("room01B", 13));
}

// A soul fish put into the tank (its cut-in is the only place that does)
// swims in the room's tank too, and is there again after a restart; a fish
// bought but not yet put in is not.
TEST(SoulFish, AFishPutIntoTheTankSwimsInTheRoomsTankAfterARestartToo) {
  FakeScene scene;
  GameManager& gm = LoadPastDemo(scene, {"inRoom01A", "flag_Use3_1", "flag_SoulFish02Get", "flag_SoulFish04Get"});
  auto& s = scene.stage;
  // Checked before the tank is used: the Get flag of fish 2 alone must not show it.
  EXPECT_FALSE(s.Shown("room01B", 29));
  gm.RoomNo = ROOM01B;
  gm.DisplayRoom();
  s.Run("PushButton_Room01B_Use03");
  for (int i : {29, 31}) EXPECT_TRUE(s.Shown("room01B", i)) << i;
  for (int i : {28, 30}) EXPECT_FALSE(s.Shown("room01B", i)) << i;

  // The restart is a second scene loaded from flags alone, with no button pressed. Fish 1 shows at
  // element 28 from its On flag, and element 31 shows from flag_SoulFish05On, numbered 5 although
  // the fish bought as 04 swims there.
  FakeScene again;
  LoadPastDemo(again, {"inRoom01A", "flag_Use3_1", "flag_SoulFish01Get", "flag_SoulFish01On", "flag_SoulFish05On"});
  for (int i : {28, 31}) EXPECT_TRUE(again.stage.Shown("room01B", i)) << i;
  for (int i : {29, 30}) EXPECT_FALSE(again.stage.Shown("room01B", i)) << i;
}

// The prices of the design: one short is refused, the exact price opens the
// confirmation.
struct PriceCase {
  const char* buy;
  const char* cutIn;
  // A pointer to member lets one loop set either purse, coins or souls, on the game manager.
  int32_t GameRecord::*purse;
  int n;
  int32_t price;
};

TEST(Shops, EachOfferOpensAtItsPriceAndNotOneBelow) {
  const PriceCase cases[] = {
      {"PushButton_ShopSale01Get", "CI_ShopSale", &GameRecord::CoinScore, 1, 30},
      {"PushButton_ShopSale02Get", "CI_ShopSale", &GameRecord::CoinScore, 2, 70},
      {"PushButton_ShopSale03Get", "CI_ShopSale", &GameRecord::CoinScore, 3, 120},
      {"PushButton_ShopSale04Get", "CI_ShopSale", &GameRecord::CoinScore, 4, 200},
      {"PushButton_ShopSale05Get", "CI_ShopSale", &GameRecord::CoinScore, 5, 300},
      {"PushButton_ShopSale06Get", "CI_ShopSale", &GameRecord::CoinScore, 6, 450},
      {"PushButton_SoulFish01Get", "CI_SoulShop", &GameRecord::SoulScore, 1, 10},
      {"PushButton_SoulFish02Get", "CI_SoulShop", &GameRecord::SoulScore, 2, 20},
      {"PushButton_SoulFish03Get", "CI_SoulShop", &GameRecord::SoulScore, 3, 30},
      {"PushButton_SoulFish04Get", "CI_SoulShop", &GameRecord::SoulScore, 4, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.buy);
    FakeScene scene;
    GameManager& gm = LoadPastDemo(scene);
    auto& s = scene.stage;
    gm.*(c.purse) = c.price - 1;
    s.Run(c.buy);
    EXPECT_TRUE(s.Played("SE_UI[5]"));
    EXPECT_FALSE(s.Shown(c.cutIn, 10 + c.n));
    // The message line says which purse is short.
    ASSERT_EQ(s.textKeys.size(), 1u);
    EXPECT_EQ(s.textKeys.back(), c.purse == &GameRecord::SoulScore ? "msg_souls_short" : "msg_coins_short");
    s.ClearRecords();
    // The same scene is used again, so this also holds that a refusal does not block the next try.
    gm.*(c.purse) = c.price;
    s.Run(c.buy);
    EXPECT_TRUE(s.Played("SE_UI[2]"));
    EXPECT_TRUE(s.Shown(c.cutIn, 10 + c.n));
    EXPECT_EQ(s.textKeys.size(), 1u);
  }
}

struct SoulCase {
  int souls;
  int after;
  int rewardSounds;  // SE_BG[28]
};

// Up to 89 souls the ghost adds five, so 89 becomes 94. From 90 it fills up to 99 instead: 90
// gains nine with two reward sounds, 94 gains five with one, and 99 gains nothing in silence.
TEST(SoulGhosts, TheBigGhostGivesFiveOrFillsUpTo99) {
  const SoulCase cases[] = {{0, 5, 1},   {89, 94, 1}, {90, 99, 2}, {93, 99, 2},
                            {94, 99, 1}, {96, 99, 1}, {98, 99, 1}, {99, 99, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("souls " + std::to_string(c.souls));
    FakeScene scene;
    GameManager& gm = LoadPastDemo(scene);
    gm.SoulScore = c.souls;
    // Called directly and checked without advancing the stage, so the souls and sounds must be
    // there when the call returns.
    gm.R6A_SoulGhost01_OFF_2();
    EXPECT_EQ(gm.SoulScore, c.after);
    EXPECT_EQ(Count(scene.stage, "SE_BG[28]"), c.rewardSounds);
  }
}

TEST(SoulGhosts, ASmallGhostGivesOneSoulUpTo99) {
  const SoulCase cases[] = {{0, 1, 1}, {98, 99, 1}, {99, 99, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("souls " + std::to_string(c.souls));
    FakeScene scene;
    GameManager& gm = LoadPastDemo(scene, {"inRoom01A", "flag_Item6"});
    gm.SoulScore = c.souls;
    scene.stage.Run("PushButton_R2B_GhostR1_Use06_1");
    scene.stage.Advance(3.01);
    EXPECT_EQ(gm.SoulScore, c.after);
    EXPECT_EQ(Count(scene.stage, "SE_BG[28]"), c.rewardSounds);
    // The follow-up step is still waiting after 3.01 seconds, exactly once, even at 99 souls where
    // no soul was given.
    EXPECT_EQ(scene.stage.ScheduledCount("R2B_SoulGhostR1ON_1"), 1);
  }
}

TEST(CompletionBoard, TheAntiquesPlateChimesTwicePerTapTheOthersOnce) {
  FakeScene scene;
  GameManager& gm = LoadPastDemo(scene);
  auto& s = scene.stage;
  gm.PushButton_AntiqComp01();
  EXPECT_EQ(Count(s, "SE_UI[9]"), 2);
  for (const char* plate :
       {"PushButton_Comp_Ticket01", "PushButton_Comp_Work01", "PushButton_Comp_Shop01", "PushButton_Comp_Soul01"}) {
    // Without this the chimes of the plates before would add up and the count of one would fail.
    s.ClearRecords();
    s.Run(plate);
    EXPECT_EQ(Count(s, "SE_UI[9]"), 1);
  }
}

}  // namespace
}  // namespace nr
