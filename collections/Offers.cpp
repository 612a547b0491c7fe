// What the shops share: offers that come with progress, the buy button's test
// of the purse, and the confirmed purchase.
#include "collections/CollectionTables.h"

namespace nr {

void ShowUnlockedOffers(GameContext& g, ElementGroup Handles::*cutIn) {
  for (const auto& u : kOfferUnlocks)
    if (g.*(u.flag)) Apply(g, {Hide(cutIn, u.cover), Show(cutIn, u.entry)});
}

void AskToBuy(GameContext& g, Condition enough, ElementRef page, ElementRef confirmation) {
  if (!enough.HoldsFor(g)) {
    g.Sound(g.SE_UI[5]);
    g.Say(enough.counter == &Record::SoulScore ? "msg_souls_short" : "msg_coins_short");
    return;
  }
  g.Sound(g.SE_UI[2]);
  g.Hide(page);
  g.Show(confirmation);
}

void Purchase(GameContext& g, ElementGroup Handles::*cutIn, int n, int32_t Record::*purse, int32_t price,
              bool purchaseSound) {
  g.Sound(g.SE_UI[4]);
  g.Hide((g.*cutIn)[10 + n]);
  g.*purse -= price;
  if (purchaseSound) g.Sound(g.SE_UI[20]);
  g.Show((g.*cutIn)[20]);
  g.Show((g.*cutIn)[20 + n]);
  g.Schedule(Step::ShopGetSE01, 0.3);
}

}  // namespace nr
