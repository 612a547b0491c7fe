// GameManager owns the subsystems: the one file of core/ that includes them.
// It builds them, hands the start-up and the rebuild their parts, and runs
// the steps still to be built.
#include "core/GameManager.h"

#include "core/NotBuiltYet.h"

#include "collections/Collections.h"
#include "events/ExitSequence.h"
#include "events/Orvella.h"
#include "inventory/CounterGains.h"
#include "inventory/Inventory.h"
#include "inventory/Tickets.h"
#include "puzzles/DialLocks.h"
#include "puzzles/ItemUses.h"
#include "puzzles/Panels.h"
#include "rooms/Navigation.h"
#include "work/Work.h"

namespace nr {

struct GameManager::Subsystems {
  explicit Subsystems(GameContext& game)
      : notBuiltYet(game.stage()),
        navigation(game),
        dialLocks(game),
        panels(game),
        itemUses(game),
        inventory(game),
        counterGains(game),
        tickets(game),
        work(game),
        orvella(game),
        exitSequence(game),
        collections(game) {}
  NotBuiltYet notBuiltYet;
  Navigation navigation;
  DialLocks dialLocks;
  Panels panels;
  ItemUses itemUses;
  Inventory inventory;
  CounterGains counterGains;
  Tickets tickets;
  Work work;
  Orvella orvella;
  ExitSequence exitSequence;
  Collections collections;
};

GameManager::GameManager(Stage& stage) : GameContext(stage), subsystems_(std::make_unique<Subsystems>(*this)) {
  navigation_ = &subsystems_->navigation;
  dialLocks_ = &subsystems_->dialLocks;
  panels_ = &subsystems_->panels;
  itemUses_ = &subsystems_->itemUses;
  inventory_ = &subsystems_->inventory;
  tickets_ = &subsystems_->tickets;
  work_ = &subsystems_->work;
  orvella_ = &subsystems_->orvella;
  exitSequence_ = &subsystems_->exitSequence;
  collections_ = &subsystems_->collections;
}

GameManager::~GameManager() = default;

// Every step by its name, for the scheduler and the scene's taps; Run is the
// same table by the checked name.
void GameManager::Run(Step step) {
  switch (step) {
#define NR_STEP(name) \
  case Step::name:    \
    name();           \
    return;
#include "core/AllSteps.inc"
#undef NR_STEP
  }
}

// One handler kind for every step, through Run's table: a lambda per step
// would compile to a function object of its own each, a large share of the
// browser's download.
void GameManager::RegisterSteps(StepRegistry& registry) {
  for (int i = 0; i < kStepCount; ++i) {
    const Step step = static_cast<Step>(i);
    registry.AddStep(StepName(step), [this, step] { Run(step); });
  }
}

void GameManager::RebuildFromFlags() {
  inventory_->RebuildItemBar();
  RebuildFromTables();  // core/Rebuild.cpp
  work_->RebuildStatusIcon();
  HideDecorationsTaken();  // collections/Decorations.cpp
}

void GameManager::ShowTesterTools() { work_->ShowTesterTools(); }

void GameManager::ShowCounterGains() { subsystems_->counterGains.Refresh(); }

// The steps still to be built (each subsystem's NotBuiltYet.def).
#define NR_NOT_BUILT(name) \
  void GameManager::name() { subsystems_->notBuiltYet.Run(Step::name); }
#include "ads/NotBuiltYet.def"
#include "collections/NotBuiltYet.def"
#include "events/NotBuiltYet.def"
#include "inventory/NotBuiltYet.def"
#include "puzzles/NotBuiltYet.def"
#include "rooms/NotBuiltYet.def"
#include "scenes/NotBuiltYet.def"
#include "work/NotBuiltYet.def"
#undef NR_NOT_BUILT

}  // namespace nr
