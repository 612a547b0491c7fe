// The way out: the exit question and its confirmation, the grading of the
// play-through by its four optional collections, the move to the exit view
// and the escape sequence that ends in the ending scene of the grade.
#include <string_view>

#include "core/Effects.h"

namespace nr {
namespace {

// The grades, by how many of the four collections are complete.
struct Grade {
  int fewest, most;  // collections complete
  bool R::*flag;
  int verdict;  // CI_Talk_Tamtam[verdict]
  std::string_view endingScene;
};

constexpr Grade kGrades[] = {
    {0, 0, &R::assariEscape, 1, "End1Scene"},
    {1, 3, &R::sukkiriEscape, 2, "End2Scene"},
    {4, 4, &R::kireisappariEscape, 3, "End3Scene"},
};

constexpr bool R::*kCollections[] = {&R::flag_SaleComp, &R::flag_SoulFishComp, &R::jobStatusComp, &R::DecoComp};

}  // namespace

void GameManager::PushButton_ExitCheck01() {
  Sound(SE_UI[0]);
  Show(CI_Talk_Orvella[0]);
  Hide(CI_Talk_Orvella[7]);
  Hide(CI_Talk_Orvella[19]);
  Hide(CI_Talk_Orvella[17]);
  Show(CI_Talk_Orvella[18]);
  Schedule(Step::ExitSave01, 0.1);
}

// The save runs before the grading: it holds GotoExit01 but no grade yet.
void GameManager::PushButton_ExitCheck_YES() {
  Sound(SE_UI[0]);
  Hide(CI_Talk_Orvella[20]);
  GotoExit01 = true;
  Show(screenFade[5]);
  Schedule(Step::CI_Result01, 0.9);
  Schedule(Step::ExitCheckFadeOFF, 1.6);
  Schedule(Step::ExitSave01, 0.2);
}

// A play-through resumed after an earlier verdict is graded afresh: the new
// grade replaces the old one, so one exit leads to one ending.
void GameManager::CI_Result01() {
  int complete = 0;
  for (auto done : kCollections) complete += (this->*done) ? 1 : 0;
  for (const auto& grade : kGrades) this->*(grade.flag) = false;
  for (const auto& grade : kGrades) {
    if (complete < grade.fewest || complete > grade.most) continue;
    Sound(SE_UI[9]);
    Hide(CI_Talk_Orvella[0]);
    Show(CI_Talk_Tamtam[0]);
    Show(CI_Talk_Tamtam[grade.verdict]);
    this->*(grade.flag) = true;
  }
}

void GameManager::ExitCheckFadeOFF() { Hide(screenFade[5]); }

void GameManager::PushButton_Exit01() {
  Show(screenFade[6]);
  Schedule(Step::DelayRoom07B_L, 2);
  Schedule(Step::ExitFadeOFF01, 4);
  Hide(moveButtonRoom07[10]);
  for (int i = 3; i <= 5; ++i) Hide(upperUI[i]);
}

// Room 7B (17) becomes the exit view (20); view 7B's flag stays set, so a
// game saved from here resumes in room 7B.
void GameManager::DelayRoom07B_L() {
  RoomNo += 3;
  DisplayRoom();
  Hide(room07C[9]);
  Hide(room07C[0]);
  for (int i = 0; i <= 3; ++i) Hide(CI_Talk_Tamtam[i]);
}

void GameManager::ExitFadeOFF01() {
  Hide(screenFade[6]);
  BGPanel_ALLOFF();
}

void GameManager::BGPanel_ALLOFF() {
  for (int i = 0; i <= 13; ++i) Hide(BG_Panels[i]);
}

void GameManager::EscapeEventStart01() { Show(escapeB[3]); }

void GameManager::EscaplePillarStart01() {
  Play(EscapeBridgePillar01);
  Show(moveButtonExit01[0]);
}

void GameManager::PushButton_ExitEventEnd() {
  Restart(move_ExitEnd01);
  Hide(escapeC[0]);
  Show(escapeC[1]);
  Play(Escape_Submarine_Move);
  Play(Escape_Submarine_Close);
  Play(Escape_Subm_DoorMove);
  Show(screenFade[7]);
  Schedule(Step::EscapeEventEnd01, 5);
}

// One ending scene, that of the grade; a record that holds several grades
// (a save of an older build) ends in the highest. No grade: the view stays.
void GameManager::EscapeEventEnd01() {
  const Grade* ending = nullptr;
  for (const auto& grade : kGrades)
    if (this->*(grade.flag)) ending = &grade;
  if (ending) stage().SwitchScene(ending->endingScene);
}

}  // namespace nr
