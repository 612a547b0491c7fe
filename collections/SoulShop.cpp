// The soul shop of room 6B: four soul fish for souls. A first visit asks
// first; the fish bought go into the tank of room 1B when it next opens.
#include "collections/Collections.h"

namespace nr {

const std::vector<SoulFish>& SoulFishes() {
  static const std::vector<SoulFish> fish = {
      {10, &R::flag_SoulFish01Get, true},
      {20, &R::flag_SoulFish02Get, false},
      {30, &R::flag_SoulFish03Get, true},
      {40, &R::flag_SoulFish04Get, true},
  };
  return fish;
}

namespace {
const SoulFish& Fish(int n) { return SoulFishes()[n - 1]; }
}  // namespace

void GameManager::PushButton_SoulShopOpder01() {
  Sound(SE_UI[0]);
  Show(CI_SoulShop[0]);
  if (!flag_GhostOpen) {
    Show(CI_SoulShop[1]);
    return;
  }
  Schedule(Step::SoulShopCI_Menu01, 0.1);
}

void GameManager::PushButton_SoulShopTalkCheck_Yes() {
  Hide(CI_SoulShop[1]);
  Schedule(Step::SoulShopCI_Menu01, 0.1);
  flag_GhostOpen = true;
}

// Asked again on the next visit.
void GameManager::PushButton_SoulShopTalkCheck_No() { Apply(*this, {nr::Hide(&H::CI_SoulShop, 0, 1)}); }

void GameManager::SoulShopCI_Menu01() {
  Sound(SE_UI[2]);
  Show(CI_SoulShop[2]);
  int n = 1;
  for (const auto& f : SoulFishes()) {
    const bool bought = this->*(f.bought);
    SetShown(CI_SoulShop[4 + n], !bought);
    SetShown(CI_SoulShop[14 + n], bought);
    ++n;
  }
  if (flag_SoulFishComp) Show(CI_SoulShop[3]);
}

void GameManager::SoulFishBuy(int n) {
  AskToBuy(*this, SoulScore, Fish(n).price, CI_SoulShop[2], CI_SoulShop[10 + n]);
}

void GameManager::PushButton_Close_SoulShopCheck() {
  Apply(*this, {UISound(3), nr::Hide(&H::CI_SoulShop, 11, 14), nr::Show(&H::CI_SoulShop, 2)});
}

void GameManager::SoulFishConfirm(int n) {
  const SoulFish& f = Fish(n);
  Sound(SE_UI[4]);
  Hide(CI_SoulShop[10 + n]);
  SoulScore -= f.price;
  if (f.purchaseSound) Sound(SE_UI[20]);
  Show(CI_SoulShop[20]);
  Show(CI_SoulShop[20 + n]);
  Schedule(Step::ShopGetSE01, 0.3);
  this->*(f.bought) = true;
  ++SpiritsScore;
}

// The fish page stays shown for the next opening.
void GameManager::PushButton_Close_SoulShop() {
  Apply(*this, {UISound(3), nr::Hide(&H::CI_SoulShop, 0), nr::Hide(&H::CI_SoulShop, 11, 14),
                nr::Hide(&H::CI_SoulShop, 20, 24)});
}

#define NR_FISH(N)                                                          \
  void GameManager::PushButton_SoulFish0##N##Get() { SoulFishBuy(N); }      \
  void GameManager::PushButton_SoulFish0##N##Check_Yes() { SoulFishConfirm(N); }
NR_FISH(1) NR_FISH(2) NR_FISH(3) NR_FISH(4)
#undef NR_FISH

}  // namespace nr
