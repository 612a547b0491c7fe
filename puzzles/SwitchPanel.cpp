// The switch panel in the desk of room 1B: nine on/off switches; when
// exactly the pattern's five are on, the drawer unlocks and opens on piece 1
// of item 1. The switches are the rows of puzzles/Switches.def.
#include "core/Effects.h"

namespace nr {
namespace {

struct Switch {
  int number;         // K: first picture Ans03Button[K], second [10 + K]
  bool R::*on;        // Ans3_ButtNN: the second picture shows
  bool onInPattern;
};

constexpr Switch kSwitches[] = {
#define NR_SWITCH(K, NN, on) {K, &R::Ans3_Butt##NN, on},
#include "puzzles/Switches.def"
#undef NR_SWITCH
};

const Effect kSave = After(Step::ExitSave01, 0.1);

}  // namespace

bool GameManager::SwitchesAtPattern() const {
  for (const auto& s : kSwitches)
    if ((this->*(s.on)) != s.onInPattern) return false;
  return true;
}

// A switch pressed: the click, its other picture, its flag, and the
// pattern test 0.1 s later.
void GameManager::ToggleSwitch(int k, bool on) {
  const Switch& s = kSwitches[k - 1];
  Sound(SE_UI[11]);
  SetShown(Ans03Button[10 + k], on);
  SetShown(Ans03Button[k], !on);
  this->*(s.on) = on;
  Schedule(Step::PushButton_Ans03_Correct, 0.1);
}

// The solve, with or without the re-check's pattern test before it.
void GameManager::SolveSwitchPanel() {
  Apply(*this, {UISound(6), nr::Hide(&H::CI_Ans03, 6), nr::Show(&H::CI_Ans03, 7), Clear(&R::Hint_Ans03),
                After(Step::DelayRoom1DrawerOpen01, 0.8), Set(&R::flag_Ans03)});
}

// The handler named OFF turns a switch on (it sits on the first picture,
// "off"), the one named ON turns it off again.
#define NR_SWITCH(K, NN, on)                                                  \
  void GameManager::PushButton_Ans03_Button##NN##_OFF() { ToggleSwitch(K, true); } \
  void GameManager::PushButton_Ans03_Button##NN##_ON() { ToggleSwitch(K, false); }
#include "puzzles/Switches.def"
#undef NR_SWITCH

void GameManager::PushButton_Room01B_Ans03() {
  Apply(*this, {UISound(1), nr::Show(&H::CI_Ans03, 0), nr::Hide(&H::CI_Ans03, 10).If(&R::flag_Use3_1),
                nr::Show(&H::CI_Ans03, 11).If(&R::flag_Use3_1)});
}

void GameManager::PushButton_Ans03Input() {
  Apply(*this, {UISound(2), nr::Show(&H::CI_Ans03, 5), Set(&R::Hint_Ans03)});
}

void GameManager::PushButton_Ans03InputClose() {
  Apply(*this, {UISound(3), nr::Hide(&H::CI_Ans03, 5), Clear(&R::Hint_Ans03)});
}

// Scheduled 0.1 s after every toggle: at the pattern, the re-check follows.
void GameManager::PushButton_Ans03_Correct() {
  if (SwitchesAtPattern()) Schedule(Step::Ans03_Correct00, 0.5);
}

void GameManager::Ans03_Correct00() {
  if (SwitchesAtPattern()) SolveSwitchPanel();
}

void GameManager::PushButton_Ans03_Correct_Temp() { SolveSwitchPanel(); }

void GameManager::DelayRoom1DrawerOpen01() {
  Apply(*this, {nr::Hide(&H::CI_Ans03, 5), After(Step::DelayRoom1DrawerOpen02, 0.5), kSave});
}

void GameManager::DelayRoom1DrawerOpen02() {
  Apply(*this, {BGSound(14), nr::Hide(&H::CI_Ans03, 1), nr::Show(&H::CI_Ans03, 2)});
}

// By hand. Neither tests the lock: the scene offers them only once the
// drawer is unlocked.
void GameManager::PushButton_Ans03_DeskOpen01() {
  Apply(*this, {BGSound(14), nr::Hide(&H::CI_Ans03, 1), nr::Show(&H::CI_Ans03, 2)});
}

void GameManager::PushButton_Ans03_DeskClose01() {
  Apply(*this, {BGSound(14), nr::Show(&H::CI_Ans03, 1), nr::Hide(&H::CI_Ans03, 2)});
}

// Piece 1 taken from the drawer: the drawer's side here, the item bar's in
// the hand-over.
void GameManager::PushButton_Item1_1Get() {
  Apply(*this, {nr::Hide(&H::CI_Ans03, 3), nr::Show(&H::CI_Ans03, 4), nr::Hide(&H::CI_Ans03, 8)});
  HandOverItem(1, 1);
}

// The tank's cut-in opens over the desk's, which stays shown.
void GameManager::PushButton_Ans03_Goto_Use03() { Schedule(Step::PushButton_Room01B_Use03, 0.1); }

}  // namespace nr
