#pragma once
// Reads a scene file and its includes from <assets>/scenes and builds the
// scene's element tree and tables. Every problem found is reported (not only
// the first), as "file: place: problem".

#include <string>
#include <string_view>

#include "platform/JsonCheck.h"
#include "platform/SceneData.h"

namespace nr {

// A scene name is a plain identifier: it becomes a file name.
bool IsValidSceneName(std::string_view name);

// Fills `out` from the scene's files; false when any problem was found.
bool ReadScene(const std::string& assetDir, std::string_view sceneName, SceneData& out, Problems& problems);

}  // namespace nr
