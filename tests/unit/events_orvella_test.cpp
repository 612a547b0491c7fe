// Orvella's talk: one phase per tap, the first that the record allows, so no
// phase of the main line can be skipped.
#include <gtest/gtest.h>

#include "game_fake_stage.h"

namespace nr {
namespace {

using testing::FakeScene;

struct TalkCase {
  const char* name;
  bool pieces[5];
  bool ticketComp, gateOpen, item8, item8Given;
  int page;  // the CI_Talk_Orvella page the talk shows
};

// The later rows also hold items of later phases, to show that an earlier
// phase still comes first.
const TalkCase kTalks[] = {
    {"NoPieces", {}, false, false, false, false, 1},
    {"FourPiecesAndItem8", {true, true, true, true, false}, false, true, true, false, 1},
    {"AllPieces", {true, true, true, true, true}, false, true, true, false, 10},
    {"TicketGivenGateShut", {true, true, true, true, true}, true, false, true, false, 10},
    {"GateOpen", {true, true, true, true, true}, true, true, false, false, 15},
    {"Item8Held", {true, true, true, true, true}, true, true, true, false, 16},
    {"Item8Given", {true, true, true, true, true}, true, true, true, true, 18},
};

class Talk : public ::testing::TestWithParam<TalkCase> {};

TEST_P(Talk, ShowsTheFirstPhaseThatApplies) {
  const TalkCase& c = GetParam();
  FakeScene scene;
  GameManager& gm = scene.Load();
  for (int n = 0; n < 5; ++n) gm.*kTicketFlags[n] = c.pieces[n];
  gm.flag_ticketComp = c.ticketComp;
  gm.flag_Ans13 = c.gateOpen;
  gm.flag_Item8 = c.item8;
  gm.flag_Use8_1 = c.item8Given;
  gm.flag_Eve02 = c.page != 1;  // every phase after the request follows a talk
  scene.stage.Advance(11);
  scene.stage.ClearRecords();

  scene.stage.Run("PushButton_Room07B_OrvellaTalk01");
  EXPECT_TRUE(scene.stage.Played("SE_UI[0]"));
  EXPECT_TRUE(scene.stage.Shown("CI_Talk_Orvella", 0));
  for (int page : {1, 10, 15, 16, 18}) EXPECT_EQ(scene.stage.Shown("CI_Talk_Orvella", page), page == c.page) << page;
  EXPECT_TRUE(gm.flag_Eve02);  // the request begins the hunt
  EXPECT_EQ(gm.Hint_Item08, c.page == 15);
}

INSTANTIATE_TEST_SUITE_P(Phases, Talk, ::testing::ValuesIn(kTalks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Talk, TheRequestShowsThePiecesHeld) {
  FakeScene scene;
  GameManager& gm = scene.Load();
  gm.ticket01 = gm.ticket03 = gm.ticket05 = true;
  scene.stage.Run("PushButton_Room07B_OrvellaTalk01");
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(scene.stage.Shown("CI_Talk_Orvella", 1 + n), n % 2 == 1) << n;
  EXPECT_TRUE(scene.stage.Shown("upperUI", 9));
  EXPECT_FALSE(scene.stage.Shown("upperUI", 8));
}

}  // namespace
}  // namespace nr
