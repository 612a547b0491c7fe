#pragma once
// The save in the browser: the save folder's entries live in the page's
// save store (platform/web/save_store.js), which reads them whole from
// IndexedDB before the game starts and writes every change through to it
// after the call that made it; how each write ended comes back through
// SaveStorage::TakeSettled. The store also holds the tab's claim on the save
// (a Web Lock: one tab plays and saves, a second one is told and may take
// over).

#include <memory>
#include <string>

#include "platform/SaveStorage.h"

namespace nr::web {

// The save folder's name, as the game's save file sees it.
inline constexpr const char* kSaveFolder = "/save";

std::unique_ptr<SaveStorage> MakeIndexedDbStorage(const std::string& dir);

// Asks the store to write what waits now (the page is being hidden).
void PersistSaveFolder();

}  // namespace nr::web
