/*
 * Runs the title scene as a chain of scheduled steps. Require states what the scene must hold,
 * Awake binds the groups, and Start needs them bound to find the animation and set the first
 * timers. Later steps show or hide elements and schedule their successors, until a press of start
 * leads to the game scene.
 */
#include "scenes/TitleManager.h"

namespace nr {

namespace {
constexpr const char* kZoomClip = "Ramise_Zoom01";
constexpr const char* kGameScene = "GameScene";
}  // namespace

// The number after each group name is the highest index this class uses in it, so it must grow
// when a step reaches for a further element.
void TitleManager::Require(SceneRequirements& needs) const {
  needs.groups.push_back({"Loading_Vane", 1});
  needs.groups.push_back({"TitleLogo", 7});
  needs.groups.push_back({"TitleFade", 0});
  needs.animations.push_back({"TitleLogo", 0, {kZoomClip}});
}

void TitleManager::Awake() {
  Loading_Vane = stage_.FindGroup("Loading_Vane");
  TitleLogo = stage_.FindGroup("TitleLogo");
  TitleFade = stage_.FindGroup("TitleFade");
}

void TitleManager::Start() {
  title_RamiseMove01 = stage_.FindAnimation(TitleLogo[0]);
  Schedule(Step::WindON01, 5);
  Schedule(Step::RamiseMoveStart01, 6);
  Schedule(Step::RamiseBGMON01, 13);
}

// The opening, in seconds from the scene's start.

void TitleManager::WindON01() {  // 5 s
  stage_.SetElementShown(TitleLogo[5], true);
}

void TitleManager::RamiseMoveStart01() {  // 6 s
  stage_.PlayAnimation(title_RamiseMove01);
  stage_.SetElementShown(TitleLogo[6], true);
  // Delays count from this call, not from the scene's start: 6 + 5 = 11 s for the logo and 6 + 2 =
  // 8 s for the wind effect.
  Schedule(Step::RamiseLogoStart01, 5);
  Schedule(Step::Ef_WindStart, 2);
}

void TitleManager::Ef_WindStart() {  // 8 s
  stage_.SetElementShown(TitleLogo[7], true);
}

void TitleManager::RamiseLogoStart01() {  // 11 s
  stage_.SetElementShown(TitleLogo[6], false);
  stage_.SetElementShown(TitleLogo[1], true);
  stage_.SetElementShown(TitleLogo[3], true);
  Schedule(Step::RamiseLogoStart02, 5);
}

void TitleManager::RamiseBGMON01() {  // 13 s
  stage_.SetElementShown(TitleLogo[4], true);
}

void TitleManager::RamiseLogoStart02() {  // 16 s
  stage_.SetElementShown(TitleLogo[2], true);
}

void TitleManager::LoadingOff() { stage_.SetElementShown(Loading_Vane[0], false); }

// A tap on the maker's logo cannot start the game yet (the opening is
// fixed): the logo says the game starts in a moment.
void TitleManager::PushButton_Splash() { stage_.SetElementShown(Loading_Vane[1], true); }

// The start element is first shown by the last opening step, at 16 s, so no opening timer is left
// to bring back what is hidden here. The zoom plays on the same animation that moved the title
// word.
void TitleManager::PushButton_StartGame() {
  stage_.SetElementShown(TitleFade[0], true);
  stage_.PlayAnimationClip(title_RamiseMove01, kZoomClip);
  stage_.SetElementShown(TitleLogo[2], false);
  stage_.SetElementShown(TitleLogo[7], false);
  Schedule(Step::LoadGameScene, 2.5);
}

void TitleManager::LoadGameScene() { stage_.SwitchScene(kGameScene); }

}  // namespace nr
