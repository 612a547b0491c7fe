// Loading scene files: a valid scene, and the problems a broken one is
// refused with (all of them, each naming file, place and problem).
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine_fixture.h"
#include "platform/BoundedJson.h"
#include "tests/unit/process_tag.h"

namespace nr::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A copy of the fixture assets whose root scene file a case may change.
class SceneCopy {
 public:
  // The folder is named after the process and the running test, so a copy can only be made inside
  // a test. Two copies in one test share that folder: the second wipes it and starts again from
  // the fixture, dropping whatever the first had written.
  SceneCopy() {
    dir_ = fs::temp_directory_path() / ("nr_loader_" + nr::test::ProcessTag() + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed never reached the destructor and may have left its folder behind.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::copy(FixtureAssets(), dir_, fs::copy_options::recursive);
    std::ifstream in(RootFile());
    root_ = Json::parse(in);
  }
  ~SceneCopy() { fs::remove_all(dir_); }
  fs::path RootFile() const { return dir_ / "scenes" / "EngineScene.json"; }
  // Changes made through this reference stay in memory until Write puts them on disk, where the
  // engine reads them.
  Json& root() { return root_; }
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before a following Load opens it.
  void Write() const { std::ofstream(RootFile()) << root_.dump(2); }
  // Replaces the file at once, without Write. The path is relative to the asset folder, and its
  // directory must exist, since opening a stream creates none.
  void WriteFile(const std::string& rel, const std::string& text) const { std::ofstream(dir_ / rel) << text; }
  std::string assets() const { return dir_.string(); }

 private:
  fs::path dir_;
  Json root_;
};

// Returns a reference into the array, good only until elements are added or removed. A name that
// is not there throws, so a case fails loudly when the fixture changes instead of altering
// nothing.
Json& ElementNamed(Json& root, const std::string& name) {
  for (auto& e : root["elements"])
    if (e["name"] == name) return e;
  throw std::runtime_error("no element " + name);
}

struct LoadResult {
  bool ok;
  std::string error;
};

// The fakes are declared before the engine, so they are destroyed after it and its pointers to
// them hold until its end.
LoadResult Load(const SceneCopy& copy, Engine* engine = nullptr) {
  FakeAudio audio;
  FakeServices services;
  EngineConfig c = FixtureConfig(&audio, &services, copy.assets());
  c.knowsField = [](std::string_view type, std::string_view field) {
    // Only Tester's fields are checked: "Coins" and "Open" pass, "Coinz" does not, and a field of
    // any other type is accepted.
    return type != "Tester" || field == "Coins" || field == "Open";
  };
  Engine local(std::move(c));
  LoadResult r;
  r.ok = (engine ? *engine : local).LoadScene("EngineScene", &r.error);
  return r;
}

TEST(EngineLoader, TheFixtureSceneLoadsAndStarts) {
  FakeAudio audio;
  FakeServices services;
  // Earlier tests in this process may have left entries that would spoil the exact comparison
  // below.
  Trace().clear();
  Engine engine(FixtureConfig(&audio, &services));
  std::string error;
  ASSERT_TRUE(engine.LoadScene("EngineScene", &error)) << error;
  EXPECT_EQ(engine.SceneName(), "EngineScene");
  // Both calls happen inside LoadScene. There is no "Update", because no frame has run yet.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Awake", "Start"}));
  EXPECT_EQ(audio.loaded, 3u);
  // Included elements come after the root file's own: the cover lies over the button.
  EXPECT_GT(engine.ElementAt("covers", 0), engine.ElementAt("buttons", 0));
}

struct BrokenCase {
  const char* what;
  std::function<void(SceneCopy&)> breakIt;
  const char* message;  // a part of the expected message
};

// Each row breaks a fresh copy. Places such as elements[2] count from 0 in the fixture's root
// file, so reordering its elements changes the expected messages. Problems found only once the
// files are taken together, such as a missing group index or tween id, begin with the scene's name
// instead of a file's path.
const BrokenCase kBroken[] = {
    {"unknown key", [](SceneCopy& s) { ElementNamed(s.root(), "button")["colour"] = "#ff0000"; },
     "scenes/EngineScene.json: elements[2] \"button\": unknown key \"colour\""},
    {"wrong type", [](SceneCopy& s) { ElementNamed(s.root(), "button")["shown"] = "yes"; },
     "elements[2] \"button\": shown must be true or false, found a string"},
    {"index given twice", [](SceneCopy& s) { ElementNamed(s.root(), "counter")["in"] = "buttons[0]"; },
     "elements[4] \"counter\": group buttons: index 0 is given twice"},
    {"missing group index", [](SceneCopy& s) { ElementNamed(s.root(), "offscreen").erase("in"); },
     "EngineScene: group buttons: index 1 is missing (the logic addresses 0 to 1)"},
    {"unknown handler", [](SceneCopy& s) { ElementNamed(s.root(), "button")["tap"] = "PushButton_Typo"; },
     "elements[2] \"button\": tap \"PushButton_Typo\" is not a step of any controller"},
    {"picture key naming no picture",
     [](SceneCopy& s) {
       // Replaces the value of the second key and leaves the rest of that key alone, so the
       // message must point at keys[1].
       ElementNamed(s.root(), "mover")["animation"]["clips"]["Frames"]["tracks"][0]["keys"][1][1] = "nowhere";
     },
     "tracks[0]: keys[1]: picture \"nowhere\" is not defined"},
    {"picture tween",
     [](SceneCopy& s) {
       s.root()["tweens"].push_back(
           Json{{"id", "Flip"}, {"target", "mover"}, {"property", "picture"}, {"to", 0}, {"duration", 1}});
     },
     "property picture is for animation clips only"},
    {"missing tween id", [](SceneCopy& s) { s.root()["tweens"] = Json::array(); },
     "EngineScene: tween id \"Slide\" is not registered by any file"},
    {"missing animation clip",
     [](SceneCopy& s) { ElementNamed(s.root(), "mover")["animation"]["clips"].erase("Close"); },
     "anim[0] \"mover\": animation has no clip \"Close\""},
    {"sound table too small", [](SceneCopy& s) { s.root()["sounds"]["SE_UI"]["count"] = 2; },
     "sound table SE_UI holds 2 clips, the logic needs at least 3"},
    {"absolute include", [](SceneCopy& s) { s.root()["include"] = {"/etc/passwd"}; },
     "include[0]: \"/etc/passwd\" must be a relative path"},
    {"include leaving the scenes", [](SceneCopy& s) { s.root()["include"] = {"../texts/English/engine.json"}; },
     "include[0]: \"../texts/English/engine.json\" leaves"},
    {"unknown parent", [](SceneCopy& s) { ElementNamed(s.root(), "button")["parent"] = "nowhere"; },
     "parent \"nowhere\" is not an element of this scene"},
    {"parent cycle", [](SceneCopy& s) { ElementNamed(s.root(), "panelRooms")["parent"] = "button"; },
     "parents form a cycle"},
    {"duplicate name", [](SceneCopy& s) { ElementNamed(s.root(), "counter")["name"] = "button"; },
     "name is given twice"},
    {"unknown controller type",
     [](SceneCopy& s) {
       // The fixture has one controller, so the added one is controllers[1]. Each inner pair
       // starts with a string, which makes the JSON library build an object here, not a list of
       // lists.
       s.root()["controllers"].push_back({{"type", "Nobody"}, {"element", "Tester"}});
     },
     "controllers[1]: controller type \"Nobody\" is not known"},
    {"unknown initial value", [](SceneCopy& s) { s.root()["initialValues"]["Tester"]["Coinz"] = 1; },
     "initialValues: Tester: \"Coinz\" is not a field of Tester"},
    {"unknown picture",
     [](SceneCopy& s) {
       // "dot" is defined and the table keeps the two entries Tester requires, so the entry at
       // fault is [1].
       s.root()["pictureTables"]["dots"] = {"dot", "square"};
     },
     "pictureTables: dots: [1]: picture \"square\" is not defined"},
    {"unknown event step",
     [](SceneCopy& s) {
       // The inner pair starts with a number, so the JSON library keeps this as a list holding one
       // [time, step] event and does not turn it into an object.
       ElementNamed(s.root(), "mover")["animation"]["clips"]["Close"]["events"] = {{0.2, "NoSuchStep"}};
     },
     "animation: \"Close\": event \"NoSuchStep\" is not a step of any controller"},
    {"event outside its clip",
     [](SceneCopy& s) {
       // StepA is a registered step, so only the time, past the end of the clip, is wrong.
       ElementNamed(s.root(), "mover")["animation"]["clips"]["Close"]["events"] = {{3, "StepA"}};
     },
     "is outside the clip"},
    {"unknown further handler", [](SceneCopy& s) { ElementNamed(s.root(), "pair")["alsoTap"] = {"PushButton_Nope"}; },
     "alsoTap \"PushButton_Nope\" is not a step of any controller"},
    {"unknown back-key handler",
     [](SceneCopy& s) {
       // The first name is a step Tester registers, so the message has to single out the second.
       s.root()["backKey"] = {"PushButton_Close", "PushButton_Gone"};
     },
     "backKey: \"PushButton_Gone\" is not a step of any controller"},
    {"missing named element", [](SceneCopy& s) { ElementNamed(s.root(), "Tester")["name"] = "Tester2"; },
     "EngineScene: element \"Tester\" is missing"},
};

TEST(EngineLoader, BrokenScenesAreRefusedWithAMessageNamingTheProblem) {
  for (const auto& c : kBroken) {
    SCOPED_TRACE(c.what);
    SceneCopy copy;
    c.breakIt(copy);
    copy.Write();
    LoadResult r = Load(copy);
    EXPECT_FALSE(r.ok);
    // Only a part is compared, because one change can cause further problems that are reported
    // along with it.
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
  }
}

// A tap area laid over an object of another file takes the object's size,
// whichever of the two comes first and through a chain of them; the hit-test
// then finds it over the whole object.
TEST(EngineLoader, ARectOfParentFillsItsParent) {
  SceneCopy copy;
  auto& elements = copy.root()["elements"];
  // Listed before its parent "hotspot", which in turn takes its size from "button", so sizes
  // cannot be settled in a single pass in file order.
  elements.push_back(Json{{"name", "inner"}, {"parent", "hotspot"}, {"rect", "parent"}, {"shape", "none"}});
  elements.push_back(
      Json{{"name", "hotspot"}, {"parent", "button"}, {"rect", "parent"}, {"shape", "none"}, {"tap", "StepA"}});
  // With no parent named it belongs to the root, so it should take the canvas size, 1080 x 1920,
  // checked below.
  elements.push_back(Json{{"name", "backdrop"}, {"rect", "parent"}, {"shape", "none"}});
  copy.Write();
  FakeAudio audio;
  FakeServices services;
  EngineConfig c = FixtureConfig(&audio, &services, copy.assets());
  Engine engine(std::move(c));
  std::string error;
  ASSERT_TRUE(engine.LoadScene("EngineScene", &error)) << error;
  const ElementTree& tree = engine.tree();
  for (const char* name : {"hotspot", "inner"}) {
    const Element& e = tree.at(engine.FindElementByName(name).id);
    // Positions are relative to the parent's centre, so filling the parent means 0, 0 with the
    // button's own 200 x 100, at both levels of the chain.
    EXPECT_EQ(std::vector<float>({e.x, e.y, e.w, e.h}), std::vector<float>({0, 0, 200, 100})) << name;
  }
  const Element& backdrop = tree.at(engine.FindElementByName("backdrop").id);
  EXPECT_EQ(std::vector<float>({backdrop.w, backdrop.h}), std::vector<float>({1080, 1920}));
  // The button is [0, -600, 200, 100]: a point near its corner reaches the tap area.
  EXPECT_EQ(engine.HitTest(95, -600 + 45), engine.FindElementByName("hotspot").id);

  // Resets the shared folder to the fixture. The engine above has finished loading, so the checks
  // on its tree are already done.
  SceneCopy broken;
  ElementNamed(broken.root(), "button")["rect"] = "parentt";
  broken.Write();
  LoadResult r = Load(broken);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("\"button\": rect must be [x, y, w, h] or \"parent\""), std::string::npos) << r.error;
}

