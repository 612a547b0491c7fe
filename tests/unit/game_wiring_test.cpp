// Every handler a scene registers is carried by an element of that scene, or
// is on the one list of handlers without a button (core/UnwiredHandlers.def)
// with its reason; the list names only handlers some scene registers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game_engine_fixture.h"

namespace nr {
namespace {

const std::map<std::string, std::string>& Unwired() {
  static const std::map<std::string, std::string> list = {
#define NR_UNWIRED(handler, reason) {#handler, reason},
#include "core/UnwiredHandlers.def"
#undef NR_UNWIRED
  };
  return list;
}

bool IsHandler(const std::string& step) { return step.rfind("PushButton_", 0) == 0; }

// The scenes of the game: every scene file at the top of the scene folder.
std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(NR_ASSET_DIR) + "/scenes"))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  return names;
}

// A controller that lives in several scenes (the sound controller, the
// language switcher) may offer its buttons in one of them only: a handler
// passes when some scene that registers it also carries it.
TEST(Wiring, EveryHandlerHasAnElementOrAReasonNotTo) {
  std::map<std::string, std::vector<std::string>> unwiredIn;  // handler -> scenes without an element
  std::set<std::string> wired;
  const auto scenes = SceneNames();
  ASSERT_FALSE(scenes.empty());
  for (const std::string& scene : scenes) {
    const auto dir = std::filesystem::temp_directory_path() / ("nr_wiring_" + nr::test::ProcessTag() + "_" + scene);
    std::filesystem::create_directories(dir);
    Engine engine(GameEngineConfig(dir));
    std::string error;
    ASSERT_TRUE(engine.LoadScene(scene, &error)) << scene << ": " << error;
    for (const std::string& step : engine.StepNames()) {
      if (!IsHandler(step)) continue;
      if (engine.ElementsWithHandler(step).empty())
        unwiredIn[step].push_back(scene);
      else
        wired.insert(step);
    }
    std::filesystem::remove_all(dir);
  }
  for (const auto& [handler, where] : unwiredIn) {
    if (wired.count(handler) || Unwired().count(handler)) continue;
    ADD_FAILURE() << "no element of " << where.front() << " (or of any scene that registers it) carries " << handler
                  << ": wire it in a scene file, or list it with its reason in core/UnwiredHandlers.def";
  }
  for (const auto& [handler, reason] : Unwired()) {
    EXPECT_TRUE(wired.count(handler) || unwiredIn.count(handler))
        << handler << " is listed as unwired but no scene registers it";
    EXPECT_FALSE(reason.empty()) << handler;
  }
}

// The game is whole: no subsystem lists a step still to be built (the lists
// and their mechanism stay for the next feature).
TEST(Wiring, NoStepIsLeftToBuild) {
  std::vector<std::string> left;
#define NR_NOT_BUILT(name) left.push_back(#name);
#include "ads/NotBuiltYet.def"
#include "collections/NotBuiltYet.def"
#include "events/NotBuiltYet.def"
#include "inventory/NotBuiltYet.def"
#include "puzzles/NotBuiltYet.def"
#include "rooms/NotBuiltYet.def"
#include "scenes/NotBuiltYet.def"
#include "work/NotBuiltYet.def"
#include "tests/unit/process_tag.h"
#undef NR_NOT_BUILT
  EXPECT_TRUE(left.empty()) << left.size() << " steps still listed as not built, the first " << left.front();
}

}  // namespace
}  // namespace nr
