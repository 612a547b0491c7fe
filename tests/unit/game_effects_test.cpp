// Effect rows and their conditions, as the coming tables (shops, menus,
// energy) will use them: a price against the coins, a flag, two conditions
// on one effect, and a rule that walks them.
#include <gtest/gtest.h>

#include "core/Effects.h"
#include "game_fake_stage.h"

namespace nr {
namespace {

using testing::FakeScene;

TEST(Conditions, CompareFlagsAndCounters) {
  GameRecord r;
  r.CoinScore = 30;
  r.flag_Ans01 = true;
  struct Case {
    Condition condition;
    bool holds;
  };
  const Case cases[] = {
      {Is(&Record::flag_Ans01), true},
      {Not(&Record::flag_Ans01), false},
      {AtLeast(&Record::CoinScore, 30), true},
      {AtLeast(&Record::CoinScore, 31), false},
      {Below(&Record::CoinScore, 31), true},
      {Below(&Record::CoinScore, 30), false},
      {Equals(&Record::CoinScore, 30), true},
      {Equals(&Record::CoinScore, -30), false},
      {Condition{}, true},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].condition.HoldsFor(r), cases[i].holds) << i;
}

TEST(Effects, ApplyOnlyWhileBothConditionsHold) {
  FakeScene scene;
  GameManager& gm = scene.Load();
  // A sale article: shown when affordable and not yet bought.
  constexpr Effect kOffer =
      Show(&Handles::CI_ShopSale, 3).If(AtLeast(&Record::CoinScore, 50)).If(&Record::flag_Sale01Get, false);
  constexpr Effect kHide = Hide(&Handles::CI_ShopSale, 3);
  auto shown = [&] { return scene.stage.Shown("CI_ShopSale", 3); };
  gm.CoinScore = 49;
  Apply(gm, kOffer);
  EXPECT_FALSE(shown());
  gm.CoinScore = 50;
  Apply(gm, kOffer);
  EXPECT_TRUE(shown());
  Apply(gm, kHide);
  gm.flag_Sale01Get = true;
  Apply(gm, kOffer);
  EXPECT_FALSE(shown());
}

TEST(Effects, RulesWalkInOrderAndALaterRuleOverrides) {
  FakeScene scene;
  GameManager& gm = scene.Load();
  static constexpr Rule kRules[] = {
      {{Below(&Record::EnergyScore, 10)}, {Show(&Handles::upperUI, 21, 25), Set(&Record::RecoveryON)}},
      {{Below(&Record::EnergyScore, 3)}, {Hide(&Handles::upperUI, 23, 25)}},
  };
  gm.EnergyScore = 2;
  gm.RecoveryON = false;
  ApplyRules(gm, kRules);
  EXPECT_TRUE(gm.RecoveryON);
  EXPECT_TRUE(scene.stage.Shown("upperUI", 22));
  EXPECT_FALSE(scene.stage.Shown("upperUI", 23));
}

}  // namespace
}  // namespace nr
