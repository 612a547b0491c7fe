/*
 * Drives the sound switches and single-sound cues from tables of rows. Awake binds the clip tables
 * and the four buttons, and must run before any handler, since the handlers read those members.
 * Each switch handler passes its row to Flip, which swaps two buttons and sets one mixer
 * parameter; each cue handler only plays its clips.
 */
#include "scenes/SoundManager.h"

namespace nr {

// The buttons are held as member pointers, so a row can be a compile-time constant; Flip resolves
// them on its own object.
struct SoundManager::Switch {
  const char* log;
  ElementRef SoundManager::*hide;
  ElementRef SoundManager::*show;
  const char* parameter;
  float decibels;
};

namespace {

// Awake reads these names by position, so a change of order here must be made there too.
constexpr const char* kButtons[] = {"Button_BGM_ON01", "Button_BGM_OFF01", "Button_SE_ON01", "Button_SE_OFF01"};

struct TableRow {
  ClipTable SoundManager::*table;
  const char* name;
  // The last index in use, not a count: a highest of 3 makes Require ask for 4 clips.
  int highest;
};
constexpr TableRow kTables[] = {
#define NR_SOUND_TABLE(name, highest) {&SoundManager::name, #name, highest},
#include "scenes/SoundTables.def"
#undef NR_SOUND_TABLE
};

}  // namespace

void SoundManager::Require(SceneRequirements& needs) const {
  for (const TableRow& row : kTables) needs.soundTables.push_back({row.name, row.highest + 1});
  for (const char* button : kButtons) needs.elements.emplace_back(button);
}

void SoundManager::Awake() {
  for (const TableRow& row : kTables) this->*row.table = stage_.FindSoundTable(row.name);
  Button_BGM_ON01 = stage_.FindElementByName(kButtons[0]);
  Button_BGM_OFF01 = stage_.FindElementByName(kButtons[1]);
  Button_SE_ON01 = stage_.FindElementByName(kButtons[2]);
  Button_SE_OFF01 = stage_.FindElementByName(kButtons[3]);
}

// The button sound plays before the volume changes, so switching sound
// effects off is still heard.
void SoundManager::Flip(const Switch& row) {
  stage_.PlaySound(SE_UI[0]);
  stage_.Log(row.log);
  stage_.SetElementShown(this->*row.hide, false);
  stage_.SetElementShown(this->*row.show, true);
  stage_.SetMixerParameter(row.parameter, row.decibels);
}

#define NR_SWITCH(handler, log, hide, show, parameter, decibels)                                      \
  void SoundManager::handler() {                                                                      \
    static constexpr Switch kRow{log, &SoundManager::hide, &SoundManager::show, parameter, decibels}; \
    Flip(kRow);                                                                                       \
  }
#include "scenes/SoundSwitches.def"
#undef NR_SWITCH

#define NR_CUE(step, table, index) \
  void SoundManager::step() { Cue(table[index]); }
// For a cue of two sounds, both are started in the same call, in the row's order.
#define NR_CUE2(step, table, index, table2, index2) \
  void SoundManager::step() {                       \
    Cue(table[index]);                              \
    Cue(table2[index2]);                            \
  }
#include "scenes/SoundCues.def"
#undef NR_CUE
#undef NR_CUE2

}  // namespace nr
