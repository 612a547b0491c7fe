#pragma once
// The save in the browser: files in a folder of emscripten's file system
// that is mounted on IndexedDB (IDBFS). Reads and writes go to the folder's
// copy in memory; every change is then written through to IndexedDB (the
// page's persist()), so a save point survives a reload or a closed tab.

#include <memory>
#include <string>

#include "platform/SaveStorage.h"

namespace nr::web {

// The folder the page mounts on IndexedDB before the game starts.
inline constexpr const char* kSaveFolder = "/save";

std::unique_ptr<SaveStorage> MakeIndexedDbStorage(const std::string& dir);

// Asks the page to write the folder to IndexedDB (coalesced; also done when the page is hidden).
void PersistSaveFolder();

}  // namespace nr::web
