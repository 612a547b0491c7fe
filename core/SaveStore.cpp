// The save store: the saved fields of the record, written at the save points.
#include "core/GameManager.h"

namespace nr {

void GameManager::SaveGame() {}
void GameManager::DeleteSaveFile() { stage().DeleteSave(); }
void GameManager::ExitSave01() { SaveGame(); }

}  // namespace nr
