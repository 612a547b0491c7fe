#pragma once
// The game scene's controller. It holds the game state record (GameRecord) and
// the stage handles (GameHandles) and drives the stage through them. Every
// handler and step is a GameManager method without arguments, spread over the
// subsystem folders, one file per concern. The state and helpers of a
// subsystem live in a class of its folder (DialLocks, Navigation, Inventory,
// Work ...), owned here; the steps forward to it. A subsystem's Members.inc
// holds only the few GameManager methods of its own the others call.

#include "collections/Collections.h"
#include "core/GameHandles.h"
#include "core/GameRecord.h"
#include "core/GameSteps.h"
#include "core/NotBuiltYet.h"
#include "core/RewardSource.h"
#include "core/Stage.h"
#include "events/ExitSequence.h"
#include "events/Orvella.h"
#include "inventory/Inventory.h"
#include "inventory/Tickets.h"
#include "puzzles/DialLocks.h"
#include "puzzles/ItemUses.h"
#include "puzzles/Panels.h"
#include "rooms/Navigation.h"
#include "work/Work.h"

namespace nr {

class GameManager : public Controller, public GameRecord, public GameHandles {
 public:
  explicit GameManager(Stage& stage) : stage_(stage) {}

  // Controller
  void RegisterSteps(StepRegistry& registry) override;
  void Require(SceneRequirements& needs) const override;
  void Awake() override;   // the scene's initial values, then the save store's restore
  void Start() override;   // the start-up
  void Update() override;  // the frame refresh

  // Every handler and scheduled step (core/AllSteps.inc).
#define NR_STEP(name) void name();
#include "core/AllSteps.inc"
#undef NR_STEP

  // The component on "AdMobManager" whose reward flag the frame refresh polls.
  RewardSource* admscript = nullptr;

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
  // The subsystems' public operations, for code outside GameManager's own
  // methods (table functions, tests); steps reach the members directly.
  Work& work() { return work_; }
  const Navigation& navigation() const { return navigation_; }
  Inventory& inventory() { return inventory_; }

  // Save store.
  void SaveGame();
  void DeleteSaveFile();

  // Binding of handles (core/Binding.cpp).
  void BindStartupHandles();
  void BindStatusBarHandles();
  void BindSettingsHandles();

  // GameManager methods of the subsystems (display, start-up, dial changes).
#include "core/Members.inc"
#include "rooms/Members.inc"
#include "puzzles/Members.inc"
#include "inventory/Members.inc"
#include "work/Members.inc"
#include "collections/Members.inc"
#include "events/Members.inc"
#include "scenes/Members.inc"
#include "ads/Members.inc"

 private:
  Stage& stage_;
  // The subsystems' own state, each behind its class.
  NotBuiltYet notBuiltYet_{stage_};
  Navigation navigation_{*this};
  DialLocks dialLocks_{*this};
  Panels panels_{*this};
  ItemUses itemUses_{*this};
  Inventory inventory_{*this};
  Tickets tickets_{*this};
  Work work_{*this};
  Orvella orvella_{*this};
  ExitSequence exitSequence_{*this};
  Collections collections_{*this};
};

}  // namespace nr
