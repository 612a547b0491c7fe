// The opening sequences of the dial locks: what a solved lock opens, step by
// step. Four patterns: A the doors of room 1A, B the lockers and shelves,
// C the vent of room 1B, D the powered doors of rooms 3A, 4A, 5A and 7B. Each
// step is one row of effects; every step 01 schedules the save 0.1 s in.
#include <vector>

#include "puzzles/DialLocks.h"

namespace nr {
namespace {

struct OpeningStep {
  Step step;
  std::vector<Effect> effects;
};

const Effect kSave = After(Step::ExitSave01, 0.1);

// A. A door of room 1A: the door opens inside the cut-in, the cut-in closes
// 2.5 s later and the move button through the door appears.
std::vector<OpeningStep> DoorOfRoom1A(ElementGroup H::*cutIn, AnimationRef H::*door, Step step01, Step step02,
                                      int moveButton) {
  return {
      {step01, {BGSound(12), Hide(cutIn, 3), Anim(door), After(step02, 2.5), kSave}},
      {step02, {Hide(cutIn, 0), UISound(7), Show(&H::moveButtonRoom01, moveButton)}},
  };
}

// B. A locker or shelf: the cut-in closes, 0.3 s later the thing stands open.
std::vector<OpeningStep> LockerOrShelf(ElementGroup H::*cutIn, Step step01, Step step02,
                                       std::vector<Effect> opened) {
  return {
      {step01, {Hide(cutIn, 0), After(step02, 0.3), kSave}},
      {step02, std::move(opened)},
  };
}

// D. A powered door: it opens inside the cut-in and in the room, the cut-in
// closes 0.5 s later, and 0.5 s after that the way through is shown.
std::vector<OpeningStep> PoweredDoor(ElementGroup H::*cutIn, ElementGroup H::*room, Step step01, Step step02,
                                     Step step03, std::vector<Effect> extra02, std::vector<Effect> opened) {
  std::vector<Effect> second = {Hide(cutIn, 0), After(step03, 0.5)};
  second.insert(second.end(), extra02.begin(), extra02.end());
  return {
      {step01, {Hide(cutIn, 3), Show(cutIn, 4), UISound(15), Hide(room, 3), Show(room, 4), After(step02, 0.5), kSave}},
      {step02, std::move(second)},
      {step03, std::move(opened)},
  };
}

const std::vector<OpeningStep>& OpeningSteps() {
  static const std::vector<OpeningStep> rows = [] {
    std::vector<std::vector<OpeningStep>> parts = {
        // A: Ans01, Ans02.
        DoorOfRoom1A(&H::CI_Ans01, &H::Room01DoorR_Open01, Step::DelayRoom1DoorROpen01,
                     Step::DelayRoom1DoorROpen02, 1),
        DoorOfRoom1A(&H::CI_Ans02, &H::Room01DoorL_Open01, Step::DelayRoom1DoorLOpen01,
                     Step::DelayRoom1DoorLOpen02, 2),
        // B: Ans07, Ans08 (lockers of room 1A, one open view at a time; the
        // locker bank shows the unlocked one open from then on),
        // Ans09 (room 5B), Ans11, Ans12 (room 6B).
        LockerOrShelf(&H::CI_Ans07, Step::R1ALockerAns07Open01, Step::R1ALockerAns07Open02,
                      {BGSound(11), Show(&H::room01A, 7), Hide(&H::room01A, 6), Hide(&H::room01A, 8),
                       Hide(&H::room01A, 9), Show(&H::room01A, 1)}),
        LockerOrShelf(&H::CI_Ans08, Step::R1ALockerAns08Open01, Step::R1ALockerAns08Open02,
                      {BGSound(11), Show(&H::room01A, 8), Hide(&H::room01A, 6), Hide(&H::room01A, 7),
                       Hide(&H::room01A, 9), Show(&H::room01A, 14)}),
        LockerOrShelf(&H::CI_Ans09, Step::R1ALockerAns09Open01, Step::R1ALockerAns09Open02,
                      {Hide(&H::room05B, 5), Show(&H::room05B, 6), BGSound(52)}),
        LockerOrShelf(&H::CI_Ans11, Step::R1ALockerAns11Open01, Step::R1ALockerAns11Open02,
                      {Hide(&H::room06B, 1), Show(&H::room06B, 2), BGSound(52)}),
        LockerOrShelf(&H::CI_Ans12, Step::R1ALockerAns12Open01, Step::R1ALockerAns12Open02,
                      {Hide(&H::room06B, 5), Show(&H::room06B, 6), BGSound(52)}),
        // C: Ans10, the vent of room 1B: the cover comes off, then the stairs
        // through the vent appear.
        {{Step::R1ALockerAns10Open01,
          {Hide(&H::CI_Ans10, 5), Anim(&H::Room1B_VentCoverL_OFF01), BGSound(10),
           After(Step::R1ALockerAns10Open02, 1.0), Hide(&H::room01B, 5), kSave}},
         {Step::R1ALockerAns10Open02,
          {Hide(&H::CI_Ans10, 0), Show(&H::room01B, 6), Anim(&H::Room1B_VentStairs_ON01),
           Show(&H::moveButtonRoom01, 12), UISound(7)}}},
        // D: Ans04 (its solve also opens the cafe of 8A and the shop of 9A),
        // Ans05, Ans06, Ans13 (the room's character leaves the lock and rests).
        PoweredDoor(&H::CI_Ans04, &H::room03A, Step::Room3ADoorOpen01, Step::Room3ADoorOpen02,
                    Step::Room3ADoorOpen03, {},
                    {Show(&H::moveButtonRoom03, 5), UISound(7), Hide(&H::room08A, 2), Show(&H::moveButtonRoom08, 5),
                     Set(&R::flag_CafeOpen), Hide(&H::room09A, 2), Show(&H::moveButtonRoom09, 5),
                     Set(&R::flag_ShopOpen)}),
        PoweredDoor(&H::CI_Ans05, &H::room04A, Step::Room4ADoorOpen01, Step::Room4ADoorOpen02,
                    Step::Room4ADoorOpen03, {}, {Show(&H::moveButtonRoom04, 5), UISound(7)}),
        PoweredDoor(&H::CI_Ans06, &H::room05A, Step::Room5ADoorOpen01, Step::Room5ADoorOpen02,
                    Step::Room5ADoorOpen03, {}, {Show(&H::moveButtonRoom05, 5), UISound(7)}),
        PoweredDoor(&H::CI_Ans13, &H::room07B, Step::Room7BDoorOpen01, Step::Room7BDoorOpen02,
                    Step::Room7BDoorOpen03, {Hide(&H::room07C, 6), Show(&H::room07C, 7)},
                    {Hide(&H::room07B, 0), Hide(&H::room07B, 5), Show(&H::room07B, 6), Show(&H::room07B, 1),
                     BGSound(77), Hide(&H::room07C, 7), Show(&H::room07C, 9), BGSound(76)}),
    };
    std::vector<OpeningStep> all;
    for (auto& part : parts)
      for (auto& step : part) all.push_back(std::move(step));
    return all;
  }();
  return rows;
}

}  // namespace

void GameManager::RunOpeningStep(Step step) {
  for (const auto& row : OpeningSteps())
    if (row.step == step) return Apply(*this, row.effects);
}

#define NR_OPENING(name) \
  void GameManager::name() { RunOpeningStep(Step::name); }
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
