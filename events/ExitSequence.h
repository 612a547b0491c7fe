#pragma once
// The way out: the exit question and its confirmation, the grading of the
// play-through (events/Grades.def), the move from room 7B to the exit view,
// the escape sequence there and the ending scene of the grade. The grade and
// the confirmation are in the record.

namespace nr {

class GameContext;

class ExitSequence {
 public:
  explicit ExitSequence(GameContext& game) : game_(game) {}

  void AskQuestion();
  // Yes: the fade, GotoExit01, and the save before the grading.
  void Confirm();
  // Grades by the collections complete and shows the mascot's verdict; the
  // new grade replaces any earlier one.
  void Grade();
  void EndConfirmFade();
  // Room 7B to the exit view: the fade, the view 2 s later, the fade's end
  // and the background panels 2 s after that.
  void Leave();
  void ShowExitView();
  // The exit view shows the grade: its music and its marks.
  void ShowGradeInExitView();
  void EndLeaveFade();
  void HideBackgroundPanels();
  // The timed steps of the exit view.
  void ShowWayOut();
  void RaiseBridgePillar();
  // The final button, and the ending scene 5 s later.
  void Depart();
  // The submarine and its hatch: they look like the way in, so a tap on them
  // boards once the final button is there, and is refused before.
  void Board();
  void LoadEnding();

 private:
  GameContext& game_;
  bool wayOpen_ = false;  // the final button is shown
};

}  // namespace nr
