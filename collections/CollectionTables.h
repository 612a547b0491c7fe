#pragma once
// The tables the collections walk, one row per entry, generated from the
// rows of collections/*.def: cafe menus, sale articles, soul fish,
// decorations, soul ghosts and the completion board's plates.

#include <span>

#include "core/Effects.h"

namespace nr {

// Offers 4, 5 and 6 of the cafe and of the shop sale come with the same
// progress; both cut-ins show an unlocked offer at [entry] and cover a locked
// one with [cover].
struct OfferUnlock {
  bool Record::*flag;
  int entry;
  int cover;
};
inline constexpr OfferUnlock kOfferUnlocks[] = {
    {&Record::flag_Ans05, 4, 7}, {&Record::flag_Ans06, 5, 8}, {&Record::flag_Eve02, 6, 9}};
// Uncovers the offers of `cutIn` whose progress is made (collections/Offers.cpp).
void ShowUnlockedOffers(GameContext& g, ElementGroup Handles::*cutIn);

// The buy button of the shop sale and the soul shop: with enough of the
// currency the page gives way to the confirmation, else the refusal sound.
void AskToBuy(GameContext& g, Condition enough, ElementRef page, ElementRef confirmation);
// The confirmed purchase of offer `n` of `cutIn`, without a further test:
// the price off `purse`, the purchase picture [20 + n] over the backdrop
// [20], the chime 0.3 s later.
void Purchase(GameContext& g, ElementGroup Handles::*cutIn, int n, int32_t Record::*purse, int32_t price,
              bool purchaseSound);

enum class FullSound { Never, EveryPip, FirstPip };  // SE_UI[5] when the pip leaves 10 energy

struct CafeMenu {
  int number;
  Condition enough;  // coins against the cost: the confirmation opens
  int32_t cost;
  bool refusesEmptyPurse;
  double pipInterval;
  FullSound fullSound;
  std::span<const Step> pips;
  Step end;
  Effects serving;
};
std::span<const CafeMenu> CafeMenuTable();  // menus 1 ... 6

struct SaleArticle {
  int number;
  Condition enough;  // coins against the price
  int32_t price;
  int buyButton;
  int soldMark;
  bool Record::*bought;
  bool Record::*placed;
  Effects inRoom;
  Effects arrival;
};
std::span<const SaleArticle> SaleArticleTable();  // articles 1 ... 6

struct SoulFish {
  int number;
  Condition enough;  // souls against the price
  int32_t price;
  bool Record::*bought;
  bool purchaseSound;
};
std::span<const SoulFish> SoulFishTable();  // fish 1 ... 4

struct Decoration {
  int number;
  int foundIn;  // RoomNo; 0: no visibility rule
  Condition shownAfter;
  int firstPickup, lastPickup;  // DecoObj
  int question;                 // DecoCheck
  int placedElement;            // DecoObj
  bool Record::*got;
  bool Record::*placed;
  bool Record::*counted;
  AnimationRef Handles::*animation;
  Step placementStep;
};
std::span<const Decoration> DecorationTable();  // chair, plant, book, map, box, mask

struct SoulGhost {
  int number;
  int base;   // room02B: base, appearing, present, vanishing
  int charm;  // room02B
  bool Record::*present;
  Step appear1, appear2, free1, free2;
};
std::span<const SoulGhost> SoulGhostTable();  // L1, L2, R1, R2

struct Plate {
  int number;
  bool Record::*complete;
  int element;  // room01B: the plate, and lit at element + 1
  int chimes;
  Step back;
};
std::span<const Plate> PlateTable();  // antiques, tickets, jobs, shop, soul fish

}  // namespace nr
