/*
 * Runs an ending scene from its row of kEndings, with one set of template bodies serving every
 * row. Require states what the scene must contain, Awake looks up the group and the sound table,
 * and Start schedules the timed steps that use them. Continue and restart both leave through
 * LeaveForTitle, which schedules the end of the music and then the switch to the title.
 */
#include "scenes/EndingManager.h"

#include "core/Settings.h"

namespace nr {

namespace {
constexpr const char* kTitleScene = "TitleScene";
}  // namespace

template <size_t N>
void EndingManager<N>::Require(SceneRequirements& needs) const {
  // The group's number is the highest index used, here Endingobj[3]; the sound table's is a count,
  // so 1 covers SE_End[0].
  needs.groups.push_back({kRow.group, 3});
  needs.soundTables.push_back({kRow.sounds, 1});
  needs.elements.emplace_back(kElement);
}

template <size_t N>
void EndingManager<N>::Awake() {
  Endingobj = this->stage_.FindGroup(kRow.group);
  SE_End = this->stage_.FindSoundTable(kRow.sounds);
}

template <size_t N>
void EndingManager<N>::Start() {
  audioSource = this->stage_.FindSoundSource(kElement);
  this->Schedule(Step::StartFade_Off, 13);
  this->Schedule(Step::MusicOn, 1);
}

template <size_t N>
void EndingManager<N>::StartFade_Off() {
  this->stage_.SetElementShown(Endingobj[0], false);
}

template <size_t N>
void EndingManager<N>::MusicOn() {
  this->stage_.SetElementShown(Endingobj[3], true);
}

template <size_t N>
void EndingManager<N>::MusicOff() {
  this->stage_.SetElementShown(Endingobj[3], false);
}

template <size_t N>
void EndingManager<N>::LoadTitleScene() {
  this->stage_.SwitchScene(kTitleScene);
}

template <size_t N>
void EndingManager<N>::LeaveForTitle(bool deleteSave) {
  this->stage_.PlaySound(SE_End[0]);
  this->stage_.SetElementShown(Endingobj[2], true);
  // The save is deleted at the press itself, 3.5 s before the title scene is requested.
  if (deleteSave) this->stage_.DeleteSave();
  this->Schedule(Step::MusicOff, 2);
  this->stage_.SetElementShown(Endingobj[1], true);
  this->Schedule(Step::LoadTitleScene, 3.5);
}

template <size_t N>
void EndingManager<N>::PushButton_Continue() {
  LeaveForTitle(false);
}

template <size_t N>
void EndingManager<N>::PushButton_Restart() {
  LeaveForTitle(true);
}

template <size_t N>
void EndingManager<N>::PushButton_Review() {
  this->stage_.PlaySound(SE_End[0]);
  this->stage_.OpenExternalPage(OutsidePages::review);
}

// The template bodies live in this source file, so each ending must be instantiated here or other
// sources using it would fail to link.
#define NR_ENDING(scene, controller, ...) template class EndingManager<k##controller>;
#include "scenes/Endings.def"
#undef NR_ENDING

}  // namespace nr
