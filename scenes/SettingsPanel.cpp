// The settings panel of the game scene: back to the title (saving first),
// restart (after a question, without a save), the outside links and the
// language cut-in with its marks. The sound switches on the panel belong to
// SoundManager and the language itself to LanguageSwitcher.
#include "core/GameManager.h"
#include "core/Settings.h"

namespace nr {

namespace {
constexpr const char* kTitleScene = "TitleScene";

struct MarkRow {
  const char* language;  // the language's package name
  int notSelected, selected;
};
// The row of each mark step, in the order of Languages.def.
enum MarkStep {
#define NR_LANGUAGE(value, number, name, code, traditional, startLog, step, stepLog, markStep, ...) kMark_##markStep,
#include "scenes/Languages.def"
#undef NR_LANGUAGE
};
constexpr MarkRow kMarks[] = {
#define NR_LANGUAGE(value, number, name, code, traditional, startLog, step, stepLog, markStep, notSelected, selected) \
  {name, notSelected, selected},
#include "scenes/Languages.def"
#undef NR_LANGUAGE
};

// Marks the chosen language (a row of Languages.def) and unmarks the others.
void ShowMarks(GameContext& gm, int chosen) {
  for (int i = 0; i < static_cast<int>(std::size(kMarks)); ++i) {
    gm.SetShown(gm.CI_Setting[kMarks[i].notSelected], i != chosen);
    gm.SetShown(gm.CI_Setting[kMarks[i].selected], i == chosen);
  }
}

void MarkLanguage(GameContext& gm, int chosen) {
  gm.Sound(gm.SE_UI[0]);
  ShowMarks(gm, chosen);
}

// The row of the language the texts are shown in now (the system's at the
// first start, or the one chosen in any scene before), or -1.
int CurrentMarkRow(Stage& stage) {
  const std::string current = stage.CurrentLanguage();
  for (int i = 0; i < static_cast<int>(std::size(kMarks)); ++i)
    if (current == kMarks[i].language) return i;
  return -1;
}
}  // namespace

void GameManager::PushButton_UI_Setting() {
  Sound(SE_UI[2]);
  Restart(SettingIcon_Tap01);
  Show(CI_Setting[0]);
  BindSettingsHandles();
}

void GameManager::PushButton_Close_CutIn01() {
  Sound(SE_UI[3]);
  Hide(CI_Setting[0]);
}

// Back to the title.
void GameManager::PushButton_GotoTitle() {
  Sound(SE_UI[0]);
  Restart(TitleIcon_Tap01);
  Hide(CI_Setting[0]);
  Schedule(Step::LoadTitle01, 2);
  Schedule(Step::LoadTitle_BGMOFF, 1.5);
  Show(screenFade[0]);
  SaveGame();
}

void GameManager::LoadTitle_BGMOFF() { Hide(BGM_obj[0]); }
void GameManager::LoadTitle01() { stage().SwitchScene(kTitleScene); }

// Restart.
void GameManager::PushButton_Restart() {
  Sound(SE_UI[0]);
  Restart(RestartIcon_Tap01);
  Show(CI_Setting[1]);
}

void GameManager::PushButton_RestartCheck_No() {
  Sound(SE_UI[3]);
  Hide(CI_Setting[1]);
}

void GameManager::PushButton_RestartCheck_Yes() {
  Hide(CI_Setting[0]);
  Hide(CI_Setting[1]);
  Show(screenFade[0]);
  Sound(SE_UI[0]);
  Schedule(Step::Restert01, 2);
  Schedule(Step::LoadTitle_BGMOFF, 1.5);
  DeleteSaveFile();
}

// A save point reached during the fade (a sequence begun before the question
// cannot be stopped) would bring the save back, so it is deleted once more as
// the title is requested.
void GameManager::Restert01() {
  stage().SwitchScene(kTitleScene);
  DeleteSaveFile();
}

// The links.
#define NR_LINK(step, tween, page)                \
  void GameManager::step() {                      \
    Restart(tween);                               \
    Sound(SE_UI[0]);                              \
    stage().OpenExternalPage(OutsidePages::page); \
  }
#include "scenes/SettingsLinks.def"
#undef NR_LINK

// The language cut-in. The marks only show the choice; the language buttons
// also call the language switcher, which changes the texts. The scene's
// marks know nothing of the language chosen at start or in an earlier scene,
// so opening the list marks the language the texts are in.
void GameManager::PushButton_CI_LanguageSetting() {
  Restart(LanguageIcon_Tap01);
  ShowMarks(*this, CurrentMarkRow(stage()));
  Show(CI_Setting[2]);
  Sound(SE_UI[2]);
}

void GameManager::PushButton_Close_LanguageCI() {
  Sound(SE_UI[3]);
  Hide(CI_Setting[2]);
}

#define NR_LANGUAGE(value, number, name, code, traditional, startLog, step, stepLog, markStep, ...) \
  void GameManager::markStep() { MarkLanguage(*this, kMark_##markStep); }
#include "scenes/Languages.def"
#undef NR_LANGUAGE

}  // namespace nr
