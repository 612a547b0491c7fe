// The exit: question, confirmation, grading, the exit view's sequence and the
// ending scene of the grade.
#include "events/ExitSequence.h"

#include <string_view>

#include "core/GameManager.h"

namespace nr {
namespace {

struct GradeRow {
  bool GameRecord::*flag;
  int fewest, most;
  int verdict;
  std::string_view endingScene;
  int music;  // the exit view's
  int marks;
};

constexpr GradeRow kGrades[] = {
#define NR_GRADE(flag, fewest, most, verdict, music, marks, endingScene) \
  {&GameRecord::flag, fewest, most, verdict, endingScene, music, marks},
#include "events/Grades.def"
#undef NR_GRADE
};

// The optional collections the grading counts; the ticket is not one of them.
constexpr bool GameRecord::*kCollections[] = {&GameRecord::flag_SaleComp, &GameRecord::flag_SoulFishComp,
                                              &GameRecord::jobStatusComp, &GameRecord::DecoComp};

}  // namespace

// The grade in the exit view: its own music, and one more mark for each grade up.
void ExitSequence::ShowGradeInExitView() {
  GameContext& g = game_;
  for (const GradeRow& grade : kGrades) {
    if (!(g.*grade.flag)) continue;
    g.Show(g.BGM_obj[grade.music]);
    for (int mark = 0; mark < grade.marks; ++mark) {
      g.Hide(g.escapeB[19 + 2 * mark]);
      g.Show(g.escapeB[20 + 2 * mark]);
    }
  }
}

void GameManager::ShowExitGrade() { exitSequence_->ShowGradeInExitView(); }

void ExitSequence::AskQuestion() {
  GameContext& g = game_;
  g.Sound(g.SE_UI[0]);
  g.Show(g.CI_Talk_Orvella[0]);
  g.Hide(g.CI_Talk_Orvella[7]);
  g.Hide(g.CI_Talk_Orvella[19]);
  g.Hide(g.CI_Talk_Orvella[17]);
  g.Show(g.CI_Talk_Orvella[18]);
  g.Schedule(Step::ExitSave01, 0.1);
}

// The save runs before the grading: it holds GotoExit01 but no grade yet.
void ExitSequence::Confirm() {
  GameContext& g = game_;
  g.Sound(g.SE_UI[0]);
  g.Hide(g.CI_Talk_Orvella[20]);
  g.GotoExit01 = true;
  g.Show(g.screenFade[5]);
  g.Schedule(Step::CI_Result01, 0.9);
  g.Schedule(Step::ExitCheckFadeOFF, 1.6);
  g.Schedule(Step::ExitSave01, 0.2);
}

// A play-through resumed after an earlier verdict is graded afresh, and the
// earlier grade goes: one exit leads to one ending.
void ExitSequence::Grade() {
  GameContext& g = game_;
  int complete = 0;
  for (auto done : kCollections) complete += (g.*done) ? 1 : 0;
  for (const auto& grade : kGrades) g.*(grade.flag) = false;
  for (const auto& grade : kGrades) {
    if (complete < grade.fewest || complete > grade.most) continue;
    g.Sound(g.SE_UI[9]);
    g.Hide(g.CI_Talk_Orvella[0]);
    g.Show(g.CI_Talk_Tamtam[0]);
    g.Show(g.CI_Talk_Tamtam[grade.verdict]);
    g.*(grade.flag) = true;
  }
}

void ExitSequence::EndConfirmFade() { game_.Hide(game_.screenFade[5]); }

void ExitSequence::Leave() {
  GameContext& g = game_;
  g.Show(g.screenFade[6]);
  g.Schedule(Step::DelayRoom07B_L, 2);
  g.Schedule(Step::ExitFadeOFF01, 4);
  g.Hide(g.moveButtonRoom07[10]);
  for (int i = 3; i <= 5; ++i) g.Hide(g.upperUI[i]);
}

// Room 7B (17) becomes the exit view (20); view 7B's flag stays set, so a
// game saved from here resumes in room 7B.
void ExitSequence::ShowExitView() {
  GameContext& g = game_;
  g.RoomNo += 3;
  g.DisplayRoom();
  g.Hide(g.room07C[9]);
  g.Hide(g.room07C[0]);
  for (int i = 0; i <= 3; ++i) g.Hide(g.CI_Talk_Tamtam[i]);
}

void ExitSequence::EndLeaveFade() {
  game_.Hide(game_.screenFade[6]);
  game_.Run(Step::BGPanel_ALLOFF);
}

void ExitSequence::HideBackgroundPanels() {
  for (int i = 0; i <= 13; ++i) game_.Hide(game_.BG_Panels[i]);
}

void ExitSequence::ShowWayOut() { game_.Show(game_.escapeB[3]); }

void ExitSequence::RaiseBridgePillar() {
  game_.Play(game_.EscapeBridgePillar01);
  game_.Show(game_.moveButtonExit01[0]);
  wayOpen_ = true;
}

void ExitSequence::Depart() {
  GameContext& g = game_;
  g.Restart(g.move_ExitEnd01);
  g.Hide(g.escapeC[0]);
  g.Show(g.escapeC[1]);
  g.Play(g.Escape_Submarine_Move);
  g.Play(g.Escape_Submarine_Close);
  g.Play(g.Escape_Subm_DoorMove);
  g.Show(g.screenFade[7]);
  g.Schedule(Step::EscapeEventEnd01, 5);
}

void ExitSequence::Board() {
  GameContext& g = game_;
  if (!wayOpen_) {
    g.Sound(g.SE_UI[5]);
    return g.Say("msg_hatch_shut");
  }
  Depart();
}

// One ending scene, that of the grade; a record holding several grades (a
// save of an older build) ends in the highest. No grade: the view stays.
void ExitSequence::LoadEnding() {
  const GradeRow* ending = nullptr;
  for (const auto& grade : kGrades)
    if (game_.*(grade.flag)) ending = &grade;
  if (ending) game_.stage().SwitchScene(ending->endingScene);
}

// --- GameManager's steps ---

void GameManager::PushButton_ExitCheck01() { exitSequence_->AskQuestion(); }
void GameManager::PushButton_ExitCheck_YES() { exitSequence_->Confirm(); }
void GameManager::CI_Result01() { exitSequence_->Grade(); }
void GameManager::ExitCheckFadeOFF() { exitSequence_->EndConfirmFade(); }
void GameManager::PushButton_Exit01() { exitSequence_->Leave(); }
void GameManager::DelayRoom07B_L() { exitSequence_->ShowExitView(); }
void GameManager::ExitFadeOFF01() { exitSequence_->EndLeaveFade(); }
void GameManager::BGPanel_ALLOFF() { exitSequence_->HideBackgroundPanels(); }
void GameManager::EscapeEventStart01() { exitSequence_->ShowWayOut(); }
void GameManager::EscaplePillarStart01() { exitSequence_->RaiseBridgePillar(); }
void GameManager::PushButton_ExitEventEnd() { exitSequence_->Depart(); }
void GameManager::PushButton_ExitHatch() { exitSequence_->Board(); }
void GameManager::EscapeEventEnd01() { exitSequence_->LoadEnding(); }

}  // namespace nr
