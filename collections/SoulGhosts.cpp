// Souls from ghosts, freed with the charm (item 6): four small ghosts of room
// 2B that come back 10 s after each freeing, and the big ghost of room 6A that
// only the dark of an empty energy bar lets out. Souls never pass 99.
#include "collections/Collections.h"

namespace nr {

const std::vector<SoulGhost>& SoulGhosts() {
  using S = Step;
  static const std::vector<SoulGhost> ghosts = {
      {10, 2, &R::SoulGhostL1_ON, S::R2B_SoulGhostL1ON_2, S::R2B_SoulGhostL1_OFF_1, S::R2B_SoulGhostL1_OFF_2,
       S::R2B_SoulGhostL1ON_1},
      {15, 2, &R::SoulGhostL2_ON, S::R2B_SoulGhostL2ON_2, S::R2B_SoulGhostL2_OFF_1, S::R2B_SoulGhostL2_OFF_2,
       S::R2B_SoulGhostL2ON_1},
      {20, 3, &R::SoulGhostR1_ON, S::R2B_SoulGhostR1ON_2, S::R2B_SoulGhostR1_OFF_1, S::R2B_SoulGhostR1_OFF_2,
       S::R2B_SoulGhostR1ON_1},
      {25, 3, &R::SoulGhostR2_ON, S::R2B_SoulGhostR2ON_2, S::R2B_SoulGhostR2_OFF_1, S::R2B_SoulGhostR2_OFF_2,
       S::R2B_SoulGhostR2ON_1},
  };
  return ghosts;
}

namespace {
const SoulGhost& Ghost(int n) { return SoulGhosts()[n - 1]; }
constexpr int kMaxSouls = 99;
}  // namespace

void GameManager::GhostAppear1(int n) {
  const SoulGhost& g = Ghost(n);
  if (this->*(g.present)) return;  // already out: a second schedule does nothing
  Show(room02B[g.base]);
  Show(room02B[g.base + 1]);
  Schedule(g.appear2, 2);
}

void GameManager::GhostAppear2(int n) {
  const SoulGhost& g = Ghost(n);
  Hide(room02B[g.base + 1]);
  Show(room02B[g.base + 2]);
  this->*(g.present) = true;
}

void GameManager::GhostTap(int n) {
  const SoulGhost& g = Ghost(n);
  Sound(SE_BG[0]);
  Hide(room02C[1]);
  Show(room02B[g.charm]);
  Schedule(g.free1, 1);
  Show(room02B[8]);
  flag_Use6_1 = true;
}

void GameManager::GhostFree1(int n) {
  const SoulGhost& g = Ghost(n);
  Sound(SE_BG[27]);
  Hide(room02B[g.base + 2]);
  Show(room02B[g.base + 3]);
  Schedule(g.free2, 2);
  this->*(g.present) = false;
}

void GameManager::GhostFree2(int n) {
  const SoulGhost& g = Ghost(n);
  if (SoulScore <= kMaxSouls - 1) {
    ++SoulScore;
    Sound(SE_BG[28]);
  }
  Hide(room02B[8]);
  Hide(room02B[g.base + 3]);
  Hide(room02B[g.charm]);
  Show(room02C[1]);
  Schedule(g.appear1, 10);
}

#define NR_GHOST(N, X)                                                        \
  void GameManager::R2B_SoulGhost##X##ON_1() { GhostAppear1(N); }            \
  void GameManager::R2B_SoulGhost##X##ON_2() { GhostAppear2(N); }            \
  void GameManager::PushButton_R2B_Ghost##X##_Use06_1() { GhostTap(N); }     \
  void GameManager::R2B_SoulGhost##X##_OFF_1() { GhostFree1(N); }            \
  void GameManager::R2B_SoulGhost##X##_OFF_2() { GhostFree2(N); }
NR_GHOST(1, L1) NR_GHOST(2, L2) NR_GHOST(3, R1) NR_GHOST(4, R2)
#undef NR_GHOST

// --- Room 6A: its light follows the energy once the charm is held.
namespace {
struct DarkLevel {
  bool charm;      // flag_Item6 must be set
  int minEnergy;   // EnergyScore at least this (and below the row above)
  int shown;       // room06A[shown]; the other three of [5] ... [8] are hidden
  bool bigGhost;
};
// Tested in order; the first row that fits applies.
constexpr DarkLevel kDarkLevels[] = {
    {false, 0, 5, false},  // without the charm, whatever the energy
    {true, 5, 6, false},   // light
    {true, 1, 7, false},   // dim
    {true, 0, 8, true},    // dark: the big ghost comes out
};
}  // namespace

void GameManager::R6A_RoomDarkLevel() {
  for (const auto& level : kDarkLevels) {
    if (level.charm != flag_Item6 || EnergyScore < level.minEnergy) continue;
    for (int e = 5; e <= 8; ++e) SetShown(room06A[e], e == level.shown);
    if (level.bigGhost) Schedule(Step::R6A_BigGhost_ON01, 0.6);
    return;
  }
}

void GameManager::R6A_BigGhost_ON01() {
  Apply(*this, {nr::Show(&H::room06A, 10), nr::Show(&H::room06A, 11), After(Step::R6A_BigGhost_ON02, 2)});
}

void GameManager::R6A_BigGhost_ON02() { Apply(*this, {nr::Hide(&H::room06A, 11), nr::Show(&H::room06A, 12)}); }

void GameManager::PushButton_R6A_Ghost01_Use06_1() {
  Apply(*this, {BGSound(0), nr::Hide(&H::room06C, 1), nr::Show(&H::room06C, 2), After(Step::R6A_SoulGhost01_OFF_1, 1)});
}

void GameManager::R6A_SoulGhost01_OFF_1() {
  Apply(*this, {BGSound(27), nr::Hide(&H::room06A, 12), nr::Show(&H::room06A, 13), After(Step::R6A_SoulGhost01_OFF_2, 2)});
}

// Five souls, or up to 99 from 95 on (from 90 to 93 both rewards sound).
void GameManager::R6A_SoulGhost01_OFF_2() {
  if (SoulScore <= kMaxSouls - 5) {
    SoulScore += 5;
    Sound(SE_BG[28]);
  }
  if (SoulScore >= kMaxSouls - 4 && SoulScore <= kMaxSouls - 1) {
    SoulScore = kMaxSouls;
    Sound(SE_BG[28]);
  }
  Apply(*this, {nr::Hide(&H::room06A, 10), nr::Hide(&H::room06A, 13), nr::Hide(&H::room06C, 2), nr::Show(&H::room06C, 1)});
}

}  // namespace nr
