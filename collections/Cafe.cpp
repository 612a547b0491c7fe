// The cafe of room 8: six menus that turn coins into energy, one pip at a
// time while the player character eats, never above 10.
#include "collections/Collections.h"

namespace nr {

const std::vector<CafeMenu>& CafeMenus() {
  using S = Step;
  static const std::vector<CafeMenu> menus = {
      {1, true, {83, 85}, 0.5, FullSound::EveryPip,
       {S::CafeMenu1_break00, S::CafeMenu1_break01, S::CafeMenu1_break02}, S::CafeMenu1_breakEnd},
      {1, true, {83, 85}, 0.5, FullSound::Never,
       {S::CafeMenu2_break00, S::CafeMenu2_break01, S::CafeMenu2_break02}, S::CafeMenu2_breakEnd},
      {1, true, {85}, 0.5, FullSound::Never,
       {S::CafeMenu3_break00, S::CafeMenu3_break01, S::CafeMenu3_break02}, S::CafeMenu3_breakEnd},
      {2, false, {83, 85}, 0.5, FullSound::Never,
       {S::CafeMenu4_break00, S::CafeMenu4_break01, S::CafeMenu4_break02, S::CafeMenu4_break03,
        S::CafeMenu4_break04},
       S::CafeMenu4_breakEnd},
      {3, true, {83, 85}, 0.5, FullSound::Never,
       {S::CafeMenu5_break00, S::CafeMenu5_break01, S::CafeMenu5_break02, S::CafeMenu5_break03,
        S::CafeMenu5_break04, S::CafeMenu5_break05, S::CafeMenu5_break06, S::CafeMenu5_break07},
       S::CafeMenu5_breakEnd},
      {4, false, {85}, 0.4, FullSound::FirstPip,
       {S::CafeMenu6_break00, S::CafeMenu6_break01, S::CafeMenu6_break02, S::CafeMenu6_break03,
        S::CafeMenu6_break04, S::CafeMenu6_break05, S::CafeMenu6_break06, S::CafeMenu6_break07,
        S::CafeMenu6_break08, S::CafeMenu6_break09},
       S::CafeMenu6_breakEnd},
  };
  return menus;
}

namespace {
const CafeMenu& Menu(int n) { return CafeMenus()[n - 1]; }
constexpr int kMaxEnergy = 10;
}  // namespace

void GameManager::PushButton_CafeOpder01() {
  Apply(*this, {UISound(0), nr::Show(&H::CI_CafeMenu, 0), nr::Show(&H::CI_CafeMenu, 1), nr::Hide(&H::room08C, 0),
                nr::Show(&H::room08C, 1)});
  ShowUnlockedOffers(*this, CI_CafeMenu);
}

void GameManager::CafeOrder(int n) {
  const CafeMenu& m = Menu(n);
  if (CoinScore >= m.cost) {
    Sound(SE_UI[0]);
    Hide(CI_CafeMenu[1]);
    Show(CI_CafeMenu[10 + n]);
  }
  // Only an empty purse is refused aloud; a purse short of a dearer menu is not.
  if (m.refusesEmptyPurse && CoinScore == 0) Sound(SE_UI[5]);
}

void GameManager::PushButton_Close_CafeOrderCheck() {
  Apply(*this, {UISound(3), nr::Hide(&H::CI_CafeMenu, 11, 16), nr::Show(&H::CI_CafeMenu, 1)});
}

void GameManager::PushButton_Close_CafeMenu() {
  Apply(*this, {UISound(3), nr::Hide(&H::CI_CafeMenu, 0), nr::Show(&H::room08C, 0), nr::Hide(&H::room08C, 1)});
}

void GameManager::CafeConfirm(int n) {
  const CafeMenu& m = Menu(n);
  Hide(CI_CafeMenu[0]);
  Hide(CI_CafeMenu[10 + n]);
  CoinScore -= m.cost;
  Sound(SE_UI[20]);
  Hide(room08C[1]);
  Show(room08C[2]);
  Show(room08C[2 + n]);
  for (int clip : m.servingSounds) Sound(SE_BG[clip]);
  Hide(moveButtonRoom08[15]);
  Schedule(m.pips.front(), 0.5);
  Schedule(m.end, 2);
}

void GameManager::CafePip(int n, int pip) {
  const CafeMenu& m = Menu(n);
  // A pip that finds the energy full adds nothing and ends the chain.
  if (EnergyScore <= kMaxEnergy - 1) {
    ++EnergyScore;
    Sound(SE_UI[18]);
    if (pip + 1 < static_cast<int>(m.pips.size())) Schedule(m.pips[pip + 1], m.pipInterval);
  }
  const bool fullSound =
      m.fullSound == FullSound::EveryPip || (m.fullSound == FullSound::FirstPip && pip == 0);
  if (fullSound && EnergyScore == kMaxEnergy) Sound(SE_UI[5]);
}

void GameManager::CafeMealEnd(int n) {
  Hide(room08C[2]);
  Hide(room08C[2 + n]);
  Show(room08C[0]);
  Show(moveButtonRoom08[15]);
}

// Menu N's handlers and steps, each a forward onto the routines above.
#define NR_MENU(N)                                                             \
  void GameManager::PushButton_CafeMenu0##N##Get() { CafeOrder(N); }          \
  void GameManager::PushButton_CafeMenu0##N##Get_Yes() { CafeConfirm(N); }    \
  void GameManager::CafeMenu##N##_breakEnd() { CafeMealEnd(N); }
#define NR_PIP(N, K) \
  void GameManager::CafeMenu##N##_break0##K() { CafePip(N, K); }
NR_MENU(1) NR_MENU(2) NR_MENU(3) NR_MENU(4) NR_MENU(5) NR_MENU(6)
NR_PIP(1, 0) NR_PIP(1, 1) NR_PIP(1, 2)
NR_PIP(2, 0) NR_PIP(2, 1) NR_PIP(2, 2)
NR_PIP(3, 0) NR_PIP(3, 1) NR_PIP(3, 2)
NR_PIP(4, 0) NR_PIP(4, 1) NR_PIP(4, 2) NR_PIP(4, 3) NR_PIP(4, 4)
NR_PIP(5, 0) NR_PIP(5, 1) NR_PIP(5, 2) NR_PIP(5, 3) NR_PIP(5, 4) NR_PIP(5, 5) NR_PIP(5, 6) NR_PIP(5, 7)
NR_PIP(6, 0) NR_PIP(6, 1) NR_PIP(6, 2) NR_PIP(6, 3) NR_PIP(6, 4) NR_PIP(6, 5) NR_PIP(6, 6) NR_PIP(6, 7)
NR_PIP(6, 8) NR_PIP(6, 9)
#undef NR_PIP
#undef NR_MENU

}  // namespace nr
