#pragma once
// The shops and collections as tables: cafe menus, sale articles, soul fish,
// decorations, soul ghosts and the completion board's plates. One row per
// entry; each table is walked by one routine (collections/*.cpp), and the
// handlers named after the rows are one-line forwards onto those routines.

#include <vector>

#include "core/Effects.h"

namespace nr {

// Offers 4, 5 and 6 of the cafe and the shop sale come with the same
// progress; both cut-ins show an unlocked offer at [entry] and cover a locked
// one with [cover].
struct OfferUnlock {
  bool R::*flag;
  int entry;
  int cover;
};
inline const OfferUnlock kOfferUnlocks[] = {
    {&R::flag_Ans05, 4, 7}, {&R::flag_Ans06, 5, 8}, {&R::flag_Eve02, 6, 9}};
// Uncovers the offers of `cutIn` whose progress is made.
void ShowUnlockedOffers(GameManager& g, const ElementGroup& cutIn);

// The buy button of the shop sale and the soul shop: with enough of the
// currency the page gives way to the confirmation, else the refusal sound.
void AskToBuy(GameManager& g, int32_t have, int price, ElementRef page, ElementRef confirmation);

// --- Cafe: menu n's confirmation is CI_CafeMenu[10 + n], its dish room08C[2 + n].
enum class FullSound { Never, EveryPip, FirstPip };  // SE_UI[5] when the pip leaves 10 energy
struct CafeMenu {
  int cost;                     // coins
  bool refusesEmptyPurse;       // SE_UI[5] on an order with no coins at all
  std::vector<int> servingSounds;  // SE_BG
  double pipInterval;           // seconds between two pips
  FullSound fullSound;
  std::vector<Step> pips;       // one energy pip each, the first 0.5 s after the order
  Step end;                     // the meal is over, 2 s after the order
};
const std::vector<CafeMenu>& CafeMenus();  // menus 1 ... 6

// --- Shop sale: article n's confirmation is CI_ShopSale[10 + n], its
// purchase picture [20 + n].
struct SaleArticle {
  int price;        // coins
  int buyButton;    // CI_ShopSale
  int soldMark;     // CI_ShopSale
  bool R::*bought;  // flag_SaleNNGet
  bool R::*placed;  // flag_SaleNNON
  int element;      // room01B
  std::vector<AnimationRef H::*> placement;
  bool hidesOldSofa;  // room01B[0] makes way for it
};
const std::vector<SaleArticle>& SaleArticles();  // articles 1 ... 6

// --- Soul shop: fish n's buy button is CI_SoulShop[4 + n], its confirmation
// [10 + n], its bought mark [14 + n], its purchase picture [20 + n].
struct SoulFish {
  int price;        // souls
  bool R::*bought;  // flag_SoulFishNNGet
  bool purchaseSound;  // SE_UI[20] on the confirmation
};
const std::vector<SoulFish>& SoulFishes();  // fish 1 ... 4

// --- Decorations, in the order they are placed in room 1B.
struct Decoration {
  int foundIn;             // RoomNo of the view it lies in
  bool R::*after;          // shown there once this is set (nullptr: from the start)
  std::vector<int> pickups;  // DecoObj
  int question;            // DecoCheck
  bool R::*got;            // ...Get_inRoom1B
  bool R::*placed;         // ..._inRoom1B_ON
  bool R::*counted;        // Deco0N_ON
  int placedElement;       // DecoObj
  AnimationRef H::*animation;
  Step placementStep;
};
const std::vector<Decoration>& Decorations();  // chair, plant, book, map, box, mask

// --- Soul ghosts of room 2B: base b, appearing b + 1, present b + 2,
// vanishing b + 3 (room02B); the charm c is room02B[c].
struct SoulGhost {
  int base;
  int charm;
  bool R::*present;
  Step appear2;
  Step free1;
  Step free2;
  Step appear1;  // the return, 10 s after the reward
};
const std::vector<SoulGhost>& SoulGhosts();  // L1, L2, R1, R2

// --- Completion board: normal picture room01B[element], lit [element + 1].
struct Plate {
  bool R::*complete;
  int element;
  Step back;
  bool twoSounds;  // the antiques plate sounds twice per tap
};
const std::vector<Plate>& Plates();  // antiques, tickets, jobs, shop, soul fish

}  // namespace nr
