// The cafe of room 8: six menus that turn coins into energy, one pip at a
// time while the player character eats, never above 10.
#include "collections/CollectionMacros.h"
#include "collections/CollectionTables.h"
#include "collections/Collections.h"
#include "core/GameManager.h"

namespace nr {
namespace {

constexpr int32_t kMaxEnergy = 10;

#define NR_CAFE_PIP(N, K) Step::CafeMenu##N##_break0##K,
#define NR_CAFE_MENU(N, cost, refusesEmptyPurse, pips, pipInterval, fullSound, serving) \
  constexpr Step kPips##N[] = {NR_FOR_PIPS(pips, NR_CAFE_PIP, N)};                      \
  NR_EFFECTS(kServing##N, serving)
#include "collections/CafeMenus.def"
#undef NR_CAFE_MENU
#undef NR_CAFE_PIP

constexpr CafeMenu kMenus[] = {
#define NR_CAFE_MENU(N, cost, refusesEmptyPurse, pips, pipInterval, fullSound, serving) \
  {N,                                                                                   \
   AtLeast(&Record::CoinScore, cost),                                                   \
   cost,                                                                                \
   refusesEmptyPurse,                                                                   \
   pipInterval,                                                                         \
   FullSound::fullSound,                                                                \
   kPips##N,                                                                            \
   Step::CafeMenu##N##_breakEnd,                                                        \
   NR_EFFECT_LIST(kServing##N)},
#include "collections/CafeMenus.def"
#undef NR_CAFE_MENU
};

const CafeMenu& Menu(int n) { return kMenus[n - 1]; }

}  // namespace

std::span<const CafeMenu> CafeMenuTable() { return kMenus; }

void Collections::OpenCafe() {
  GameContext& g = game_;
  Apply(g, {UISound(0), Show(&Handles::CI_CafeMenu, 0, 1), Hide(&Handles::room08C, 0), Show(&Handles::room08C, 1)});
  ShowUnlockedOffers(g, &Handles::CI_CafeMenu);
}

void Collections::OrderMenu(int n) {
  GameContext& g = game_;
  const CafeMenu& m = Menu(n);
  if (m.enough.HoldsFor(g)) {
    g.Sound(g.SE_UI[0]);
    g.Hide(g.CI_CafeMenu[1]);
    g.Show(g.CI_CafeMenu[10 + n]);
  } else {
    g.Say("msg_coins_short");
  }
  // Only an empty purse is refused aloud; a purse short of a dearer menu is not.
  if (m.refusesEmptyPurse && Equals(&Record::CoinScore, 0).HoldsFor(g)) g.Sound(g.SE_UI[5]);
}

void Collections::CancelOrder() {
  Apply(game_, {UISound(3), Hide(&Handles::CI_CafeMenu, 11, 16), Show(&Handles::CI_CafeMenu, 1)});
}

void Collections::CloseCafe() {
  Apply(game_, {UISound(3), Hide(&Handles::CI_CafeMenu, 0), Show(&Handles::room08C, 0), Hide(&Handles::room08C, 1)});
}

// Confirmed without a further coin test.
void Collections::ServeMenu(int n) {
  GameContext& g = game_;
  const CafeMenu& m = Menu(n);
  g.Hide(g.CI_CafeMenu[0]);
  g.Hide(g.CI_CafeMenu[10 + n]);
  g.CoinScore -= m.cost;
  g.Sound(g.SE_UI[20]);
  g.Hide(g.room08C[1]);
  g.Show(g.room08C[2]);
  g.Show(g.room08C[2 + n]);
  Apply(g, m.serving);
  g.Hide(g.moveButtonRoom08[15]);
  g.Schedule(m.pips.front(), 0.5);
  g.Schedule(m.end, 2);
}

// A pip that finds the energy full adds nothing and ends the chain.
void Collections::EnergyPip(int n, int pip) {
  GameContext& g = game_;
  const CafeMenu& m = Menu(n);
  const bool more = g.EnergyScore <= kMaxEnergy - 1 && pip + 1 < static_cast<int>(m.pips.size());
  if (g.EnergyScore <= kMaxEnergy - 1) {
    ++g.EnergyScore;
    g.Sound(g.SE_UI[18]);
    if (more) g.Schedule(m.pips[pip + 1], m.pipInterval);
  }
  // The meal is over: the coins it cost and the energy it gave, saved together.
  if (!more) g.Schedule(Step::ExitSave01, 0.1);
  const bool fullSound = m.fullSound == FullSound::EveryPip || (m.fullSound == FullSound::FirstPip && pip == 0);
  if (fullSound && g.EnergyScore == kMaxEnergy) {
    g.Sound(g.SE_UI[5]);
    g.Say("msg_energy_full");
  }
}

// 2 s after the order, whatever pips are still to come.
void Collections::EndMeal(int n) {
  GameContext& g = game_;
  g.Hide(g.room08C[2]);
  g.Hide(g.room08C[2 + n]);
  g.Show(g.room08C[0]);
  g.Show(g.moveButtonRoom08[15]);
}

// --- The cafe's handlers and steps, each a forward.
void GameManager::PushButton_CafeOpder01() { collections_->OpenCafe(); }
void GameManager::PushButton_Close_CafeOrderCheck() { collections_->CancelOrder(); }
void GameManager::PushButton_Close_CafeMenu() { collections_->CloseCafe(); }

#define NR_CAFE_PIP_BODY(N, K) \
  void GameManager::CafeMenu##N##_break0##K() { collections_->EnergyPip(N, K); }
#define NR_CAFE_MENU(N, cost, refusesEmptyPurse, pips, ...)                            \
  void GameManager::PushButton_CafeMenu0##N##Get() { collections_->OrderMenu(N); }     \
  void GameManager::PushButton_CafeMenu0##N##Get_Yes() { collections_->ServeMenu(N); } \
  void GameManager::CafeMenu##N##_breakEnd() { collections_->EndMeal(N); }             \
  NR_FOR_PIPS(pips, NR_CAFE_PIP_BODY, N)
#include "collections/CafeMenus.def"
#undef NR_CAFE_MENU
#undef NR_CAFE_PIP_BODY

}  // namespace nr
