// GameManager owns the subsystems: the one file of core/ that includes them.
// It builds them, and hands the start-up and the rebuild their parts.
#include "core/GameManager.h"

#include "core/SaveStore.h"

#include "collections/Collections.h"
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

struct GameManager::Subsystems {
  explicit Subsystems(GameContext& game)
      : navigation(game),
        dialLocks(game),
        panels(game),
        itemUses(game),
        inventory(game),
        tickets(game),
        work(game),
        orvella(game),
        exitSequence(game),
        collections(game) {}
  Navigation navigation;
  DialLocks dialLocks;
  Panels panels;
  ItemUses itemUses;
  Inventory inventory;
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

// The start-up: the record gets the scene's initial values and then the save
// file's fields; the start-up binds the handles, begins the opening demo or
// puts the player back where the game was saved (rooms/Resume.cpp), and
// rebuilds the stage from the flags.
void GameManager::Awake() {
  AssignProperties(*this, stage_.InitialValues("GameManager"), false, "GameManager initial values", stage_);
  RestoreSave();
}

void GameManager::Start() {
  BindStartupHandles();
  if (!inOpningDemo)
    BeginOpeningDemo();
  else
    ResumeGame();
  RebuildFromFlags();
  work_->ShowTesterTools();
  // The first refresh follows at once, so the stage is never seen (drawn, or
  // looked at right after a load) with the status bar and music of no record.
  Update();
}


void GameManager::RebuildFromFlags() {
  inventory_->RebuildItemBar();
  RebuildFromTables();  // core/Rebuild.cpp
  work_->RebuildStatusIcon();
  HideDecorationsTaken();  // collections/Decorations.cpp
}

}  // namespace nr
