#pragma once
// The controller of an ending scene. The three endings are one class that
// differs only in its names (scenes/Endings.def): each plays its ending,
// turns its music on after 1 s, lifts the opening cover after 13 s, and
// offers continue (back to the title, save kept), restart (save deleted)
// and review (the store page).

#include <cstddef>

#include "core/Stage.h"

namespace nr {

struct EndingRow {
  const char* scene;       // "End1Scene"
  const char* controller;  // "End1Manager"
  const char* group;       // "Ending1obj": [0] opening cover, [1] closing fade, [2] pressed, [3] music
  const char* sounds;      // "SE_End1": [0] the button sound
  const char* musicOn;     // "End01_BGMON"
  const char* musicOff;    // "End01_BGMOFF"
};

inline constexpr EndingRow kEndings[] = {
#define NR_ENDING(scene, controller, group, sounds, musicOn, musicOff) \
  {scene, #controller, #group, #sounds, #musicOn, #musicOff},
#include "scenes/Endings.def"
#undef NR_ENDING
};

template <size_t N>
class EndingManager : public StepController<EndingManager<N>> {
  using Base = StepController<EndingManager<N>>;

 public:
  static constexpr const EndingRow& kRow = kEndings[N];
  static constexpr const char* kElement = "EndManager";  // its element, which carries the sound player
  explicit EndingManager(Stage& stage) : Base(stage) {}

  void Require(SceneRequirements& needs) const override;
  void Awake() override;
  void Start() override;

  void StartFade_Off();
  void MusicOn();   // End01_BGMON ...
  void MusicOff();  // End01_BGMOFF ...
  void LoadTitleScene();
  void PushButton_Continue();
  void PushButton_Restart();
  void PushButton_Review();
  void StarRating() {}

  enum class Step {
    StartFade_Off,
    MusicOn,
    MusicOff,
    LoadTitleScene,
    PushButton_Continue,
    PushButton_Restart,
    PushButton_Review,
    StarRating
  };
  static constexpr StepRow<EndingManager> kSteps[] = {
      {"StartFade_Off", &EndingManager::StartFade_Off},
      {kRow.musicOn, &EndingManager::MusicOn},
      {kRow.musicOff, &EndingManager::MusicOff},
      {"LoadTitleScene", &EndingManager::LoadTitleScene},
      {"PushButton_Continue", &EndingManager::PushButton_Continue},
      {"PushButton_Restart", &EndingManager::PushButton_Restart},
      {"PushButton_Review", &EndingManager::PushButton_Review},
      {"StarRating", &EndingManager::StarRating},
  };

  SoundSourceRef audioSource;  // the scene's sound player
  ElementGroup Endingobj;      // Ending1obj, Ending2obj or Ending3obj
  ClipTable SE_End;            // SE_End1, SE_End2 or SE_End3

 private:
  // Continue and restart share everything but the deletion of the save.
  void LeaveForTitle(bool deleteSave);
};

// End1Manager, End2Manager, End3Manager: the rows' names for the one class.
enum EndingIndex : size_t {
#define NR_ENDING(scene, controller, ...) k##controller,
#include "scenes/Endings.def"
#undef NR_ENDING
};
#define NR_ENDING(scene, controller, ...) using controller = EndingManager<k##controller>;
#include "scenes/Endings.def"
#undef NR_ENDING

}  // namespace nr
