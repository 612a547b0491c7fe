// The hint panel: it maps the hint context flags of the open view to the
// hint pictures. It opens only through a rewarded video's payout (the frame
// refresh schedules CI_HintOpen01) and closes only through its close button.
#include "core/GameManager.h"
#include "inventory/HintFlags.h"

namespace nr {
namespace {

using R = GameRecord;
using H = GameHandles;

// One row per hint context, in the order the panel goes through them: the
// flag, the panel group it belongs to and the picture's index there.
struct HintPage {
  bool R::*flag;
  ElementGroup H::*group;
  int index;
};
constexpr HintPage kHintPages[] = {
    {&R::Hint_Ticket01, &H::HintCI_Tickets, 1}, {&R::Hint_Ticket02, &H::HintCI_Tickets, 2},
    {&R::Hint_Ticket03, &H::HintCI_Tickets, 3}, {&R::Hint_Ticket04, &H::HintCI_Tickets, 4},
    {&R::Hint_Ticket05, &H::HintCI_Tickets, 5}, {&R::Hint_Item01_1, &H::HintCI_Items, 1},
    {&R::Hint_Item01_2, &H::HintCI_Items, 12},  {&R::Hint_Item01_3, &H::HintCI_Items, 13},
    {&R::Hint_Item01_4, &H::HintCI_Items, 14},  {&R::Hint_Item02, &H::HintCI_Items, 2},
    {&R::Hint_Item03, &H::HintCI_Items, 3},     {&R::Hint_Item04, &H::HintCI_Items, 4},
    {&R::Hint_Item05, &H::HintCI_Items, 5},     {&R::Hint_Item06, &H::HintCI_Items, 6},
    {&R::Hint_Item07, &H::HintCI_Items, 7},     {&R::Hint_Item08, &H::HintCI_Items, 8},
    {&R::Hint_Use01_1, &H::HintCI_Use, 1},      {&R::Hint_Use01_2, &H::HintCI_Use, 12},
    {&R::Hint_Use01_3, &H::HintCI_Use, 13},     {&R::Hint_Use01_4, &H::HintCI_Use, 14},
    {&R::Hint_Use02, &H::HintCI_Use, 2},        {&R::Hint_Use03, &H::HintCI_Use, 3},
    {&R::Hint_Use04, &H::HintCI_Use, 4},        {&R::Hint_Use05, &H::HintCI_Use, 5},
    {&R::Hint_Use06, &H::HintCI_Use, 6},        {&R::Hint_Use07, &H::HintCI_Use, 7},
    {&R::Hint_Use08, &H::HintCI_Use, 8},        {&R::Hint_Ans01, &H::HintCI_Ans, 1},
    {&R::Hint_Ans02, &H::HintCI_Ans, 2},        {&R::Hint_Ans03, &H::HintCI_Ans, 3},
    {&R::Hint_Ans04, &H::HintCI_Ans, 4},        {&R::Hint_Ans05, &H::HintCI_Ans, 5},
    {&R::Hint_Ans06, &H::HintCI_Ans, 6},        {&R::Hint_Ans07, &H::HintCI_Ans, 7},
    {&R::Hint_Ans08, &H::HintCI_Ans, 8},        {&R::Hint_Ans09, &H::HintCI_Ans, 9},
    {&R::Hint_Ans10, &H::HintCI_Ans, 10},       {&R::Hint_Ans11, &H::HintCI_Ans, 11},
    {&R::Hint_Ans12, &H::HintCI_Ans, 12},       {&R::Hint_Ans13, &H::HintCI_Ans, 13},
};
static_assert(std::size(kHintPages) == 40, "one row per hint context");

}  // namespace

// Shows the frame and the picture of every hint context that is set; several
// can show at once, from one group or more. No sound, no flag.
void GameManager::CI_HintOpen01() {
  for (const HintPage& page : kHintPages) {
    if (!(this->*page.flag)) continue;
    Show((this->*page.group)[0]);
    Show((this->*page.group)[page.index]);
  }
}

void GameManager::HintFadeIN_OFF() { Hide(screenFade[4]); }

// Closes every page of the panel. The ticket contexts end with it; the item,
// use and answer contexts belong to the view still open below, so a further
// video asked for from there shows the same hint again.
void GameManager::PushButton_Close_HintCutIn01() {
  Sound(SE_UI[3]);
  for (int i = 0; i <= 5; ++i) Hide(HintCI_Tickets[i]);
  for (auto flag : kTicketHintFlags) this->*flag = false;
  for (ElementGroup H::*group : {&H::HintCI_Items, &H::HintCI_Use}) {
    for (int i = 0; i <= 8; ++i) Hide((this->*group)[i]);
    for (int i = 12; i <= 14; ++i) Hide((this->*group)[i]);
  }
  for (int i = 0; i <= 13; ++i) Hide(HintCI_Ans[i]);
}

}  // namespace nr
