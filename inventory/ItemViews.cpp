// The item view: a slot tap opens it on the item's page (or where to find
// the item), the face buttons flip the page, the part buttons of item 1 pick
// one of its part pages, and the close button closes it. Every page that
// opens sets its hint context, so a hint asked for now is about this item.
#include "core/GameManager.h"
#include "inventory/Inventory.h"

#include "core/Effects.h"

namespace nr {
namespace {

// Items 2 ... 8: one row each, item N at index N - 2.
struct ItemView {
  ElementGroup Handles::*pages;  // CI_itemN: [0] not found, [1] item page, [2] face A, [3] face B
  bool Record::*held;
  bool Record::*hintNotFound;  // Hint_ItemNN
  bool Record::*hintHeld;      // Hint_UseNN
  TweenRef Handles::*slotTween;
};
constexpr ItemView kItems[] = {
    {&Handles::CI_item2, &Record::flag_Item2, &Record::Hint_Item02, &Record::Hint_Use02, &Handles::Item2Icon_Tap01},
    {&Handles::CI_item3, &Record::flag_Item3, &Record::Hint_Item03, &Record::Hint_Use03, &Handles::Item3Icon_Tap01},
    {&Handles::CI_item4, &Record::flag_Item4, &Record::Hint_Item04, &Record::Hint_Use04, &Handles::Item4Icon_Tap01},
    {&Handles::CI_item5, &Record::flag_Item5, &Record::Hint_Item05, &Record::Hint_Use05, &Handles::Item5Icon_Tap01},
    {&Handles::CI_item6, &Record::flag_Item6, &Record::Hint_Item06, &Record::Hint_Use06, &Handles::Item6Icon_Tap01},
    {&Handles::CI_item7, &Record::flag_Item7, &Record::Hint_Item07, &Record::Hint_Use07, &Handles::Item7Icon_Tap01},
    {&Handles::CI_item8, &Record::flag_Item8, &Record::Hint_Item08, &Record::Hint_Use08, &Handles::Item8Icon_Tap01},
};

const ItemView* FindItem(int item) { return item >= 2 && item <= 8 ? &kItems[item - 2] : nullptr; }

// Item 1's parts, part k at index k - 1.
constexpr bool Record::*kPartHeld[] = {&Record::flag_Item1_1, &Record::flag_Item1_2, &Record::flag_Item1_3,
                                       &Record::flag_Item1_4};
constexpr bool Record::*kPartNotFound[] = {&Record::Hint_Item01_1, &Record::Hint_Item01_2, &Record::Hint_Item01_3,
                                           &Record::Hint_Item01_4};
constexpr bool Record::*kPartHeldHint[] = {&Record::Hint_Use01_1, &Record::Hint_Use01_2, &Record::Hint_Use01_3,
                                           &Record::Hint_Use01_4};

// The page item 1's view opens on, by the parts held (bit k-1 = part k).
struct Item1Opening {
  unsigned parts;
  int page;
  bool Record::*hint;
};
constexpr Item1Opening kItem1Openings[] = {
    {0b0000, 11, &Record::Hint_Item01_1},  // where to find the first part
    {0b0001, 15, &Record::Hint_Use01_1},  {0b0011, 16, &Record::Hint_Use01_2},
    {0b0111, 17, &Record::Hint_Use01_3},  {0b1111, 18, &Record::Hint_Use01_4},
    // Any other set of parts: no page, no hint.
};

// The 22 item and use hint contexts the close clears (tickets and answers stay).
constexpr bool Record::*kItemHints[] = {
    &Record::Hint_Item01_1, &Record::Hint_Item01_2, &Record::Hint_Item01_3, &Record::Hint_Item01_4,
    &Record::Hint_Item02,   &Record::Hint_Item03,   &Record::Hint_Item04,   &Record::Hint_Item05,
    &Record::Hint_Item06,   &Record::Hint_Item07,   &Record::Hint_Item08,   &Record::Hint_Use01_1,
    &Record::Hint_Use01_2,  &Record::Hint_Use01_3,  &Record::Hint_Use01_4,  &Record::Hint_Use02,
    &Record::Hint_Use03,    &Record::Hint_Use04,    &Record::Hint_Use05,    &Record::Hint_Use06,
    &Record::Hint_Use07,    &Record::Hint_Use08,
};

}  // namespace

void Inventory::OpenItemView(int item) {
  GameContext& g = game_;
  const ItemView* view = FindItem(item);
  if (!view) return;
  const ElementGroup& pages = g.*(view->pages);
  // The item's panel opens on face A.
  g.Sound(g.SE_UI[2]);
  g.Restart(g.*(view->slotTween));
  g.Show(g.item_CutIn[0]);
  g.Show(g.item_CutIn[item]);
  g.Show(pages[2]);
  g.Hide(pages[3]);
  // The not-found page or the item page, with its hint context.
  const bool held = g.*(view->held);
  g.SetShown(pages[0], !held);
  g.SetShown(pages[1], held);
  g.*(held ? view->hintHeld : view->hintNotFound) = true;
}

void Inventory::OpenItem1View() {
  GameContext& g = game_;
  g.Sound(g.SE_UI[2]);
  g.Restart(g.Item1Icon_Tap01);
  g.Show(g.item_CutIn[0]);
  g.Show(g.item_CutIn[1]);
  // The part pictures: found [k + 4] or missing [k].
  unsigned parts = 0;
  for (int k = 1; k <= 4; ++k) {
    const bool held = g.*kPartHeld[k - 1];
    g.SetShown(g.CI_item1[k + 4], held);
    g.SetShown(g.CI_item1[k], !held);
    if (held) parts |= 1u << (k - 1);
  }
  // Face A of every part page.
  for (int k = 1; k <= 4; ++k) {
    g.Show(g.CI_item1[19 + 2 * k]);
    g.Hide(g.CI_item1[20 + 2 * k]);
  }
  for (const auto& opening : kItem1Openings)
    if (opening.parts == parts) {
      g.Show(g.CI_item1[opening.page]);
      g.*(opening.hint) = true;
    }
}

void Inventory::ShowItem1Page(int page, bool GameRecord::*hint) {
  GameContext& g = game_;
  for (int p = 11; p <= 18; ++p) g.SetShown(g.CI_item1[p], p == page);
  for (int k = 0; k < 4; ++k) {
    g.*kPartNotFound[k] = kPartNotFound[k] == hint;
    g.*kPartHeldHint[k] = kPartHeldHint[k] == hint;
  }
}

void Inventory::FlipItemFace(int item, bool toB) {
  GameContext& g = game_;
  const ItemView* view = FindItem(item);
  if (!view) return;
  g.Sound(g.SE_UI[0]);
  g.SetShown((g.*(view->pages))[2], !toB);
  g.SetShown((g.*(view->pages))[3], toB);
}

void Inventory::FlipItem1PartFace(int part, bool toB) {
  GameContext& g = game_;
  g.Sound(g.SE_UI[0]);
  g.SetShown(g.CI_item1[19 + 2 * part], !toB);
  g.SetShown(g.CI_item1[20 + 2 * part], toB);
}

void GameManager::PushButton_UI_Item01() { inventory_->OpenItem1View(); }
void GameManager::PushButton_UI_Item02() { inventory_->OpenItemView(2); }
void GameManager::PushButton_UI_Item03() { inventory_->OpenItemView(3); }
void GameManager::PushButton_UI_Item04() { inventory_->OpenItemView(4); }
void GameManager::PushButton_UI_Item05() { inventory_->OpenItemView(5); }
void GameManager::PushButton_UI_Item06() { inventory_->OpenItemView(6); }
void GameManager::PushButton_UI_Item07() { inventory_->OpenItemView(7); }
void GameManager::PushButton_UI_Item08() { inventory_->OpenItemView(8); }

// Part buttons of item 1: OFF shows where to find part k (with the refusal
// sound), ON shows its item page. The item page carries the part's clue on
// its back, so ON for a part not found yet shows where to find it instead,
// as OFF does: a page of something not found never gives its clue away.
#define NR_PART_BUTTONS(K)                                                                    \
  void GameManager::PushButton_CI_Item01_##K##_OFF() {                                        \
    Sound(SE_UI[5]);                                                                          \
    inventory_->ShowItem1Page(10 + K, kPartNotFound[K - 1]);                                  \
  }                                                                                           \
  void GameManager::PushButton_CI_Item01_##K##_ON() {                                         \
    if (!(this->*kPartHeld[K - 1])) return PushButton_CI_Item01_##K##_OFF();                  \
    Sound(SE_UI[0]);                                                                          \
    inventory_->ShowItem1Page(14 + K, kPartHeldHint[K - 1]);                                  \
  }                                                                                           \
  void GameManager::PushButton_CI_Item01_##K##A() { inventory_->FlipItem1PartFace(K, true); } \
  void GameManager::PushButton_CI_Item01_##K##B() { inventory_->FlipItem1PartFace(K, false); }
