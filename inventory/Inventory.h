#pragma once
// What the player carries: the item bar's side of every pick-up
// (inventory/ItemGets.def), the item bar rebuilt from the possession flags,
// and the item views with their pages, faces and hint contexts. The
// possession flags themselves are fields of the record.

namespace nr {

class GameContext;
struct GameRecord;

class Inventory {
 public:
  explicit Inventory(GameContext& game) : game_(game) {}

  // Item 2 ... 8, or item 1 with `part` 1 ... 4: the pick-up sound, the
  // possession flag, the slot's icon, the item view a moment later, and a
  // save.
  void HandOverItem(int item, int part = 0);
  // The start-up's rebuild of the item bar from the possession flags.
  void RebuildItemBar();
  // The one icon of an item's slot, from the possession flags; the row of
  // inventory/ItemGets.def whose icon shows, or -1 for the empty slot.
  int ShowSlot(int item);
  // A get's side of the slot: its icon, dropping in from the room.
  void ArriveInSlot(int item);

  // Item views.
  void OpenItemView(int item);  // items 2 ... 8
  void OpenItem1View();
  // Shows page `page` (11 ... 18) of item 1 alone and sets `hint` alone among
  // the eight item-1 hint contexts.
  void ShowItem1Page(int page, bool GameRecord::*hint);
  // Face flips: `toB` shows face B, otherwise face A.
  void FlipItemFace(int item, bool toB);
  void FlipItem1PartFace(int part, bool toB);

 private:
  GameContext& game_;
};

}  // namespace nr
