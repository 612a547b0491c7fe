// Scenery answers a tap with the refusal sound and a line of description: a
// player learns at once that a sofa or a painting holds nothing, rather than
// wondering whether it is a puzzle that is not solved yet. A piece without
// a row of its own says the plain line.
#include "core/GameManager.h"

namespace nr {
namespace {

struct SceneryRow {
  const char* key;
  bool GameRecord::*flag;
  const char* keyOnceSet;
};

using Record = GameRecord;

#define NR_SCENERY(name, key, flag, keyOnceSet) constexpr SceneryRow kScenery##name{key, flag, keyOnceSet};
#include "puzzles/Scenery.def"
#undef NR_SCENERY

void Describe(GameContext& g, const SceneryRow& row) {
  g.Sound(g.SE_UI[5]);
  g.Say(row.flag && g.*(row.flag) ? row.keyOnceSet : row.key);
}

}  // namespace

void GameManager::PushButton_Scenery() { Describe(*this, {"msg_scenery_plain", nullptr, nullptr}); }

#define NR_SCENERY(name, key, flag, keyOnceSet) \
  void GameManager::PushButton_Scenery_##name() { Describe(*this, kScenery##name); }
#include "puzzles/Scenery.def"
#undef NR_SCENERY

}  // namespace nr
