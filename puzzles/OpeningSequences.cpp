// The opening sequences of the dial locks: what a solved lock opens, step by
// step. Four patterns: A the doors of room 1A, B the lockers and shelves,
// C the vent of room 1B, D the powered doors of rooms 3A, 4A, 5A and 7B. Each
// step is one row of effects; every step 01 schedules the save 0.1 s in.
#include <algorithm>
#include <array>

#include "core/GameManager.h"
#include "puzzles/DialLockTable.h"
#include "puzzles/Lockers.h"

namespace nr {
namespace {

struct OpeningStep {
  Step step{};
  FixedList<Effect, 8> effects;
};
using Opening2 = std::array<OpeningStep, 2>;
using Opening3 = std::array<OpeningStep, 3>;

constexpr Effect kSave = After(Step::ExitSave01, 0.1);

// A. A door of room 1A: the door opens inside the cut-in, the cut-in closes
// 2.5 s later and the move button through the door appears.
constexpr Opening2 DoorOfRoom1A(ElementGroup Handles::*cutIn, AnimationRef Handles::*door, Step step01, Step step02,
                                int moveButton) {
  return {{
      {step01, {BGSound(12), Hide(cutIn, 3), Anim(door), After(step02, 2.5), kSave}},
      {step02, {Hide(cutIn, 0), UISound(7), Show(&Handles::moveButtonRoom01, moveButton)}},
  }};
}

// B. A locker or shelf: the cut-in closes, 0.3 s later the thing stands open.
constexpr Opening2 LockerOrShelf(ElementGroup Handles::*cutIn, Step step01, Step step02, FixedList<Effect, 8> opened) {
  return {{
      {step01, {Hide(cutIn, 0), After(step02, 0.3), kSave}},
      {step02, opened},
  }};
}

// D. A powered door: it opens inside the cut-in and in the room, the cut-in
// closes 0.5 s later, and 0.5 s after that the way through is shown.
constexpr Opening3 PoweredDoor(ElementGroup Handles::*cutIn, ElementGroup Handles::*room, Step step01, Step step02,
                               Step step03, FixedList<Effect, 2> extra02, FixedList<Effect, 8> opened) {
  FixedList<Effect, 8> second = {Hide(cutIn, 0), After(step03, 0.5)};
  for (const Effect& e : extra02) second.push_back(e);
  return {{
      {step01, {Hide(cutIn, 3), Show(cutIn, 4), UISound(15), Hide(room, 3), Show(room, 4), After(step02, 0.5), kSave}},
      {step02, second},
      {step03, opened},
  }};
}

template <size_t... N>
constexpr auto Join(const std::array<OpeningStep, N>&... parts) {
  std::array<OpeningStep, (N + ...)> all{};
  size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + at), at += N), ...);
  return all;
}

