// What the shops share: offers that come with progress, and the buy button's
// test of the purse.
#include "collections/CollectionTables.h"

namespace nr {

void ShowUnlockedOffers(GameManager& g, ElementGroup Handles::*cutIn) {
  for (const auto& u : kOfferUnlocks)
    if (g.*(u.flag)) Apply(g, {Hide(cutIn, u.cover), Show(cutIn, u.entry)});
}

void AskToBuy(GameManager& g, Condition enough, ElementRef page, ElementRef confirmation) {
  if (!enough.HoldsFor(g)) {
    g.Sound(g.SE_UI[5]);
    return;
  }
  g.Sound(g.SE_UI[2]);
  g.Hide(page);
  g.Show(confirmation);
}

}  // namespace nr
