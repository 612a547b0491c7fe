#pragma once
// The controller of an ending scene. The three endings differ only in their
// names (scenes/Endings.def): each plays its ending, turns its music on after
// 1 s, lifts the opening cover after 13 s, and offers continue (back to the
// title, save kept), restart (save deleted) and review (the store page).

#include <string_view>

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

// The row of a controller type, or nullptr.
const EndingRow* FindEnding(std::string_view controllerType);

class EndingManager : public Controller {
 public:
  EndingManager(Stage& stage, const EndingRow& row) : stage_(stage), row_(row) {}

  void RegisterSteps(StepRegistry& registry) override;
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

  ElementGroup Endingobj;  // Ending1obj, Ending2obj or Ending3obj
  ClipTable SE_End;        // SE_End1, SE_End2 or SE_End3

 private:
  // Continue and restart share everything but the deletion of the save.
  void LeaveForTitle(bool deleteSave);

  Stage& stage_;
  const EndingRow& row_;
};

}  // namespace nr