TEST(EngineLoader, EveryProblemIsReportedNotOnlyTheFirst) {
  SceneCopy copy;
  // Two problems on one element, then one that concerns the whole scene and one in an included
  // file: a loader that stopped at any of them would miss a part looked for below.
  ElementNamed(copy.root(), "button")["colour"] = "#ff0000";
  ElementNamed(copy.root(), "button")["tap"] = "PushButton_Typo";
  copy.root()["tweens"] = Json::array();
  copy.Write();
  copy.WriteFile("scenes/parts/panel.json", R"({"elements": [{"name": "panel", "rect": [0, 0, 1]}]})");
  LoadResult r = Load(copy);
  EXPECT_FALSE(r.ok);
  for (const char* part : {"unknown key \"colour\"", "PushButton_Typo", "tween id \"Slide\"",
                           "scenes/parts/panel.json: elements[0] \"panel\": rect must be a list of 4 numbers"})
    EXPECT_NE(r.error.find(part), std::string::npos) << part << "\n" << r.error;
}

TEST(EngineLoader, MalformedJsonIsReportedWithTheParsersPosition) {
  SceneCopy copy;
  // The doubled comma stands on the third line of this text, which is the position expected in the
  // report.
  copy.WriteFile("scenes/parts/panel.json", "{\n  \"elements\": [\n    {\"name\": \"panel\",,}\n  ]\n}\n");
  LoadResult r = Load(copy);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("scenes/parts/panel.json: malformed JSON"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("line 3"), std::string::npos) << r.error;
}

