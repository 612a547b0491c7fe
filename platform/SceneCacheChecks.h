#pragma once
// What a scene read back from its cache file must hold before the engine
// trusts it: what the scene loader checks of a scene file. A cache passes
// its checksum when it is only damaged, but one made by hand can hold any
// value; these checks refuse what the engine would follow without looking.

#include "platform/SceneData.h"

namespace nr {

// Every index the engine follows lies in its table, the elements form one
// tree, and the values lie in the ranges the loader holds them to.
bool CachedSceneIsSound(const SceneData& d);

}  // namespace nr
