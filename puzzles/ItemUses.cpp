// The item uses and pick-ups: one routine walks the rows of
// puzzles/ItemUses.def; each row's step is a one-line forward to it.
#include "puzzles/ItemUses.h"

#include <span>

#include "core/Effects.h"
#include "core/GameManager.h"
#include "inventory/Inventory.h"

namespace nr {
namespace {

struct ItemUseRow {
  Step step;
  std::span<const Condition> needs;
  Effects refused;
  Effects effects;
  int item;  // the item bar's side of a pick-up: item 2 ... 8, or item 1 ...
  int part;  // ... with part 1 ... 4; 0 0 for none
};

#define NR_ITEM_USE(step, needs, refused, effects, item, part)            \
  constexpr Condition k##step##Needs[] = {Condition{}, NR_UNPAREN needs}; \
  NR_EFFECTS(k##step##Refused, refused)                                   \
  NR_EFFECTS(k##step##Effects, effects)
#include "puzzles/ItemUses.def"
#undef NR_ITEM_USE

constexpr ItemUseRow kItemUses[] = {
#define NR_ITEM_USE(step, needs, refused, effects, item, part) \
  {Step::step, k##step##Needs, NR_EFFECT_LIST(k##step##Refused), NR_EFFECT_LIST(k##step##Effects), item, part},
#include "puzzles/ItemUses.def"
#undef NR_ITEM_USE
};

}  // namespace

void ItemUses::Run(Step step) {
  for (const auto& row : kItemUses) {
    if (row.step != step) continue;
    if (!Holds(game_, row.needs)) return Apply(game_, row.refused);
    Apply(game_, row.effects);
    if (row.item) game_.inventory().HandOverItem(row.item, row.part);
    return;
  }
}

#define NR_ITEM_USE(step, ...) \
  void GameManager::step() { itemUses_->Run(Step::step); }
#include "puzzles/ItemUses.def"
#undef NR_ITEM_USE

}  // namespace nr
