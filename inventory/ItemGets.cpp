// The item bar's side of every item get: one row per item (part), walked by
// HandOverItem. The room side of each get belongs to the place it lies in.
#include "core/Effects.h"

namespace nr {
namespace {

struct ItemGet {
  int item;
  int part;        // item 1's part 1 ... 4; 0 for items 2 ... 8
  bool R::*held;   // the possession flag
  int iconBefore;  // item_Icon index hidden ...
  int iconAfter;   // ... and shown
  Step open;       // the slot's open step
  double delay;
  // Item 6's get step runs at the end of a sequence that has already played
  // the sound and set the flag.
  bool quiet = false;
};

const ItemGet kGets[] = {
    {1, 1, &R::flag_Item1_1, 1, 11, Step::PushButton_UI_Item01, 0.5},
    {1, 2, &R::flag_Item1_2, 11, 22, Step::PushButton_UI_Item01, 0.4},
    {1, 3, &R::flag_Item1_3, 22, 23, Step::PushButton_UI_Item01, 0.5},
    {1, 4, &R::flag_Item1_4, 23, 24, Step::PushButton_UI_Item01, 0.5},
    {2, 0, &R::flag_Item2, 2, 12, Step::PushButton_UI_Item02, 0.5},
    {3, 0, &R::flag_Item3, 3, 13, Step::PushButton_UI_Item03, 0.5},
    {4, 0, &R::flag_Item4, 4, 14, Step::PushButton_UI_Item04, 0.5},
    {5, 0, &R::flag_Item5, 5, 15, Step::PushButton_UI_Item05, 0.5},
    {6, 0, &R::flag_Item6, 6, 16, Step::PushButton_UI_Item06, 0.1, true},
    {7, 0, &R::flag_Item7, 7, 17, Step::PushButton_UI_Item07, 0.5},
    {8, 0, &R::flag_Item8, 8, 18, Step::PushButton_UI_Item08, 0.5},
};

}  // namespace

void GameManager::HandOverItem(int item, int part) {
  for (const auto& get : kGets) {
    if (get.item != item || get.part != part) continue;
    if (!get.quiet) {
      Sound(SE_UI[4]);
      this->*(get.held) = true;
    }
    Hide(item_Icon[get.iconBefore]);
    Show(item_Icon[get.iconAfter]);
    Schedule(get.open, get.delay);
    return;
  }
}

}  // namespace nr
