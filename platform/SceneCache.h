#pragma once
// Scenes as read from their files, kept in a binary file of their own so
// that the next start of the game (or of a walkthrough) need not parse the
// scene JSON again. A cached scene is used only while its stamp matches:
// the format's version and the names, sizes and modification times of every
// scene and sound file. A cache file that is damaged, of another version or out of
// range anywhere is ignored (and written afresh), never trusted.

#include <string>
#include <string_view>

#include "platform/SceneData.h"

namespace nr {

// What a cached scene must match: the format and every scene and sound file's name,
// size and modification time under <assetDir>/scenes and <assetDir>/sound.
std::string SceneFilesStamp(const std::string& assetDir);

// Reads the scene from the cache folder; false (and `out` untouched) when
// there is none, it is stale or it does not read back whole and sound.
bool ReadCachedScene(const std::string& cacheDir, std::string_view sceneName, const std::string& stamp,
                     SceneData& out);
// Writes it there (atomically: a partly written cache is never read);
// false when it could not (the cache is only a shortcut).
bool WriteCachedScene(const std::string& cacheDir, std::string_view sceneName, const std::string& stamp,
                      const SceneData& data);

}  // namespace nr
