// The item bar's side of every item get, and the item bar rebuilt from the
// possession flags at start-up: both walk the rows of inventory/ItemGets.def.
// The room side of each get belongs to the place it lies in.
#include "inventory/Inventory.h"

#include <algorithm>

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
  bool early;
  AnimationRef GameHandles::*arrive;
};

constexpr ItemGet kGets[] = {
#define NR_ITEM_GET(item, part, held, iconBefore, iconAfter, openStep, delay, quiet, early, arrive) \
  {item, part, &Record::held, iconBefore, iconAfter, Step::openStep, delay, quiet, early, &GameHandles::arrive},
#include "inventory/ItemGets.def"
#undef NR_ITEM_GET
};

}  // namespace

void Inventory::HandOverItem(int item, int part) {
  GameContext& g = game_;
  for (const auto& get : kGets) {
    if (get.item != item || get.part != part) continue;
    if (!get.quiet) {
      g.Sound(g.SE_UI[4]);
      g.*(get.held) = true;
    }
    ArriveInSlot(item);
    g.Schedule(get.open, get.delay);
    g.Schedule(Step::ExitSave01, 0.1);  // what was found stays found
    return;
  }
}

// Per item, its slot shows one icon: the empty slot (the first row's
// iconBefore) while nothing is held, else the icon of the number of parts
// held (item 1's icons count pieces, "3/4"). The parts that come in order
// count up to the highest one held; a part that can come early (piece 4)
// adds one, so three pieces never show as four whichever came last.
int Inventory::ShowSlot(int item) {
  GameContext& g = game_;
  size_t first = 0;
  while (first < std::size(kGets) && kGets[first].item != item) ++first;
  size_t end = first;
  while (end < std::size(kGets) && kGets[end].item == item) ++end;
  if (first == end) return -1;
  int parts = 0, early = 0;
  for (size_t row = first; row < end; ++row) {
    if (!(g.*(kGets[row].held))) continue;
    if (kGets[row].early)
      ++early;
    else
      parts = static_cast<int>(row - first) + 1;
  }
  const int count = std::min(parts + early, static_cast<int>(end - first));
  const int shown = count ? kGets[first + count - 1].iconAfter : kGets[first].iconBefore;
  g.SetShown(g.item_Icon[kGets[first].iconBefore], shown == kGets[first].iconBefore);
  for (size_t row = first; row < end; ++row)
    g.SetShown(g.item_Icon[kGets[row].iconAfter], shown == kGets[row].iconAfter);
  return count ? static_cast<int>(first) + count - 1 : -1;
}

// Only a get plays the drop-in: the rebuild at a resume shows the same icon
// standing in its slot.
void Inventory::ArriveInSlot(int item) {
  GameContext& g = game_;
  const int row = ShowSlot(item);
  if (row >= 0) g.PlayClip(g.*(kGets[row].arrive), "arrive");
}

void Inventory::RebuildItemBar() {
  for (size_t row = 0; row < std::size(kGets); ++row)
    if (row == 0 || kGets[row].item != kGets[row - 1].item) ShowSlot(kGets[row].item);
}

}  // namespace nr
