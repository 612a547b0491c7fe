#pragma once
// The game scene's controller. It is the context the subsystems work through
// (core/GameContext.h: the record, the stage handles, the short forms) and
// owns the subsystems. Every handler and step is a GameManager method without
// arguments, spread over the subsystem folders, one file per concern; the
// state and helpers of a subsystem live in a class of its folder (DialLocks,
// Navigation, Inventory, Work ...), and the steps forward to it. A
// subsystem's Members.inc holds only the few GameManager methods of its own
// the others call.

#include <memory>

#include "core/GameContext.h"
#include "core/Stage.h"

namespace nr {

class GameManager : public Controller, public GameContext {
 public:
  explicit GameManager(Stage& stage);
  ~GameManager();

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

  // GameOperations
  void Run(Step step) override;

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
  // The subsystems' own state, each behind its class (core/GameManager.cpp);
  // the context's pointers reach them.
  struct Subsystems;
  std::unique_ptr<Subsystems> subsystems_;
};

}  // namespace nr
