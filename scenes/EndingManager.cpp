#include "scenes/EndingManager.h"

#include "core/Settings.h"

namespace nr {

namespace {
constexpr EndingRow kEndings[] = {
#define NR_ENDING(scene, controller, group, sounds, musicOn, musicOff) \
  {scene, #controller, #group, #sounds, #musicOn, #musicOff},
#include "scenes/Endings.def"
#undef NR_ENDING
};
constexpr const char* kTitleScene = "TitleScene";
}  // namespace

const EndingRow* FindEnding(std::string_view controllerType) {
  for (const EndingRow& row : kEndings)
    if (controllerType == row.controller) return &row;
  return nullptr;
}

void EndingManager::RegisterSteps(StepRegistry& registry) {
  registry.AddStep("StartFade_Off", [this] { StartFade_Off(); });
  registry.AddStep(row_.musicOn, [this] { MusicOn(); });
  registry.AddStep(row_.musicOff, [this] { MusicOff(); });
  registry.AddStep("LoadTitleScene", [this] { LoadTitleScene(); });
  registry.AddStep("PushButton_Continue", [this] { PushButton_Continue(); });
  registry.AddStep("PushButton_Restart", [this] { PushButton_Restart(); });
  registry.AddStep("PushButton_Review", [this] { PushButton_Review(); });
  registry.AddStep("StarRating", [this] { StarRating(); });
}

void EndingManager::Require(SceneRequirements& needs) const {
  needs.groups.push_back({row_.group, 3});
  needs.soundTables.push_back({row_.sounds, 1});
}

void EndingManager::Awake() {
  Endingobj = stage_.FindGroup(row_.group);
  SE_End = stage_.FindSoundTable(row_.sounds);
}

void EndingManager::Start() {
  stage_.ScheduleStep("StartFade_Off", 13);
  stage_.ScheduleStep(row_.musicOn, 1);
}

void EndingManager::StartFade_Off() { stage_.SetElementShown(Endingobj[0], false); }
void EndingManager::MusicOn() { stage_.SetElementShown(Endingobj[3], true); }
void EndingManager::MusicOff() { stage_.SetElementShown(Endingobj[3], false); }
void EndingManager::LoadTitleScene() { stage_.SwitchScene(kTitleScene); }

void EndingManager::LeaveForTitle(bool deleteSave) {
  stage_.PlaySound(SE_End[0]);
  stage_.SetElementShown(Endingobj[2], true);
  if (deleteSave) stage_.DeleteSave();
  stage_.ScheduleStep(row_.musicOff, 2);
  stage_.SetElementShown(Endingobj[1], true);
  stage_.ScheduleStep("LoadTitleScene", 3.5);
}

void EndingManager::PushButton_Continue() { LeaveForTitle(false); }
void EndingManager::PushButton_Restart() { LeaveForTitle(true); }

void EndingManager::PushButton_Review() {
  stage_.PlaySound(SE_End[0]);
  stage_.OpenExternalPage(OutsidePages::review);
}

}  // namespace nr
