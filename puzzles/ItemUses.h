#pragma once
// Using items where they belong, and the items that lie in rooms: the rows of
// puzzles/ItemUses.def, walked by Run; the water tank's opener, which shows
// the soul fish bought so far and completes their collection.

#include "core/GameSteps.h"

namespace nr {

class GameContext;

class ItemUses {
 public:
  explicit ItemUses(GameContext& game) : game_(game) {}

  // The row of `step`: what it needs, else its refusal; its effects and, for
  // a pick-up, the item bar's side.
  void Run(Step step);
  // The tank cut-in of room 1B (puzzles/WaterTank.cpp).
  void OpenWaterTank();

 private:
  GameContext& game_;
};

}  // namespace nr
