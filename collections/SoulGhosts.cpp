// Souls from ghosts, freed with the charm (item 6): four small ghosts of room
// 2B that come back 10 s after each freeing, and the big ghost of room 6A that
// only the dark of an empty energy bar lets out. Souls never pass 99.
#include "collections/CollectionTables.h"
#include "collections/Collections.h"
#include "core/GameManager.h"

namespace nr {
namespace {

constexpr int32_t kMaxSouls = 99;
constexpr int32_t kRoom2B = 12;  // RoomNo of view 2B

constexpr SoulGhost kGhosts[] = {
#define NR_SOUL_GHOST(N, X, base, charm) \
  {N,                                    \
   base,                                 \
   charm,                                \
   &Record::SoulGhost##X##_ON,           \
   Step::R2B_SoulGhost##X##ON_1,         \
   Step::R2B_SoulGhost##X##ON_2,         \
   Step::R2B_SoulGhost##X##_OFF_1,       \
   Step::R2B_SoulGhost##X##_OFF_2},
#include "collections/SoulGhosts.def"
#undef NR_SOUL_GHOST
};

const SoulGhost& Ghost(int n) { return kGhosts[n - 1]; }

// Room 6A's light, room06A[5] ... [8]: without the charm whatever the energy,
// light, dim, and dark, which lets the big ghost out.
constexpr Rule kDarkLevels[] = {
    {{Not(&Record::flag_Item6)}, {ShowOnly(&Handles::room06A, 5, 8, 5)}},
    {{Is(&Record::flag_Item6), AtLeast(&Record::EnergyScore, 5)}, {ShowOnly(&Handles::room06A, 5, 8, 6)}},
    {{Is(&Record::flag_Item6), AtLeast(&Record::EnergyScore, 1), Below(&Record::EnergyScore, 5)},
     {ShowOnly(&Handles::room06A, 5, 8, 7)}},
    {{Is(&Record::flag_Item6), Below(&Record::EnergyScore, 1)},
     {ShowOnly(&Handles::room06A, 5, 8, 8), After(Step::R6A_BigGhost_ON01, 0.6)}},
};

}  // namespace

std::span<const SoulGhost> SoulGhostTable() { return kGhosts; }

// Leaving room 2B sends the ghosts back in (hides them, clears their
// present flags), but an appearing already under way then completes with the
// room hidden: the ghost counts as present and can be neither seen nor
// tapped. So each entry re-checks: a ghost that came out while the player was
// away is shown and stays; any other (not being freed) starts from absent,
// and the entry's schedule brings it out.
void Collections::RecheckGhosts() {
  GameContext& g = game_;
  for (const SoulGhost& gh : kGhosts) {
    GhostWatch& w = ghosts_[gh.number - 1];
    if (w.freeing) continue;
    if (w.since == entries2B_ && !w.seenInRoom) {
      w.since = entries2B_ + 1;  // its appearing, if still under way, ends
      w.seenInRoom = true;       // from now on the next leaving sends it in
      continue;
    }
    for (int e = gh.base; e <= gh.base + 3; ++e) g.Hide(g.room02B[e]);
    g.*(gh.present) = false;
  }
  ++entries2B_;
}

// A ghost already out, or being freed, ignores a second schedule.
void Collections::GhostComesOut(int n) {
  GameContext& g = game_;
  const SoulGhost& gh = Ghost(n);
  GhostWatch& w = ghosts_[n - 1];
  if (g.*(gh.present) || w.freeing) return;
  w.since = entries2B_;
  w.seenInRoom = g.RoomNo == kRoom2B;
  g.Show(g.room02B[gh.base]);
  g.Show(g.room02B[gh.base + 1]);
  g.Schedule(gh.appear2, 2);
}

// An appearing that an entry has since started afresh does not complete.
void Collections::GhostIsPresent(int n) {
  GameContext& g = game_;
  const SoulGhost& gh = Ghost(n);
  const GhostWatch& w = ghosts_[n - 1];
  if (w.since != entries2B_ || w.freeing) return;
  g.Hide(g.room02B[gh.base + 1]);
  g.Show(g.room02B[gh.base + 2]);
  g.*(gh.present) = true;
}

// The tap reaches only a ghost shown present; it stays shown for the second
// before it vanishes, so a second tap meanwhile frees nothing more.
void Collections::FreeGhost(int n) {
  GameContext& g = game_;
  const SoulGhost& gh = Ghost(n);
  if (ghosts_[n - 1].freeing) return;
  ghosts_[n - 1].freeing = true;
  g.Sound(g.SE_BG[0]);
  g.Hide(g.room02C[1]);
  g.Show(g.room02B[gh.charm]);
  g.Schedule(gh.free1, 1);
  g.Show(g.room02B[8]);
  g.flag_Use6_1 = true;
}

void Collections::GhostVanishes(int n) {
  GameContext& g = game_;
  const SoulGhost& gh = Ghost(n);
  g.Sound(g.SE_BG[27]);
  g.Hide(g.room02B[gh.base + 2]);
  g.Show(g.room02B[gh.base + 3]);
  g.Schedule(gh.free2, 2);
  g.*(gh.present) = false;
}

// One soul, none at 99, and a save; the ghost comes back 10 s later.
void Collections::GhostGivesSoul(int n) {
  GameContext& g = game_;
  const SoulGhost& gh = Ghost(n);
  ghosts_[n - 1].freeing = false;
  if (Below(&Record::SoulScore, kMaxSouls).HoldsFor(g)) {
    ++g.SoulScore;
    g.Sound(g.SE_BG[28]);
  }
  g.Schedule(Step::ExitSave01, 0.1);
  g.Hide(g.room02B[8]);
  g.Hide(g.room02B[gh.base + 3]);
  g.Hide(g.room02B[gh.charm]);
  g.Show(g.room02C[1]);
  g.Schedule(gh.appear1, 10);
}

void Collections::DarkenRoom6A() { ApplyRules(game_, kDarkLevels); }

void Collections::BigGhostComesOut() {
  Apply(game_, {Show(&Handles::room06A, 10, 11), After(Step::R6A_BigGhost_ON02, 2)});
}

void Collections::BigGhostIsPresent() { Apply(game_, {Hide(&Handles::room06A, 11), Show(&Handles::room06A, 12)}); }

// Like a small ghost, the big one stays shown for a second after the tap.
void Collections::FreeBigGhost() {
  if (bigGhostFreeing_) return;
  bigGhostFreeing_ = true;
  Apply(game_,
        {BGSound(0), Hide(&Handles::room06C, 1), Show(&Handles::room06C, 2), After(Step::R6A_SoulGhost01_OFF_1, 1)});
}

void Collections::BigGhostVanishes() {
  Apply(game_,
        {BGSound(27), Hide(&Handles::room06A, 12), Show(&Handles::room06A, 13), After(Step::R6A_SoulGhost01_OFF_2, 2)});
}

// Five souls up to 94; from 95 to 98 the rest up to 99 (so from 90 to 93
// both rewards sound); at 99 nothing; then a save. It does not come back by
// itself.
void Collections::BigGhostGivesSouls() {
  GameContext& g = game_;
  bigGhostFreeing_ = false;
  if (Below(&Record::SoulScore, kMaxSouls - 4).HoldsFor(g)) {
    g.SoulScore += 5;
    g.Sound(g.SE_BG[28]);
  }
  if (AtLeast(&Record::SoulScore, kMaxSouls - 4).HoldsFor(g) && Below(&Record::SoulScore, kMaxSouls).HoldsFor(g)) {
    g.SoulScore = kMaxSouls;
    g.Sound(g.SE_BG[28]);
  }
  Apply(g, {Hide(&Handles::room06A, 10), Hide(&Handles::room06A, 13), Hide(&Handles::room06C, 2),
            Show(&Handles::room06C, 1), After(Step::ExitSave01, 0.1)});
}

void GameManager::RecheckSoulGhosts() { collections_->RecheckGhosts(); }

// --- The ghosts' handlers and steps, each a forward.
void GameManager::R6A_RoomDarkLevel() { collections_->DarkenRoom6A(); }
void GameManager::R6A_BigGhost_ON01() { collections_->BigGhostComesOut(); }
void GameManager::R6A_BigGhost_ON02() { collections_->BigGhostIsPresent(); }
void GameManager::PushButton_R6A_Ghost01_Use06_1() { collections_->FreeBigGhost(); }
void GameManager::R6A_SoulGhost01_OFF_1() { collections_->BigGhostVanishes(); }
void GameManager::R6A_SoulGhost01_OFF_2() { collections_->BigGhostGivesSouls(); }

#define NR_SOUL_GHOST(N, X, ...)                                                        \
  void GameManager::R2B_SoulGhost##X##ON_1() { collections_->GhostComesOut(N); }        \
  void GameManager::R2B_SoulGhost##X##ON_2() { collections_->GhostIsPresent(N); }       \
  void GameManager::PushButton_R2B_Ghost##X##_Use06_1() { collections_->FreeGhost(N); } \
  void GameManager::R2B_SoulGhost##X##_OFF_1() { collections_->GhostVanishes(N); }      \
  void GameManager::R2B_SoulGhost##X##_OFF_2() { collections_->GhostGivesSoul(N); }
#include "collections/SoulGhosts.def"
#undef NR_SOUL_GHOST

}  // namespace nr