// A scene file is outside input too: bounded in depth and size, parsed in
// linear time, a key given twice refused; each is reported, never a crash.
TEST(EngineLoader, HostileSceneFilesAreRefusedWithinBounds) {
  std::string manyKeys = "{\"elements\": [{\"name\": \"panel\"";
  // Every key is different and unknown. Comparing each with all those before it would take about
  // 5,000,000,000 comparisons (100,000 x 99,999 / 2), so a slow search for duplicates shows up as
  // a very long test. The report must also be cut short, which the expected " more problems"
  // checks.
  for (int i = 0; i < 100000; ++i) manyKeys += ", \"k" + std::to_string(i) + "\": 0";
  manyKeys += "}]}";
  const std::pair<std::string, const char*> cases[] = {
      {"{\"elements\": " + std::string(200000, '[') + std::string(200000, ']') + "}", "nested deeper than 64 levels"},
      {"{\"elements\": [], \"x\": \"" + std::string(kSceneJsonLimits.maxBytes, 'x') + "\"}", "too large"},
      {"{\"elements\": [], \"elements\": []}", "the key \"elements\" is given twice"},
      {manyKeys, " more problems"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(message);
    SceneCopy copy;
    // The text goes into an included file, so the limits are seen to hold there and not just for
    // the root file.
    copy.WriteFile("scenes/parts/panel.json", text);
    LoadResult r = Load(copy);
    EXPECT_FALSE(r.ok);
    // Prints only the start of the error, as a failing case could otherwise flood the log.
    EXPECT_NE(r.error.find(message), std::string::npos) << r.error.substr(0, 2000);
  }
}

TEST(EngineLoader, ARefusedSceneLeavesTheRunningSceneAsItWas) {
  SceneCopy copy;
  FakeAudio audio;
  FakeServices services;
  Engine engine(FixtureConfig(&audio, &services, copy.assets()));
  std::string error;
  ASSERT_TRUE(engine.LoadScene("EngineScene", &error)) << error;
  // A step still waiting, one second ahead, shows whether a refused load disturbs the schedule: it
  // must still be the one pending step at the end.
  engine.ScheduleStep("StepA", 1);
  // Drops the "Awake" of the good load, so an "Awake" found later can only come from a refused
  // scene.
  Trace().clear();

  // Without tweens the scene lacks the "Slide" that Tester requires, so it is refused only after
  // its files have been read and parsed.
  copy.root()["tweens"] = Json::array();
  copy.Write();
  EXPECT_FALSE(engine.LoadScene("EngineScene", &error));
  EXPECT_FALSE(engine.LoadScene("../EngineScene", &error));  // a scene name is not a path
  EXPECT_FALSE(engine.LoadScene("NoSuchScene", &error));
  EXPECT_NE(error.find("no such scene file"), std::string::npos);
  EXPECT_EQ(engine.SceneName(), "EngineScene");
  EXPECT_EQ(engine.PendingSteps(), 1u);
  // Only the refused scenes' own controllers ended.
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "Awake"), 0);
}

}  // namespace
}  // namespace nr::test
