// A restart loses nothing a player can see: over the whole-game play-throughs,
// each time the player has settled in a view with no panel open, the record
// is saved aside and loaded by a second engine, as an app restart would; the
// room, its move buttons, the item bar and the status bar must show the same
// elements in both.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/GameHooks.h"
#include "core/GameManager.h"
#include "core/SaveStore.h"
#include "game_engine_fixture.h"
#include "rooms/Navigation.h"
#include "tests/unit/process_tag.h"

namespace nr {
namespace {

namespace fs = std::filesystem;

// What a restart may show otherwise by the game's design, as (group, first,
// last) with everything inside: the soul ghosts (they come and go on timers
// and are sent back in whenever view 2B is left), the shelves and lockers
// (their open state is the player's, never saved; what was taken stays
// taken inside them), the energy countdown and the tester's button.
struct Span {
  const char* group;
  int first, last;
};
constexpr Span kDesignedToDiffer[] = {
    {"room02B", 10, 13}, {"room02B", 15, 18}, {"room02B", 20, 23}, {"room02B", 25, 28},
    {"room05B", 1, 8},   {"room06B", 1, 8},   {"room01A", 6, 9},
};

std::set<int32_t> Skipped(const Engine& e) {
  std::set<int32_t> ids;
  for (const Span& span : kDesignedToDiffer)
    for (int i = span.first; i <= span.last; ++i) ids.insert(e.ElementAt(span.group, i));
  for (const char* name : {"AAATempFull", "status_energy_empty"}) ids.insert(e.ElementNamed(name));
  return ids;
}

void CollectShown(const ElementTree& tree, int32_t id, const std::set<int32_t>& skipped, std::set<std::string>& out) {
  if (id < 0 || !tree.at(id).shown || skipped.count(id)) return;
  out.insert(tree.at(id).name);
  for (int32_t child : tree.at(id).children) CollectShown(tree, child, skipped, out);
}

// The element holding the move buttons of view `roomNo` (element [0] of the
// room's group in view A, [10] in view B).
int32_t MoveButtonsOf(const Engine& e, int roomNo) {
  char group[24];
  std::snprintf(group, sizeof group, "moveButtonRoom%02d", roomNo % 10);
  return e.ElementAt(group, roomNo > 10 ? 10 : 0);
}

// What the player sees of view `roomNo`: its room, that room's move buttons,
// the item bar and the status bar.
std::set<std::string> Seen(const Engine& e, int roomNo) {
  const ElementTree& tree = e.tree();
  const std::set<int32_t> skipped = Skipped(e);
  std::set<std::string> seen;
  char room[16];
  std::snprintf(room, sizeof room, "room%02d", roomNo % 10);
  for (const std::string& root : {std::string(room), std::string("statusLayer")}) {
    const int32_t id = e.ElementNamed(root);
    if (id >= 0 && tree.EffectivelyShown(id)) CollectShown(tree, id, skipped, seen);
  }
  const int32_t buttons = MoveButtonsOf(e, roomNo);
  if (buttons >= 0 && tree.EffectivelyShown(buttons)) CollectShown(tree, buttons, skipped, seen);
  return seen;
}

bool PanelOpen(const Engine& e) {
  const int32_t layer = e.ElementNamed("cutInLayer");
  if (layer < 0) return false;
  for (int32_t child : e.tree().at(layer).children)
    if (e.tree().at(child).shown) return true;
  return false;
}

std::string Listed(const std::vector<std::string>& names) {
  std::ostringstream s;
  for (const auto& n : names) s << " " << n;
  return s.str();
}

class ReloadKeepsView : public testing::TestWithParam<const char*> {};

TEST_P(ReloadKeepsView, WhatThePlayerSeesInEachSettledView) {
  const fs::path dir = fs::temp_directory_path() / ("nr_reload_" + nr::test::ProcessTag() + GetParam());
  fs::remove_all(dir);
  fs::create_directories(dir / "play");
  AppOptions o;
  o.headless = true;
  o.script = std::string(NR_TEST_DIR) + "/walkthroughs/" + GetParam();
  o.saveDir = (dir / "play").string();
  o.scratchSave = true;
  // A script names its starting scene on its first line, as the suite reads it.
  std::ifstream script(o.script);
  std::string first;
  std::getline(script, first);
  if (first.rfind("# scene: ", 0) == 0) o.scene = first.substr(9);

  int lastRoom = -1, stillFrames = 0, compared = 0;
  bool checkedThisView = false;
  RunnerHooks hooks = GameRunnerHooks(o);
  // The play-throughs take screenshots for the README; none are wanted here.
  hooks.screenshot = [](const Engine&, const std::string&, std::string*) { return true; };
  hooks.afterFrame = [&](Engine& played) {
    if (played.SceneName() != "GameScene") return;
    GameManager* gm = GameManagerOf(played);
    if (!gm || gm->inOpningDemo == false) return;
    const int roomNo = gm->RoomNo;
    if (roomNo != lastRoom) {
      lastRoom = roomNo;
      stillFrames = 0;
      checkedThisView = false;
      return;
    }
    if (checkedThisView || roomNo < 1 || roomNo > 19 || roomNo == 10) return;
    // Settled: two and a half seconds on end with no move and no panel.
    // A sequence that holds the player hides the view's move buttons.
    const int32_t buttons = MoveButtonsOf(played, roomNo);
    // Orvella at the gate lock: its panel is being opened.
    const bool atLock = played.tree().at(played.ElementAt("room07C", 6)).shown;
    const bool held = (buttons >= 0 && !played.tree().EffectivelyShown(buttons)) || atLock;
    if (gm->navigation().MoveInFlight() || PanelOpen(played) || held) {
      stillFrames = 0;
      return;
    }
    if (++stillFrames < 150) return;
    checkedThisView = true;

    // The restart: the record saved into a folder of its own, then loaded.
    const fs::path saveDir = dir / ("restart" + std::to_string(compared));
    fs::create_directories(saveDir);
    Engine restarted(GameEngineConfig(saveDir));
    restarted.WriteSave(SavedProperties(*gm));
    std::string error;
    ASSERT_TRUE(restarted.LoadScene("GameScene", &error)) << error;
    RunSeconds(restarted, 3);
    GameManager* again = GameManagerOf(restarted);
    ASSERT_NE(again, nullptr);
    ++compared;
    // B views of rooms 3, 4, 5, 8 and 9 resume in their A view.
    if (again->RoomNo != roomNo) return;

    const auto before = Seen(played, roomNo), after = Seen(restarted, roomNo);
    std::vector<std::string> lost, gained;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(lost));
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(gained));
    EXPECT_TRUE(lost.empty() && gained.empty())
        << GetParam() << " at " << played.Now() << " s in view " << roomNo << ": gone after a restart:" << Listed(lost)
        << "; shown only after it:" << Listed(gained);
    fs::remove_all(saveDir);
  };
  EXPECT_EQ(RunScript(o, hooks), 0);
  EXPECT_GE(compared, 5);
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, ReloadKeepsView,
                         testing::Values("whole_end1.nrs", "whole_end2.nrs", "whole_end3.nrs"));

}  // namespace
}  // namespace nr