NR_PART_BUTTONS(1)
NR_PART_BUTTONS(2)
NR_PART_BUTTONS(3)
NR_PART_BUTTONS(4)
#undef NR_PART_BUTTONS

#define NR_FACE_BUTTONS(N)                                                             \
  void GameManager::PushButton_CI_Item0##N##A() { inventory_->FlipItemFace(N, true); } \
  void GameManager::PushButton_CI_Item0##N##B() { inventory_->FlipItemFace(N, false); }
NR_FACE_BUTTONS(2)
NR_FACE_BUTTONS(3)
NR_FACE_BUTTONS(4)
NR_FACE_BUTTONS(5)
NR_FACE_BUTTONS(6)
NR_FACE_BUTTONS(7)
NR_FACE_BUTTONS(8)
#undef NR_FACE_BUTTONS

void GameManager::PushButton_Close_ItemCI() {
  Sound(SE_UI[3]);
  for (int i = 0; i <= 8; ++i) Hide(item_CutIn[i]);
  for (int p = 11; p <= 18; ++p) Hide(CI_item1[p]);
  for (auto hint : kItemHints) this->*hint = false;
  // The work panels of jobs 1 and 2 close with the view (job 3's stays).
  if (inRoom03B) Schedule(Step::PushButton_Close_WorkCI, 0.1);
  if (inRoom04B) Schedule(Step::PushButton_Close_Work2CI, 0.1);
}

}  // namespace nr
