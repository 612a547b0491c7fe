#pragma once
// Checks a loaded scene against what its controllers address, reporting every
// gap: groups and their indices, tween ids, animation players and their
// named clips, sound and picture tables with their sizes, named elements.

#include "core/Stage.h"
#include "platform/JsonCheck.h"
#include "platform/SceneData.h"

namespace nr {

void CheckRequirements(const SceneData& scene, const SceneRequirements& needs, Problems& problems);

}  // namespace nr
