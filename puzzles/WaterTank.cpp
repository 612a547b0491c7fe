// The water tank of room 1B: its cut-in shows the water (murky or clean),
// the soul fish bought so far, and the spirits picture. The cut-in is the
// only place that puts fish into the tank and completes the collection.
#include "core/Effects.h"

namespace nr {
namespace {

struct Fish {
  bool R::*bought;   // flag_SoulFishNNGet, set by the soul shop
  int picture;       // CI_Use03[picture]
  bool R::*inTank;   // the fourth fish's in-tank flag is flag_SoulFish05On
};
constexpr Fish kFish[] = {
    {&R::flag_SoulFish01Get, 21, &R::flag_SoulFish01On},
    {&R::flag_SoulFish02Get, 22, &R::flag_SoulFish02On},
    {&R::flag_SoulFish03Get, 23, &R::flag_SoulFish03On},
    {&R::flag_SoulFish04Get, 24, &R::flag_SoulFish05On},
};

// The spirits picture for SpiritsScore 1 ... 4: CI_Use03[3] ... [6].
constexpr int kFirstSpiritsPicture = 3;

}  // namespace

void GameManager::OpenWaterTank() {
  Apply(*this, {UISound(1), nr::Show(&H::CI_Use03, 0), Set(&R::Hint_Item03)});
  // Clean water.
  if (flag_Use3_1)
    Apply(*this, {nr::Hide(&H::CI_Use03, 10), nr::Hide(&H::CI_Use03, 7), nr::Show(&H::CI_Use03, 8), nr::Show(&H::CI_Use03, 2),
                  nr::Hide(&H::CI_Use03, 15)});
  // The fish bought so far swim in the tank.
  bool allIn = true;
  for (const auto& fish : kFish) {
    if (this->*(fish.bought)) {
      Show(CI_Use03[fish.picture]);
      this->*(fish.inTank) = true;
    }
    allIn = allIn && this->*(fish.inTank);
  }
  // All four: the collection is complete, once.
  if (!flag_SoulFishComp && allIn) {
    flag_SoulFishComp = true;
    Show(room01B[26]);
    Sound(SE_UI[9]);
  }
  if (flag_SoulFishComp) Show(CI_Use03[20]);
  // The spirits picture; any other count leaves the four as they are.
  if (SpiritsScore >= 1 && SpiritsScore <= 4)
    for (int n = 1; n <= 4; ++n) SetShown(CI_Use03[kFirstSpiritsPicture + n - 1], n == SpiritsScore);
}

void GameManager::PushButton_Room01B_Use03() { OpenWaterTank(); }

}  // namespace nr
