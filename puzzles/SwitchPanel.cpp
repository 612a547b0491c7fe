// The switch panel in the desk of room 1B: nine on/off switches; when
// exactly the pattern's five are on, the drawer unlocks and opens on piece 1
// of item 1. The switches are the rows of puzzles/Switches.def.
#include "core/GameManager.h"
#include "inventory/Inventory.h"
#include "puzzles/Panels.h"

#include "core/Effects.h"

namespace nr {
namespace {

struct Switch {
  int number;        // K: first picture Ans03Button[K], second [10 + K]
  bool Record::*on;  // Ans3_ButtNN: the second picture shows
  bool onInPattern;
};

constexpr Switch kSwitches[] = {
#define NR_SWITCH(K, NN, on) {K, &Record::Ans3_Butt##NN, on},
#include "puzzles/Switches.def"
#undef NR_SWITCH
};

}  // namespace

bool Panels::SwitchesAtPattern() const {
  for (const auto& s : kSwitches)
    if ((game_.*(s.on)) != s.onInPattern) return false;
  return true;
}

void Panels::ToggleSwitch(int k, bool on) {
  GameContext& g = game_;
  g.Sound(g.SE_UI[11]);
  g.SetShown(g.Ans03Button[10 + k], on);
  g.SetShown(g.Ans03Button[k], !on);
  g.*(kSwitches[k - 1].on) = on;
  g.Schedule(Step::PushButton_Ans03_Correct, 0.1);
}

void Panels::SolveSwitchPanel() {
  Apply(game_, {UISound(6), Hide(&Handles::CI_Ans03, 6), Show(&Handles::CI_Ans03, 7), Clear(&Record::Hint_Ans03),
                After(Step::DelayRoom1DrawerOpen01, 0.8), Set(&Record::flag_Ans03)});
}

// The handler named OFF sits on a switch's first picture ("off") and turns
// it on; the one named ON turns it off again.
#define NR_SWITCH(K, NN, on)                                                                \
  void GameManager::PushButton_Ans03_Button##NN##_OFF() { panels_->ToggleSwitch(K, true); } \
  void GameManager::PushButton_Ans03_Button##NN##_ON() { panels_->ToggleSwitch(K, false); }
#include "puzzles/Switches.def"
#undef NR_SWITCH

void GameManager::PushButton_Room01B_Ans03() {
  Apply(*this, {UISound(1), nr::Show(&Handles::CI_Ans03, 0), nr::Hide(&Handles::CI_Ans03, 10).If(&Record::flag_Use3_1),
                nr::Show(&Handles::CI_Ans03, 11).If(&Record::flag_Use3_1)});
}

void GameManager::PushButton_Ans03Input() {
  Apply(*this, {UISound(2), nr::Show(&Handles::CI_Ans03, 5), Set(&Record::Hint_Ans03)});
}

void GameManager::PushButton_Ans03InputClose() {
  Apply(*this, {UISound(3), nr::Hide(&Handles::CI_Ans03, 5), Clear(&Record::Hint_Ans03)});
}

// Scheduled 0.1 s after every toggle: at the pattern the re-check follows.
void GameManager::PushButton_Ans03_Correct() {
  if (panels_->SwitchesAtPattern()) Schedule(Step::Ans03_Correct00, 0.5);
}

void GameManager::Ans03_Correct00() {
  if (panels_->SwitchesAtPattern()) panels_->SolveSwitchPanel();
}

void GameManager::PushButton_Ans03_Correct_Temp() { panels_->SolveSwitchPanel(); }

void GameManager::DelayRoom1DrawerOpen01() {
  Apply(*this,
        {nr::Hide(&Handles::CI_Ans03, 5), After(Step::DelayRoom1DrawerOpen02, 0.5), After(Step::ExitSave01, 0.1)});
}

void GameManager::DelayRoom1DrawerOpen02() {
  Apply(*this, {BGSound(14), nr::Hide(&Handles::CI_Ans03, 1), nr::Show(&Handles::CI_Ans03, 2)});
}

// By hand. Neither tests the lock: the scene offers the handle only once the
// drawer is unlocked.
void GameManager::PushButton_Ans03_DeskOpen01() {
  Apply(*this, {BGSound(14), nr::Hide(&Handles::CI_Ans03, 1), nr::Show(&Handles::CI_Ans03, 2)});
}

void GameManager::PushButton_Ans03_DeskClose01() {
  Apply(*this, {BGSound(14), nr::Show(&Handles::CI_Ans03, 1), nr::Hide(&Handles::CI_Ans03, 2)});
}

// Piece 1 taken from the drawer: the drawer's side here, the item bar's in
// the hand-over.
void GameManager::PushButton_Item1_1Get() {
  Apply(*this, {nr::Hide(&Handles::CI_Ans03, 3), nr::Show(&Handles::CI_Ans03, 4), nr::Hide(&Handles::CI_Ans03, 8)});
  inventory_->HandOverItem(1, 1);
}

// The tank's cut-in opens over the desk's, which stays shown.
void GameManager::PushButton_Ans03_Goto_Use03() { Schedule(Step::PushButton_Room01B_Use03, 0.1); }

}  // namespace nr