constexpr auto kOpeningSteps = Join(
    // A: Ans01, Ans02.
    DoorOfRoom1A(&Handles::CI_Ans01, &Handles::Room01DoorR_Open01, Step::DelayRoom1DoorROpen01,
                 Step::DelayRoom1DoorROpen02, 1),
    DoorOfRoom1A(&Handles::CI_Ans02, &Handles::Room01DoorL_Open01, Step::DelayRoom1DoorLOpen01,
                 Step::DelayRoom1DoorLOpen02, 2),
    // B: Ans07, Ans08 (lockers of room 1A, one open view at a time; the
    // locker bank shows the unlocked one open from then on),
    // Ans09 (room 5B), Ans11, Ans12 (room 6B).
    LockerOrShelf(&Handles::CI_Ans07, Step::R1ALockerAns07Open01, Step::R1ALockerAns07Open02,
                  {BGSound(11), OnlyLockerView(kLockerViewAns07), Show(&Handles::room01A, 1)}),
    LockerOrShelf(&Handles::CI_Ans08, Step::R1ALockerAns08Open01, Step::R1ALockerAns08Open02,
                  {BGSound(11), OnlyLockerView(kLockerViewAns08), Show(&Handles::room01A, 14)}),
    LockerOrShelf(&Handles::CI_Ans09, Step::R1ALockerAns09Open01, Step::R1ALockerAns09Open02,
                  {Hide(&Handles::room05B, 5), Show(&Handles::room05B, 6), BGSound(52)}),
    LockerOrShelf(&Handles::CI_Ans11, Step::R1ALockerAns11Open01, Step::R1ALockerAns11Open02,
                  {Hide(&Handles::room06B, 1), Show(&Handles::room06B, 2), BGSound(52)}),
    LockerOrShelf(&Handles::CI_Ans12, Step::R1ALockerAns12Open01, Step::R1ALockerAns12Open02,
                  {Hide(&Handles::room06B, 5), Show(&Handles::room06B, 6), BGSound(52)}),
    // C: Ans10, the vent of room 1B: the cover comes off, then the stairs
    // through the vent appear.
    Opening2{{
        {Step::R1ALockerAns10Open01,
         {Hide(&Handles::CI_Ans10, 5), Anim(&Handles::Room1B_VentCoverL_OFF01), BGSound(10),
          After(Step::R1ALockerAns10Open02, 1.0), Hide(&Handles::room01B, 5), kSave}},
        {Step::R1ALockerAns10Open02,
         {Hide(&Handles::CI_Ans10, 0), Show(&Handles::room01B, 6), Anim(&Handles::Room1B_VentStairs_ON01),
          Show(&Handles::moveButtonRoom01, 12), UISound(7)}},
    }},
    // D: Ans04 (its solve also opens the cafe of 8A and the shop of 9A),
    // Ans05, Ans06, Ans13 (the room's character leaves the lock and rests).
    PoweredDoor(&Handles::CI_Ans04, &Handles::room03A, Step::Room3ADoorOpen01, Step::Room3ADoorOpen02,
                Step::Room3ADoorOpen03, {},
                {Show(&Handles::moveButtonRoom03, 5), UISound(7), Hide(&Handles::room08A, 2),
                 Show(&Handles::moveButtonRoom08, 5), Set(&Record::flag_CafeOpen), Hide(&Handles::room09A, 2),
                 Show(&Handles::moveButtonRoom09, 5), Set(&Record::flag_ShopOpen)}),
    PoweredDoor(&Handles::CI_Ans05, &Handles::room04A, Step::Room4ADoorOpen01, Step::Room4ADoorOpen02,
                Step::Room4ADoorOpen03, {}, {Show(&Handles::moveButtonRoom04, 5), UISound(7)}),
    PoweredDoor(&Handles::CI_Ans06, &Handles::room05A, Step::Room5ADoorOpen01, Step::Room5ADoorOpen02,
                Step::Room5ADoorOpen03, {}, {Show(&Handles::moveButtonRoom05, 5), UISound(7)}),
    PoweredDoor(
        &Handles::CI_Ans13, &Handles::room07B, Step::Room7BDoorOpen01, Step::Room7BDoorOpen02, Step::Room7BDoorOpen03,
        {Hide(&Handles::room07C, 6), Show(&Handles::room07C, 7)},
        {Hide(&Handles::room07B, 0), Hide(&Handles::room07B, 5), Show(&Handles::room07B, 6), Show(&Handles::room07B, 1),
         BGSound(77), Hide(&Handles::room07C, 7), Show(&Handles::room07C, 9), BGSound(76)}));

// One step of an opening sequence, looked up by its name.
void RunOpeningStep(GameContext& game, Step step) {
  for (const auto& row : kOpeningSteps)
    if (row.step == step) return Apply(game, row.effects);
}

}  // namespace

#define NR_OPENING(name) \
  void GameManager::name() { RunOpeningStep(*this, Step::name); }
NR_OPENING(DelayRoom1DoorROpen01)
NR_OPENING(DelayRoom1DoorROpen02)
NR_OPENING(DelayRoom1DoorLOpen01)
NR_OPENING(DelayRoom1DoorLOpen02)
NR_OPENING(Room3ADoorOpen01)
NR_OPENING(Room3ADoorOpen02)
NR_OPENING(Room3ADoorOpen03)
NR_OPENING(Room4ADoorOpen01)
NR_OPENING(Room4ADoorOpen02)
NR_OPENING(Room4ADoorOpen03)
NR_OPENING(Room5ADoorOpen01)
NR_OPENING(Room5ADoorOpen02)
NR_OPENING(Room5ADoorOpen03)
NR_OPENING(R1ALockerAns07Open01)
NR_OPENING(R1ALockerAns07Open02)
NR_OPENING(R1ALockerAns08Open01)
NR_OPENING(R1ALockerAns08Open02)
NR_OPENING(R1ALockerAns09Open01)
NR_OPENING(R1ALockerAns09Open02)
NR_OPENING(R1ALockerAns10Open01)
NR_OPENING(R1ALockerAns10Open02)
NR_OPENING(R1ALockerAns11Open01)
NR_OPENING(R1ALockerAns11Open02)
NR_OPENING(R1ALockerAns12Open01)
NR_OPENING(R1ALockerAns12Open02)
NR_OPENING(Room7BDoorOpen01)
NR_OPENING(Room7BDoorOpen02)
NR_OPENING(Room7BDoorOpen03)
#undef NR_OPENING

}  // namespace nr
