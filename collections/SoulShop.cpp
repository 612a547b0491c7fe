// The soul shop of room 6B: four soul fish for souls. A first visit asks
// first; the fish bought go into the tank of room 1B when it next opens.
#include "collections/CollectionTables.h"
#include "collections/Collections.h"
#include "core/GameManager.h"

namespace nr {
namespace {

constexpr SoulFish kFish[] = {
#define NR_SOUL_FISH(N, NN, price, purchaseSound) \
  {N, AtLeast(&Record::SoulScore, price), price, &Record::flag_SoulFish##NN##Get, purchaseSound},
#include "collections/SoulFish.def"
#undef NR_SOUL_FISH
};

const SoulFish& Fish(int n) { return kFish[n - 1]; }

}  // namespace

std::span<const SoulFish> SoulFishTable() { return kFish; }

void Collections::OpenSoulShop() {
  GameContext& g = game_;
  g.Sound(g.SE_UI[0]);
  g.Show(g.CI_SoulShop[0]);
  if (!g.flag_GhostOpen) {
    g.Show(g.CI_SoulShop[1]);
    return;
  }
  g.Schedule(Step::SoulShopCI_Menu01, 0.1);
}

void Collections::AgreeToTrade() {
  GameContext& g = game_;
  g.Hide(g.CI_SoulShop[1]);
  g.Schedule(Step::SoulShopCI_Menu01, 0.1);
  g.flag_GhostOpen = true;
}

// Asked again on the next visit.
void Collections::DeclineTrade() { Apply(game_, {Hide(&Handles::CI_SoulShop, 0, 1)}); }

void Collections::ShowFishPage() {
  GameContext& g = game_;
  g.Sound(g.SE_UI[2]);
  g.Show(g.CI_SoulShop[2]);
  for (const auto& f : kFish) {
    const bool bought = g.*(f.bought);
    g.SetShown(g.CI_SoulShop[4 + f.number], !bought);
    g.SetShown(g.CI_SoulShop[14 + f.number], bought);
  }
  if (g.flag_SoulFishComp) g.Show(g.CI_SoulShop[3]);
}

void Collections::BuyFish(int n) {
  GameContext& g = game_;
  AskToBuy(g, Fish(n).enough, g.CI_SoulShop[2], g.CI_SoulShop[10 + n]);
}

void Collections::CancelFish() {
  Apply(game_, {UISound(3), Hide(&Handles::CI_SoulShop, 11, 14), Show(&Handles::CI_SoulShop, 2)});
}

// Confirmed without a further test. The tank of room 1B takes the fish the
// next time it opens.
void Collections::ConfirmFish(int n) {
  GameContext& g = game_;
  const SoulFish& f = Fish(n);
  Purchase(g, &Handles::CI_SoulShop, n, &Record::SoulScore, f.price, f.purchaseSound);
  g.*(f.bought) = true;
  ++g.SpiritsScore;
  g.Schedule(Step::ExitSave01, 0.1);  // the fish and its price, together
}

// The fish page stays as it is for the next opening.
void Collections::CloseSoulShop() {
  Apply(game_, {UISound(3), Hide(&Handles::CI_SoulShop, 0), Hide(&Handles::CI_SoulShop, 11, 14),
                Hide(&Handles::CI_SoulShop, 20, 24)});
}

// --- The soul shop's handlers and steps, each a forward.
void GameManager::PushButton_SoulShopOpder01() { collections_->OpenSoulShop(); }
void GameManager::PushButton_SoulShopTalkCheck_Yes() { collections_->AgreeToTrade(); }
void GameManager::PushButton_SoulShopTalkCheck_No() { collections_->DeclineTrade(); }
void GameManager::SoulShopCI_Menu01() { collections_->ShowFishPage(); }
void GameManager::PushButton_Close_SoulShopCheck() { collections_->CancelFish(); }
void GameManager::PushButton_Close_SoulShop() { collections_->CloseSoulShop(); }

#define NR_SOUL_FISH(N, NN, ...)                                                 \
  void GameManager::PushButton_SoulFish##NN##Get() { collections_->BuyFish(N); } \
  void GameManager::PushButton_SoulFish##NN##Check_Yes() { collections_->ConfirmFish(N); }
#include "collections/SoulFish.def"
#undef NR_SOUL_FISH

}  // namespace nr
