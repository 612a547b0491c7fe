// Room 1B furnishes itself each time it is shown: the decorations got since
// the last visit land, the antiques complete, the completion plates show, and
// the sale articles bought since the last visit are put in place.
#include "collections/Collections.h"

namespace nr {

namespace {

void PlaceDecorations(GameManager& g) {
  for (const auto& d : Decorations()) {
    if (!(g.*(d.got))) continue;
    g.Show(g.DecoObj[d.placedElement]);
    if (g.*(d.placed)) continue;
    g.Play(g.*(d.animation));
    g.Schedule(d.placementStep, 0.1);
    g.*(d.counted) = true;
  }
}

// The chain puts the mask last of the five, so chair and mask mean all six.
void TestDecorationsComplete(GameManager& g) {
  if (!(g.Deco01_ON && g.Deco06_ON && !g.DecoComp)) return;
  g.Show(g.room01B[18]);
  g.Schedule(Step::DecoComp_ON01, 0.2);
  g.Schedule(Step::AntiqComp01, 4);
}

void ShowPlates(GameManager& g) {
  for (const auto& p : Plates())
    if (g.*(p.complete)) g.Show(g.room01B[p.element]);
}

// Articles bought since the last visit arrive together, each with its sound.
void PlaceSaleArticles(GameManager& g) {
  for (const auto& a : SaleArticles()) {
    if (!(g.*(a.bought))) continue;
    g.Show(g.room01B[a.element]);
    if (a.hidesOldSofa) g.Hide(g.room01B[0]);
    if (g.*(a.placed)) continue;
    for (auto animation : a.placement) g.Play(g.*animation);
    g.Sound(g.SE_UI[4]);
    g.*(a.placed) = true;
  }
}

}  // namespace

void GameManager::FurnishRoom1B() {
  PlaceDecorations(*this);
  TestDecorationsComplete(*this);
  ShowPlates(*this);
  PlaceSaleArticles(*this);
  Schedule(Step::R1B_ShopComp01, 0.2);  // on every entry, bought articles or not
}

}  // namespace nr
