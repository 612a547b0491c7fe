#pragma once
// Scenes as read from their files, kept in a binary file of their own so
// that the next start of the game (or of a walkthrough) need not parse the
// scene JSON again. A cached scene is used only while its stamp matches:
// the format's version, the build that wrote it, and the names, sizes and
// modification times of every scene and sound file. A cache
// file is checked as the scene loader checks scene files (every index in its
// table, one tree without loops of parents, bools, enums and finite numbers
// in their ranges, counts no larger than the file could hold); one that is
// damaged, stale or out of range anywhere is ignored and written afresh,
// never trusted. One that reads back but whose scene the engine then refuses
// is discarded and the scene read from its files (Engine::LoadScene).

#include <string>
#include <string_view>

#include "platform/SceneData.h"

namespace nr {

// What a cached scene must match: the format, the build, and every scene
// and sound file's name, size and modification time under <assetDir>/scenes
// and <assetDir>/sound.
std::string SceneFilesStamp(const std::string& assetDir);

// Reads the scene from the cache folder; false (and `out` untouched) when
// there is none, it is stale or it does not read back whole and sound.
bool ReadCachedScene(const std::string& cacheDir, std::string_view sceneName, const std::string& stamp, SceneData& out);
// Writes it there (atomically: a partly written cache is never read);
// false when it could not (the cache is only a shortcut).
bool WriteCachedScene(const std::string& cacheDir, std::string_view sceneName, const std::string& stamp,
                      const SceneData& data);

// Removes the scene's cache file, so that the next load reads the files.
void DiscardCachedScene(const std::string& cacheDir, std::string_view sceneName);

// The file format, for tests and the fuzzer: a scene as the cache writes it
// (after the stamp), the whole cache file for such bytes with its checksum,
// and the check and read of a whole file's bytes.
std::string CachedSceneBytes(const SceneData& data);
std::string CacheFileBytes(const std::string& stamp, std::string_view sceneBytes);
bool SceneFromCacheFile(std::string_view bytes, std::string_view sceneName, const std::string& stamp, SceneData& out);

}  // namespace nr
