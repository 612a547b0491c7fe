// The game scene's start-up: the record gets the scene's initial values and
// then the save file's fields; the start-up binds the handles, begins the
// opening demo or puts the player back where the game was saved (rooms/
// Resume.cpp), and rebuilds the stage from the flags (core/GameManager.cpp).
#include "core/GameManager.h"
#include "core/SaveStore.h"

namespace nr {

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
  ShowTesterTools();
  // The first refresh follows at once, so the stage is never seen (drawn, or
  // looked at right after a load) with the status bar and music of no record.
  Update();
}

}  // namespace nr
