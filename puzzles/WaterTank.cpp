// The water tank of room 1B: its cut-in shows the water (murky or clean),
// the soul fish bought so far, and the spirits picture. The cut-in is the
// only place that puts fish into the tank and completes the collection.
#include "core/GameManager.h"
#include "puzzles/ItemUses.h"

#include "core/Effects.h"

namespace nr {
namespace {

struct Fish {
  bool Record::*bought;  // flag_SoulFishNNGet, set by the soul shop
  int picture;           // CI_Use03[picture]
  bool Record::*inTank;  // the fourth fish's in-tank flag is flag_SoulFish05On
  int inRoom;            // room01B[inRoom]: the same fish in the room's tank
};
constexpr Fish kFish[] = {
    {&Record::flag_SoulFish01Get, 21, &Record::flag_SoulFish01On, 28},
    {&Record::flag_SoulFish02Get, 22, &Record::flag_SoulFish02On, 29},
    {&Record::flag_SoulFish03Get, 23, &Record::flag_SoulFish03On, 30},
    {&Record::flag_SoulFish04Get, 24, &Record::flag_SoulFish05On, 31},
};

// The spirits picture for SpiritsScore 1 ... 4: CI_Use03[3] ... [6].
constexpr int kFirstSpiritsPicture = 3;

}  // namespace

void ItemUses::OpenWaterTank() {
  GameContext& g = game_;
  // Only the murky tank asks for a hint (the tablets); its hint button lies
  // on the murky water, so a clean tank offers no video to pay for nothing.
  Apply(g, {UISound(1), Show(&Handles::CI_Use03, 0), Set(&Record::Hint_Item03).If(&Record::flag_Use3_1, false)});
  // Clean water.
  if (g.flag_Use3_1)
    Apply(g, {Hide(&Handles::CI_Use03, 10), Hide(&Handles::CI_Use03, 7), Show(&Handles::CI_Use03, 8),
              Show(&Handles::CI_Use03, 2), Hide(&Handles::CI_Use03, 15)});
  // The fish bought so far swim in the tank.
  bool allIn = true;
  for (const auto& fish : kFish) {
    if (g.*(fish.bought)) {
      g.Show(g.CI_Use03[fish.picture]);
      g.Show(g.room01B[fish.inRoom]);
      g.*(fish.inTank) = true;
    }
    allIn = allIn && g.*(fish.inTank);
  }
  // All four: the collection is complete, once.
  if (!g.flag_SoulFishComp && allIn) {
    g.flag_SoulFishComp = true;
    g.Show(g.room01B[26]);
    g.Sound(g.SE_UI[9]);
  }
  if (g.flag_SoulFishComp) g.Show(g.CI_Use03[20]);
  // The spirits picture; any other count leaves the four as they are.
  if (g.SpiritsScore >= 1 && g.SpiritsScore <= 4)
    for (int n = 1; n <= 4; ++n) g.SetShown(g.CI_Use03[kFirstSpiritsPicture + n - 1], n == g.SpiritsScore);
}

void GameManager::PushButton_Room01B_Use03() { itemUses_->OpenWaterTank(); }

}  // namespace nr
