// Item views: the page item 1 opens on, its part buttons, the face flips,
// the close, and the item bar's side of the gets.
#include <gtest/gtest.h>

#include "inventory/Inventory.h"
#include "puzzles_fixture.h"

namespace nr {
namespace {

using testing::PuzzleScene;

// The order carries meaning: 0 to 3 are the hints for parts 1 to 4 not yet found, 4 to 7 the hints
// for using them. HintSet returns an index into this array and Item1Case.hint expects one, so a
// reordering changes what every case means.
constexpr bool GameRecord::*kItem1Hints[] = {
    &GameRecord::Hint_Item01_1, &GameRecord::Hint_Item01_2, &GameRecord::Hint_Item01_3, &GameRecord::Hint_Item01_4,
    &GameRecord::Hint_Use01_1,  &GameRecord::Hint_Use01_2,  &GameRecord::Hint_Use01_3,  &GameRecord::Hint_Use01_4};
// Runs parallel to kItem1Hints, so a failed check can name the hint; keep both in the same order.
const char* kItem1HintNames[] = {"Hint_Item01_1", "Hint_Item01_2", "Hint_Item01_3", "Hint_Item01_4",
                                 "Hint_Use01_1",  "Hint_Use01_2",  "Hint_Use01_3",  "Hint_Use01_4"};

// The one page of CI_item1[11 ... 18] shown (0: none) and the one item-1
// hint set (-1: none; else its index in kItem1Hints); -2 when several.
int PageShown(PuzzleScene& s) {
  int page = 0;
  // A second page turns the result into -2, and as -2 is not zero either, a third leaves it there.
  for (int p = 11; p <= 18; ++p)
    if (s.Shown("CI_item1", p)) page = page ? -2 : p;
  return page;
}
int HintSet(const GameManager& gm) {
  // None is -1 here and not 0 as in PageShown, because 0 is the index of a real hint.
  int hint = -1;
  for (int i = 0; i < 8; ++i)
    if (gm.*kItem1Hints[i]) hint = hint == -1 ? i : -2;
  return hint;
}

// One set of held parts and what the view must open on. Where a page is expected, it is 11 plus
// the hint: hint 5 goes with page 16.
struct Item1Case {
  std::vector<const char*> parts;
  int page;
  int hint;
};
// gtest finds this through the namespace of Item1Case and prints it for a failing case; without it
// the parameter would come out as raw bytes.
void PrintTo(const Item1Case& c, std::ostream* os) { *os << "page " << c.page << ", hint " << c.hint; }
class Item1Opening : public ::testing::TestWithParam<Item1Case> {};

TEST_P(Item1Opening, OpensOnTheNewestPartOrWhereToFindTheFirst) {
  const Item1Case c = GetParam();
  PuzzleScene s;
  GameManager& gm = s.Load();
  // The flags go into the running game, after Load, so the press itself has to read them; nothing
  // prepared from the save can help.
  for (const char* part : c.parts) FindRecordField(part)->Set(gm, 1);
  s.Press("PushButton_UI_Item01");
  EXPECT_TRUE(s.Shown("item_CutIn", 0));
  EXPECT_TRUE(s.Shown("item_CutIn", 1));
  EXPECT_EQ(PageShown(s), c.page);
  // The name is looked up only for a real hint, since -1 would index before the array.
  EXPECT_EQ(HintSet(gm), c.hint) << (c.hint >= 0 ? kItem1HintNames[c.hint] : "none");
  EXPECT_EQ(s.stage.tweens, std::vector<std::string>{"Item1Icom_Tap01"});
  // The part pictures follow the parts held; every part page on face A.
  for (int k = 1; k <= 4; ++k) {
    // Picks the flag of part k. Pictures k and k + 4 are its missing and held forms, 19 + 2k and
    // 20 + 2k its faces A and B: part 2 has 2 and 6, then 23 and 24.
    const bool held = gm.*(std::array{&GameRecord::flag_Item1_1, &GameRecord::flag_Item1_2, &GameRecord::flag_Item1_3,
                                      &GameRecord::flag_Item1_4}[k - 1]);
    EXPECT_EQ(s.Shown("CI_item1", k + 4), held) << "part " << k;
    EXPECT_EQ(s.Shown("CI_item1", k), !held) << "part " << k;
    EXPECT_TRUE(s.Shown("CI_item1", 19 + 2 * k));
    EXPECT_FALSE(s.Shown("CI_item1", 20 + 2 * k));
  }
}

// The first five cases add the parts in order, from none to all four. The last two leave a gap
// before the newest part, which must match no page at all.
INSTANTIATE_TEST_SUITE_P(
    PartsHeld, Item1Opening,
    ::testing::Values(Item1Case{{}, 11, 0}, Item1Case{{"flag_Item1_1"}, 15, 4},
                      Item1Case{{"flag_Item1_1", "flag_Item1_2"}, 16, 5},
                      Item1Case{{"flag_Item1_1", "flag_Item1_2", "flag_Item1_3"}, 17, 6},
                      Item1Case{{"flag_Item1_1", "flag_Item1_2", "flag_Item1_3", "flag_Item1_4"}, 18, 7},
                      // not reachable in play: no page, no hint
                      Item1Case{{"flag_Item1_1", "flag_Item1_3"}, 0, -1}, Item1Case{{"flag_Item1_2"}, 0, -1}),
    [](const auto& info) {
      std::string name = "Parts";
      // Drops the nine characters of "flag_Item", so parts 1 and 2 give "Parts_1_1_1_2". gtest
      // wants names that are unique and made of letters, digits and underscores, hence also the
      // word for the empty list.
      for (const char* part : info.param.parts) name += std::string("_") + (part + std::string("flag_Item").size());
      return info.param.parts.empty() ? std::string("NoParts") : name;
    });

TEST(Item1View, PartButtonsShowOnePageAndSetOneHintAndNeverAClueOfAPartNotFound) {
  PuzzleScene s;
  GameManager& gm = s.Load({"flag_Item1_1", "flag_Item1_2"});
  s.Press("PushButton_UI_Item01");
  EXPECT_EQ(PageShown(s), 16);
  s.stage.ClearRecords();
  // The OFF button leads to the page for a part not found: 10 + 3 is page 13, with hint index 2.
  s.Press("PushButton_CI_Item01_3_OFF");
  EXPECT_EQ(s.stage.sounds, std::vector<std::string>{"SE_UI[5]"});
  EXPECT_EQ(PageShown(s), 13);
  EXPECT_EQ(HintSet(gm), 2);
  // Part 4 is not held: its item page (with the clue on the back) stays shut.
  s.stage.ClearRecords();
  // The ON button is pressed although part 4 is missing. The handler must check the flag itself
  // and answer as for a missing part: page 14, hint 3 and the same sound as the OFF button above.
  s.Press("PushButton_CI_Item01_4_ON");
  EXPECT_EQ(PageShown(s), 14);
  EXPECT_EQ(HintSet(gm), 3);
  EXPECT_EQ(s.stage.sounds, std::vector<std::string>{"SE_UI[5]"});
  s.stage.ClearRecords();
  // Part 2 is held, so the ON button opens its item page, 14 + 2, with use hint 5 and a different
  // sound.
  s.Press("PushButton_CI_Item01_2_ON");
  EXPECT_EQ(PageShown(s), 16);
  EXPECT_EQ(HintSet(gm), 5);
  EXPECT_TRUE(s.stage.Played("SE_UI[0]"));
  // The button named 2A turns face A away and shows face B; 2B turns it back.
  s.Press("PushButton_CI_Item01_2A");
  EXPECT_TRUE(s.Shown("CI_item1", 24));
  EXPECT_FALSE(s.Shown("CI_item1", 23));
  s.Press("PushButton_CI_Item01_2B");
  EXPECT_TRUE(s.Shown("CI_item1", 23));
  EXPECT_FALSE(s.Shown("CI_item1", 24));
}

TEST(ItemViews, AMissingItemOpensOnItsNotFoundPageAndAHeldOneOnFaceAEveryTime) {
  PuzzleScene s;
  GameManager& gm = s.Load();
  s.Press("PushButton_UI_Item03");
  EXPECT_TRUE(s.Shown("CI_item3", 0));
  EXPECT_FALSE(s.Shown("CI_item3", 1));
  EXPECT_TRUE(gm.Hint_Item03);
  EXPECT_FALSE(gm.Hint_Use03);
  s.Press("PushButton_Close_ItemCI");

  // Set between two openings of the same game: the view has to choose its page at each press, not
  // once at the start.
  gm.flag_Item3 = true;
  s.Press("PushButton_UI_Item03");
  EXPECT_FALSE(s.Shown("CI_item3", 0));
  EXPECT_TRUE(s.Shown("CI_item3", 1));
  EXPECT_TRUE(gm.Hint_Use03);
  s.Press("PushButton_CI_Item03A");
  EXPECT_TRUE(s.Shown("CI_item3", 3));
  EXPECT_FALSE(s.Shown("CI_item3", 2));
  // Closed while face B (3) is up, so the next opening shows whether the face is reset to A (2).
  s.Press("PushButton_Close_ItemCI");
  s.Press("PushButton_UI_Item03");
  EXPECT_TRUE(s.Shown("CI_item3", 2));
  EXPECT_FALSE(s.Shown("CI_item3", 3));
}

TEST(ItemViews, CloseClearsTheItemHintsOnlyAndClosesTheWorkPanelsOf3BAnd4B) {
  struct Case {
    const char* room;
    // The step the close must schedule in this room, or null when it must schedule none.
    const char* scheduled;
  };
  for (const Case c : {Case{"inRoom03B", "PushButton_Close_WorkCI"}, Case{"inRoom04B", "PushButton_Close_Work2CI"},
                       Case{"inRoom05B", nullptr}}) {
    PuzzleScene s;
    GameManager& gm = s.Load();
    FindRecordField(c.room)->Set(gm, 1);
    gm.flag_Item5 = true;
    s.Press("PushButton_UI_Item05");
    // Opened on top of item 5 with no close between, so a single close has two items' hints to
    // clear: Hint_Use05 from the held item 5 and Hint_Item01_1 from item 1 with no parts.
    s.Press("PushButton_UI_Item01");
    // Hints that belong to no item view; the close must leave them set.
    gm.Hint_Ticket02 = gm.Hint_Ans04 = true;
    s.stage.ClearRecords();
    s.Press("PushButton_Close_ItemCI");
    EXPECT_TRUE(s.stage.Played("SE_UI[3]"));
    EXPECT_FALSE(gm.Hint_Use05 || gm.Hint_Item01_1);
    EXPECT_TRUE(gm.Hint_Ticket02 && gm.Hint_Ans04);
    for (int i = 0; i <= 8; ++i) EXPECT_FALSE(s.Shown("item_CutIn", i));
    EXPECT_EQ(PageShown(s), 0);
    if (c.scheduled) {
      // Stops here if the count is off, because the next line reads element 0.
      ASSERT_EQ(s.stage.scheduled.size(), 1u) << c.room;
      EXPECT_EQ(s.stage.scheduled[0], (std::pair<std::string, double>{c.scheduled, 0.1}));
    } else {
      EXPECT_TRUE(s.stage.scheduled.empty()) << c.room;
    }
  }
}

TEST(ItemGets, TheBarSideSwitchesTheSlotAndOpensTheView) {
  PuzzleScene s;
  GameManager& gm = s.Load({"flag_Item1_1"});
  // Hands over part 2 of item 1. The call sets the flag itself, unlike the item 6 case below,
  // where the flag is already set.
  gm.inventory().HandOverItem(1, 2);
  EXPECT_TRUE(gm.flag_Item1_2);
  EXPECT_FALSE(s.Shown("item_Icon", 11));
  EXPECT_TRUE(s.Shown("item_Icon", 22));
  // Front and back follow the order of scheduling, not of time: the view is asked for first but is
  // due at 0.4, after the save at 0.1.
  EXPECT_EQ(s.stage.scheduled.front(), (std::pair<std::string, double>{"PushButton_UI_Item01", 0.4}));
  EXPECT_EQ(s.stage.scheduled.back(), (std::pair<std::string, double>{"ExitSave01", 0.1}));  // found, kept
  // Lets the scheduled press run, which opens the view on the part just handed over.
  s.stage.Advance(0.4);
  EXPECT_EQ(PageShown(s), 16);
  EXPECT_TRUE(gm.Hint_Use01_2);

  // Item 6's get comes at the end of a sequence that already played the
  // sound and set the flag.
  s.stage.ClearRecords();
  gm.flag_Item6 = true;
  gm.inventory().HandOverItem(6);
  EXPECT_TRUE(s.stage.sounds.empty());
  EXPECT_TRUE(s.Shown("item_Icon", 16));
  // This view opens after 0.1 instead of 0.4.
  EXPECT_EQ(s.stage.scheduled.front(), (std::pair<std::string, double>{"PushButton_UI_Item06", 0.1}));
}

}  // namespace
}  // namespace nr
