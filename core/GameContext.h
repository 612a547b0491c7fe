#pragma once
// What a subsystem of the game scene works through: the record (its fields are
// public by the game's design), the stage handles, the short forms of the
// stage operations, running a step by its checked name, and the other
// subsystems' public operations. It is all a subsystem sees of GameManager;
// GameManager is the context and owns the subsystems behind it.

#include <string_view>

#include "core/GameHandles.h"
#include "core/GameRecord.h"
#include "core/GameSteps.h"
#include "core/Stage.h"

namespace nr {

// The subsystems' public operations; a caller includes the one header it uses.
class Collections;
class DialLocks;
class ExitSequence;
class Inventory;
class ItemUses;
class Navigation;
class Orvella;
class Panels;
class Tickets;
class Work;
class RewardSource;

// The game scene's own operations the subsystems call: they are GameManager
// methods (steps, and the few shared displays of rooms/, collections/ and
// puzzles/), reached here without the whole of GameManager.
class GameOperations {
 public:
  // Runs a step now, as the scheduler would.
  virtual void Run(Step step) = 0;
  // Shows the view that RoomNo names.
  virtual void DisplayRoom() = 0;
  // Room 1B furnishes itself; the antiques of the view being shown.
  virtual void FurnishRoom1B() = 0;
  virtual void ShowDecorationPickups() = 0;
  virtual void RecheckSoulGhosts() = 0;
  // The exit view shows the grade of the play-through (events/).
  virtual void ShowExitGrade() = 0;

 protected:
  ~GameOperations() = default;
};

class GameContext : public GameRecord, public GameHandles, public GameOperations {
 public:
  explicit GameContext(Stage& stage) : stage_(stage) {}
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  // --- Short forms of the stage operations, used everywhere in the logic ---
  void Show(ElementRef e) { stage_.SetElementShown(e, true); }
  void Hide(ElementRef e) { stage_.SetElementShown(e, false); }
  void SetShown(ElementRef e, bool shown) { stage_.SetElementShown(e, shown); }
  void Restart(TweenRef t) { stage_.RestartTween(t); }
  void Play(AnimationRef a) { stage_.PlayAnimation(a); }
  void PlayClip(AnimationRef a, std::string_view clip) { stage_.PlayAnimationClip(a, clip); }
  void Sound(ClipRef c) { stage_.PlaySound(c); }
  void Schedule(Step step, double delaySeconds) { stage_.ScheduleStep(StepName(step), delaySeconds); }
  Stage& stage() { return stage_; }

  // The message line: one short line in the player's language saying why a
  // tap did nothing, what a piece of scenery is, or what just happened. It
  // shows for a moment; a newer line replaces an older one, and a change of
  // view takes it away (core/MessageLine.cpp).
  void Say(std::string_view key);

  // The component on "AdMobManager" whose reward the frame refresh polls.
  RewardSource* admscript = nullptr;

  // --- The subsystems' public operations (each its own header) ---
  Navigation& navigation() { return *navigation_; }
  const Navigation& navigation() const { return *navigation_; }
  DialLocks& dialLocks() { return *dialLocks_; }
  Panels& panels() { return *panels_; }
  ItemUses& itemUses() { return *itemUses_; }
  Inventory& inventory() { return *inventory_; }
  Tickets& tickets() { return *tickets_; }
  Work& work() { return *work_; }
  Orvella& orvella() { return *orvella_; }
  ExitSequence& exitSequence() { return *exitSequence_; }
  Collections& collections() { return *collections_; }

 protected:
  ~GameContext() = default;

  Stage& stage_;
  // Lines said and not yet timed out, and the view they were said in.
  int messageLinesShowing_ = 0;
  int32_t messageLineView_ = -1;
  // Set by the owner (GameManager), which builds them.
  Navigation* navigation_ = nullptr;
  DialLocks* dialLocks_ = nullptr;
  Panels* panels_ = nullptr;
  ItemUses* itemUses_ = nullptr;
  Inventory* inventory_ = nullptr;
  Tickets* tickets_ = nullptr;
  Work* work_ = nullptr;
  Orvella* orvella_ = nullptr;
  ExitSequence* exitSequence_ = nullptr;
  Collections* collections_ = nullptr;
};

}  // namespace nr
