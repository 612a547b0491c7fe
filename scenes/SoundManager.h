#pragma once
// The sound controller: the music and sound-effect switches of the settings
// panel, which set the mixer's "BGMVol" and "SEVol" (not saved), and one-line
// cue steps that play a single sound when a scene's animation calls them.
// Tables, switches and cues are rows (scenes/SoundTables.def,
// SoundSwitches.def, SoundCues.def).

#include "core/Stage.h"

namespace nr {

class SoundManager : public StepController<SoundManager> {
 public:
  static constexpr const char* kType = "SoundManager";
  explicit SoundManager(Stage& stage) : StepController(stage) {}

  void Require(SceneRequirements& needs) const override;
  void Awake() override;

#define NR_SWITCH(handler, ...) void handler();
#include "scenes/SoundSwitches.def"
#undef NR_SWITCH
#define NR_CUE(step, ...) void step();
#define NR_CUE2(step, ...) void step();
#include "scenes/SoundCues.def"
#undef NR_CUE
#undef NR_CUE2

  static constexpr StepRow<SoundManager> kSteps[] = {
#define NR_SWITCH(handler, ...) {#handler, &SoundManager::handler},
#include "scenes/SoundSwitches.def"
#undef NR_SWITCH
#define NR_CUE(step, ...) {#step, &SoundManager::step},
#define NR_CUE2(step, ...) {#step, &SoundManager::step},
#include "scenes/SoundCues.def"
#undef NR_CUE
#undef NR_CUE2
  };

#define NR_SOUND_TABLE(name, highest) ClipTable name;
#include "scenes/SoundTables.def"
#undef NR_SOUND_TABLE

  // The switch buttons: the ON button shows while its sound is on.
  ElementRef Button_BGM_ON01, Button_BGM_OFF01, Button_SE_ON01, Button_SE_OFF01;

  struct Switch;

 private:
  void Flip(const Switch& row);
  void Cue(ClipRef clip) { stage_.PlaySound(clip); }
};

}  // namespace nr
