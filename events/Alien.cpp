// The alien of room 9A, a side attraction without effect on progress: each
// tap calls up one more UFO, the fourth unites them and sends them away, and
// the cycle starts again. Its cut-in shows a message in Japanese or English
// (whatever the game's language) and links to the mascot's book page.
#include "core/GameManager.h"
#include "core/Settings.h"

namespace nr {
namespace {

using R = GameRecord;
using H = GameHandles;

// The UFOs that come one per tap: the flag that says it is there (set 0.2 s
// after the tap, so a second tap within that time repeats the row), its
// picture and the step that sets the flag.
struct Ufo {
  bool R::*present;
  int element;  // room09A[...]
  Step arrived;
};
constexpr Ufo kUfos[] = {
    {&R::R9A_UFO1, 6, Step::R9B_UFO1_ON01},
    {&R::R9A_UFO2, 7, Step::R9B_UFO2_ON01},
    {&R::R9A_UFO3, 8, Step::R9B_UFO3_ON01},
};
constexpr double kUfoArrives = 0.2;
constexpr double kUfosLeave = 0.5;
constexpr double kBookPageCloses = 0.3;

// The clips of the union: each UFO's move and the united UFO.
struct UnionClip {
  AnimationRef H::*animation;
  const char* clip;
};
constexpr UnionClip kUnion[] = {
    {&H::R9B_UFO1_Move01, "R9A_UFO1_Move01"},
    {&H::R9B_UFO2_Move01, "R9A_UFO2_Move01"},
    {&H::R9B_UFO3_Move01, "R9A_UFO3_Move01"},
    {&H::R9B_UFO0_Union01, "R9A_UFO00_Union"},
};

}  // namespace

void GameManager::PushButton_R9A_Alien01() {
  Sound(SE_UI[0]);
  // How many have come, counted in order; a gap (a later UFO without an
  // earlier one) is none of the cycle's states, and the tap does no more.
  int here = 0;
  while (here < 3 && this->*kUfos[here].present) ++here;
  for (int later = here + 1; later < 3; ++later)
    if (this->*kUfos[later].present) return;
  if (here < 3) {
    Sound(SE_BG[91]);
    Show(room09A[kUfos[here].element]);
    Schedule(kUfos[here].arrived, kUfoArrives);
    return;
  }
  // All three: they unite and fly off.
  Sound(SE_BG[92]);
  Sound(SE_UI[1]);
  for (const UnionClip& u : kUnion) PlayClip(this->*u.animation, u.clip);
  Schedule(Step::R9B_UFO4_ON01, kUfosLeave);
}

void GameManager::R9B_UFO1_ON01() { R9A_UFO1 = true; }
void GameManager::R9B_UFO2_ON01() { R9A_UFO2 = true; }
void GameManager::R9B_UFO3_ON01() { R9A_UFO3 = true; }

// The UFOs have gone: the count starts again.
void GameManager::R9B_UFO4_ON01() {
  for (const Ufo& u : kUfos) {
    Hide(room09A[u.element]);
    this->*u.present = false;
  }
}

void GameManager::PushButton_R9A_Open_AlienCI01() {
  Show(CI_Alien[0]);
  Sound(SE_BG[90]);
}

void GameManager::PushButton_CI_Alien_JP01() {
  Sound(SE_UI[1]);
  Show(CI_Alien[1]);
  Hide(CI_Alien[2]);
}

void GameManager::PushButton_CI_Alien_Eng01() {
  Sound(SE_UI[1]);
  Hide(CI_Alien[1]);
  Show(CI_Alien[2]);
}

void GameManager::PushButton_Close_AlienCutIn01() {
  Hide(CI_Alien[0]);
  Sound(SE_UI[3]);
}

void GameManager::PushButton_BookURL01() {
  Sound(SE_UI[0]);
  Schedule(Step::PushButton_Open_BookURL01, kBookPageCloses);
  stage().OpenExternalPage(OutsidePages::book);
}

void GameManager::PushButton_Open_BookURL01() { Hide(CI_Alien[0]); }

}  // namespace nr
