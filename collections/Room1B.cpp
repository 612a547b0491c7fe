// Room 1B furnishes itself each time it is shown: the decorations got since
// the last visit land, the antiques complete, the completion plates show, and
// the sale articles bought since the last visit are put in place.
#include "collections/CollectionTables.h"
#include "collections/Collections.h"
#include "core/GameManager.h"

namespace nr {
namespace {

void PlaceDecorations(GameContext& g) {
  for (const auto& d : DecorationTable()) {
    if (!(g.*(d.got))) continue;
    g.Show(g.DecoObj[d.placedElement]);
    if (g.*(d.placed)) continue;
    g.Play(g.*(d.animation));
    g.Schedule(d.placementStep, 0.1);
    g.*(d.counted) = true;
  }
}

// The chain puts the mask last of the five, so chair and mask mean all six.
void TestDecorationsComplete(GameContext& g) {
  if (!(g.Deco01_ON && g.Deco06_ON && !g.DecoComp)) return;
  g.Show(g.room01B[18]);
  g.Schedule(Step::DecoComp_ON01, 0.2);
  g.Schedule(Step::AntiqComp01, 4);
}

void ShowPlates(GameContext& g) {
  for (const auto& p : PlateTable())
    if (g.*(p.complete)) g.Show(g.room01B[p.element]);
}

// Articles bought since the last visit arrive together, each with its sound.
void PlaceSaleArticles(GameContext& g) {
  for (const auto& a : SaleArticleTable()) {
    if (!(g.*(a.bought))) continue;
    Apply(g, a.inRoom);
    if (g.*(a.placed)) continue;
    Apply(g, a.arrival);
    g.Sound(g.SE_UI[4]);
    g.*(a.placed) = true;
  }
}

}  // namespace

void Collections::FurnishRoom1B() {
  GameContext& g = game_;
  PlaceDecorations(g);
  TestDecorationsComplete(g);
  ShowPlates(g);
  PlaceSaleArticles(g);
  g.Schedule(Step::R1B_ShopComp01, 0.2);  // on every entry, bought articles or not
}

void GameManager::FurnishRoom1B() { collections_->FurnishRoom1B(); }

}  // namespace nr
