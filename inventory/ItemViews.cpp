// The item view: a slot tap opens it on the item's page (or where to find
// the item), the face buttons flip the page, the part buttons of item 1 pick
// one of its part pages, and the close button closes it. Every page that
// opens sets its hint context, so a hint asked for now is about this item.
#include "core/Effects.h"

namespace nr {
namespace {

// Items 2 ... 8: one row each, item N at index N - 2.
struct ItemView {
  ElementGroup H::*pages;  // CI_itemN: [0] not found, [1] item page, [2] face A, [3] face B
  bool R::*held;
  bool R::*hintNotFound;  // Hint_ItemNN
  bool R::*hintHeld;      // Hint_UseNN
  TweenRef H::*slotTween;
};
constexpr ItemView kItems[] = {
    {&H::CI_item2, &R::flag_Item2, &R::Hint_Item02, &R::Hint_Use02, &H::Item2Icon_Tap01},
    {&H::CI_item3, &R::flag_Item3, &R::Hint_Item03, &R::Hint_Use03, &H::Item3Icon_Tap01},
    {&H::CI_item4, &R::flag_Item4, &R::Hint_Item04, &R::Hint_Use04, &H::Item4Icon_Tap01},
    {&H::CI_item5, &R::flag_Item5, &R::Hint_Item05, &R::Hint_Use05, &H::Item5Icon_Tap01},
    {&H::CI_item6, &R::flag_Item6, &R::Hint_Item06, &R::Hint_Use06, &H::Item6Icon_Tap01},
    {&H::CI_item7, &R::flag_Item7, &R::Hint_Item07, &R::Hint_Use07, &H::Item7Icon_Tap01},
    {&H::CI_item8, &R::flag_Item8, &R::Hint_Item08, &R::Hint_Use08, &H::Item8Icon_Tap01},
};

const ItemView* FindItem(int item) { return item >= 2 && item <= 8 ? &kItems[item - 2] : nullptr; }

// Item 1's parts, part k at index k - 1.
constexpr bool R::*kPartHeld[] = {&R::flag_Item1_1, &R::flag_Item1_2, &R::flag_Item1_3, &R::flag_Item1_4};
constexpr bool R::*kPartNotFound[] = {&R::Hint_Item01_1, &R::Hint_Item01_2, &R::Hint_Item01_3,
                                      &R::Hint_Item01_4};
constexpr bool R::*kPartHeldHint[] = {&R::Hint_Use01_1, &R::Hint_Use01_2, &R::Hint_Use01_3, &R::Hint_Use01_4};

// The page item 1's view opens on, by the parts held (bit k-1 = part k).
struct Item1Opening {
  unsigned parts;
  int page;
  bool R::*hint;
};
constexpr Item1Opening kItem1Openings[] = {
    {0b0000, 11, &R::Hint_Item01_1},  // where to find the first part
    {0b0001, 15, &R::Hint_Use01_1},
    {0b0011, 16, &R::Hint_Use01_2},
    {0b0111, 17, &R::Hint_Use01_3},
    {0b1111, 18, &R::Hint_Use01_4},
    // Any other set of parts: no page, no hint.
};

// The 22 item and use hint contexts the close clears (tickets and answers stay).
constexpr bool R::*kItemHints[] = {
    &R::Hint_Item01_1, &R::Hint_Item01_2, &R::Hint_Item01_3, &R::Hint_Item01_4, &R::Hint_Item02,
    &R::Hint_Item03,   &R::Hint_Item04,   &R::Hint_Item05,   &R::Hint_Item06,   &R::Hint_Item07,
    &R::Hint_Item08,   &R::Hint_Use01_1,  &R::Hint_Use01_2,  &R::Hint_Use01_3,  &R::Hint_Use01_4,
    &R::Hint_Use02,    &R::Hint_Use03,    &R::Hint_Use04,    &R::Hint_Use05,    &R::Hint_Use06,
    &R::Hint_Use07,    &R::Hint_Use08,
};

}  // namespace

void GameManager::OpenItemView(int item) {
  const ItemView* view = FindItem(item);
  if (!view) return;
  const ElementGroup& pages = this->*(view->pages);
  // The item's panel opens on face A.
  Sound(SE_UI[2]);
  Restart(this->*(view->slotTween));
  Show(item_CutIn[0]);
  Show(item_CutIn[item]);
  Show(pages[2]);
  Hide(pages[3]);
  // The not-found page or the item page, with its hint context.
  const bool held = this->*(view->held);
  SetShown(pages[0], !held);
  SetShown(pages[1], held);
  this->*(held ? view->hintHeld : view->hintNotFound) = true;
}

void GameManager::OpenItem1View() {
  Sound(SE_UI[2]);
  Restart(Item1Icon_Tap01);
  Show(item_CutIn[0]);
  Show(item_CutIn[1]);
  // The part pictures: found [k + 4] or missing [k].
  unsigned parts = 0;
  for (int k = 1; k <= 4; ++k) {
    const bool held = this->*kPartHeld[k - 1];
    SetShown(CI_item1[k + 4], held);
    SetShown(CI_item1[k], !held);
    if (held) parts |= 1u << (k - 1);
  }
  // Face A of every part page.
  for (int k = 1; k <= 4; ++k) {
    Show(CI_item1[19 + 2 * k]);
    Hide(CI_item1[20 + 2 * k]);
  }
  for (const auto& opening : kItem1Openings)
    if (opening.parts == parts) {
      Show(CI_item1[opening.page]);
      this->*(opening.hint) = true;
    }
}

void GameManager::ShowItem1Page(int page, bool GameRecord::*hint) {
  for (int p = 11; p <= 18; ++p) SetShown(CI_item1[p], p == page);
  for (int k = 0; k < 4; ++k) {
    this->*kPartNotFound[k] = kPartNotFound[k] == hint;
    this->*kPartHeldHint[k] = kPartHeldHint[k] == hint;
  }
}

void GameManager::FlipItemFace(int item, bool toB) {
  const ItemView* view = FindItem(item);
  if (!view) return;
  Sound(SE_UI[0]);
  SetShown((this->*(view->pages))[2], !toB);
  SetShown((this->*(view->pages))[3], toB);
}

void GameManager::FlipItem1PartFace(int part, bool toB) {
  Sound(SE_UI[0]);
  SetShown(CI_item1[19 + 2 * part], !toB);
  SetShown(CI_item1[20 + 2 * part], toB);
}

void GameManager::PushButton_UI_Item01() { OpenItem1View(); }
void GameManager::PushButton_UI_Item02() { OpenItemView(2); }
void GameManager::PushButton_UI_Item03() { OpenItemView(3); }
void GameManager::PushButton_UI_Item04() { OpenItemView(4); }
void GameManager::PushButton_UI_Item05() { OpenItemView(5); }
void GameManager::PushButton_UI_Item06() { OpenItemView(6); }
void GameManager::PushButton_UI_Item07() { OpenItemView(7); }
void GameManager::PushButton_UI_Item08() { OpenItemView(8); }

// Part buttons of item 1: OFF shows where to find part k (with the refusal
// sound), ON shows its item page. The item page carries the part's clue on
// its back, so ON for a part not found yet shows where to find it instead,
// as OFF does: a page of something not found never gives its clue away.
#define NR_PART_BUTTONS(K)                                \
  void GameManager::PushButton_CI_Item01_##K##_OFF() {    \
    Sound(SE_UI[5]);                                      \
    ShowItem1Page(10 + K, kPartNotFound[K - 1]);          \
  }                                                       \
  void GameManager::PushButton_CI_Item01_##K##_ON() {     \
    if (!(this->*kPartHeld[K - 1])) return PushButton_CI_Item01_##K##_OFF(); \
    Sound(SE_UI[0]);                                      \
    ShowItem1Page(14 + K, kPartHeldHint[K - 1]);          \
  }                                                       \
  void GameManager::PushButton_CI_Item01_##K##A() { FlipItem1PartFace(K, true); } \
  void GameManager::PushButton_CI_Item01_##K##B() { FlipItem1PartFace(K, false); }
NR_PART_BUTTONS(1)
NR_PART_BUTTONS(2)
NR_PART_BUTTONS(3)
NR_PART_BUTTONS(4)
#undef NR_PART_BUTTONS

#define NR_FACE_BUTTONS(N)                                              \
  void GameManager::PushButton_CI_Item0##N##A() { FlipItemFace(N, true); } \
  void GameManager::PushButton_CI_Item0##N##B() { FlipItemFace(N, false); }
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
