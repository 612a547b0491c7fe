// The item bar's side of every item get, and the item bar rebuilt from the
// possession flags at start-up: both walk the rows of inventory/ItemGets.def.
// The room side of each get belongs to the place it lies in.
#include "inventory/Inventory.h"

#include "core/Effects.h"

namespace nr {
namespace {

struct ItemGet {
  int item;
  int part;
  bool Record::*held;
  int iconBefore;
  int iconAfter;
  Step open;
  double delay;
  bool quiet;
};

constexpr ItemGet kGets[] = {
#define NR_ITEM_GET(item, part, held, iconBefore, iconAfter, openStep, delay, quiet) \
  {item, part, &Record::held, iconBefore, iconAfter, Step::openStep, delay, quiet},
#include "inventory/ItemGets.def"
#undef NR_ITEM_GET
};

}  // namespace

void Inventory::HandOverItem(int item, int part) {
  GameManager& g = game_;
  for (const auto& get : kGets) {
    if (get.item != item || get.part != part) continue;
    if (!get.quiet) {
      g.Sound(g.SE_UI[4]);
      g.*(get.held) = true;
    }
    g.Hide(g.item_Icon[get.iconBefore]);
    g.Show(g.item_Icon[get.iconAfter]);
    g.Schedule(get.open, get.delay);
    g.Schedule(Step::ExitSave01, 0.1);  // what was found stays found
    return;
  }
}

// Per item, its slot shows one icon: the empty slot (the first row's
// iconBefore) while nothing is held, else the icon of the last row held
// (item 1: the highest part).
void Inventory::RebuildItemBar() {
  GameManager& g = game_;
  for (size_t first = 0; first < std::size(kGets);) {
    size_t end = first;
    while (end < std::size(kGets) && kGets[end].item == kGets[first].item) ++end;
    int shown = kGets[first].iconBefore;
    for (size_t row = first; row < end; ++row)
      if (g.*(kGets[row].held)) shown = kGets[row].iconAfter;
    g.SetShown(g.item_Icon[kGets[first].iconBefore], shown == kGets[first].iconBefore);
    for (size_t row = first; row < end; ++row) g.SetShown(g.item_Icon[kGets[row].iconAfter], shown == kGets[row].iconAfter);
    first = end;
  }
}

}  // namespace nr
