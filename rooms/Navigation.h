#pragma once
// Walking between rooms and views: the two halves of every move (the tap
// handler's work and the second step's), played from the move table
// (rooms/Moves.def), and the one move that may be under way.

#include "core/GameSteps.h"

namespace nr {

class GameContext;

class Navigation {
 public:
  explicit Navigation(GameContext& game) : game_(game) {}

  // The tap handler's half: refused at a closed door entry, ignored while
  // another move is under way.
  void StartMove(Step handler);
  // The second step's half, 0.5 s later: RoomNo moves on, the view shows.
  void FinishMove(Step second);
  // From a move's tap until its second step: the view on screen is being left.
  bool MoveInFlight() const { return moveInFlight_; }

 private:
  GameContext& game_;
  // From a move's tap until its second step has run. The view's move buttons
  // are hidden meanwhile, but a door entry of rooms 3, 4, 5 stays tappable,
  // and other features schedule moves as steps: none of them may start a
  // second move on top of the first.
  bool moveInFlight_ = false;
};

}  // namespace nr
