// What the three shops share: offers that come with progress, and the buy
// button's test of the purse.
#include "collections/Collections.h"

namespace nr {

void ShowUnlockedOffers(GameManager& g, const ElementGroup& cutIn) {
  for (const auto& u : kOfferUnlocks) {
    if (!(g.*(u.flag))) continue;
    g.Hide(cutIn[u.cover]);
    g.Show(cutIn[u.entry]);
  }
}

void AskToBuy(GameManager& g, int32_t have, int price, ElementRef page, ElementRef confirmation) {
  if (have < price) {
    g.Sound(g.SE_UI[5]);
    return;
  }
  g.Sound(g.SE_UI[2]);
  g.Hide(page);
  g.Show(confirmation);
}

}  // namespace nr
