#pragma once
// The sound controller: the music and sound-effect switches of the settings
// panel, which set the mixer's "BGMVol" and "SEVol" (not saved), and one-line
// cue steps that play a single sound when a scene's animation calls them.
// Tables, switches and cues are rows of scenes/SoundCues.def.

#include "core/Stage.h"

namespace nr {

class SoundManager : public StepController<SoundManager> {
 public:
  static constexpr const char* kType = "SoundManager";
  explicit SoundManager(Stage& stage) : StepController(stage) {}

  void Require(SceneRequirements& needs) const override;
  void Awake() override;

#define NR_SOUND_TABLE(name, highest)
#define NR_SWITCH(handler, log, hide, show, parameter, decibels) void handler();
#define NR_CUE(step, table, index) void step();
#define NR_CUE2(step, table, index, table2, index2) void step();
#include "scenes/SoundCues.def"
#undef NR_SOUND_TABLE
#undef NR_SWITCH
#undef NR_CUE
#undef NR_CUE2
  static constexpr StepRow<SoundManager> kSteps[] = {
#define NR_SOUND_TABLE(name, highest)
#define NR_SWITCH(handler, log, hide, show, parameter, decibels) {#handler, &SoundManager::handler},
#define NR_CUE(step, table, index) {#step, &SoundManager::step},
#define NR_CUE2(step, table, index, table2, index2) {#step, &SoundManager::step},
#include "scenes/SoundCues.def"
#undef NR_SOUND_TABLE
#undef NR_SWITCH
#undef NR_CUE
#undef NR_CUE2
  };

  // Sound tables (single sounds are tables of one clip).
#define NR_SOUND_TABLE(name, highest) ClipTable name;
#define NR_SWITCH(handler, log, hide, show, parameter, decibels)
#define NR_CUE(step, table, index)
#define NR_CUE2(step, table, index, table2, index2)
#include "scenes/SoundCues.def"
#undef NR_SOUND_TABLE
#undef NR_SWITCH
#undef NR_CUE
#undef NR_CUE2

  // The switch buttons: the ON button shows while its sound is on.
  ElementRef Button_BGM_ON01, Button_BGM_OFF01, Button_SE_ON01, Button_SE_OFF01;

  struct Switch;

 private:
  void Flip(const Switch& row);
  void Cue(ClipRef clip) { stage_.PlaySound(clip); }
};

}  // namespace nr
