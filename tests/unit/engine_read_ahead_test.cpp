// Scenes read ahead on the worker load as their files are at the time of the
// load: an edit made after the read is seen, and a file broken since stops
// the load with the loader's own message while the running scene stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/SceneReadAhead.h"
#include "tests/unit/engine_fixture.h"

namespace nr::test {
namespace {

namespace fs = std::filesystem;

class ReadAhead : public testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("nr_read_ahead_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(FixtureAssets(), root / "assets", fs::copy_options::recursive);
    config = FixtureConfig(&audio, &services, (root / "assets").string());
    config.sceneCacheDir = (root / "cache").string();
    config.readScenesAhead = true;
  }
  void TearDown() override { fs::remove_all(root); }

  void WriteOther(const std::string& elements) const {
    std::ofstream(root / "assets" / "scenes" / "OtherScene.json", std::ios::trunc)
        << R"({"format": 1, "name": "OtherScene", "controllers": [{"type": "Plain", "element": "Plain"}],
 "elements": [)"
        << elements << "]}";
  }
  // A frame (which asks for the read-ahead) and the worker's whole read.
  static void ReadAheadNow(Engine& engine) {
    engine.Frame();
    engine.WaitReadAhead();
  }

  fs::path root;
  FakeAudio audio;
  FakeServices services;
  EngineConfig config;
};

TEST_F(ReadAhead, ALoadSeesTheSceneFilesAsTheyAreNow) {
  Engine engine(config);
  std::string error;
  ASSERT_TRUE(engine.LoadScene("EngineScene", &error)) << error;
  ReadAheadNow(engine);
  if (SceneReadAhead::kReadsAhead) {  // the browser has no worker: its loads read for themselves
    EXPECT_TRUE(fs::exists(root / "cache" / "scene-OtherScene.bin")) << "read ahead, and cached for the next run";
  }
  ASSERT_TRUE(engine.LoadScene("OtherScene", &error)) << error;
  EXPECT_GE(engine.ElementNamed("Plain"), 0);
  ReadAheadNow(engine);

  // Edited after it was read ahead again (a designer's change while the game runs).
  WriteOther(R"({"name": "Plain", "rect": [0, 0, 100, 100], "tap": "PushButton_Back"},
 {"name": "Added", "rect": [0, 200, 100, 100]})");
  ASSERT_TRUE(engine.LoadScene("OtherScene", &error)) << error;
  EXPECT_GE(engine.ElementNamed("Added"), 0) << "the edit is loaded, not the copy read before it";
  ReadAheadNow(engine);

  // Broken after it was read ahead: the load stops with what a load without
  // the worker says, and the scene that ran goes on.
  ASSERT_TRUE(engine.LoadScene("EngineScene", &error)) << error;
  ReadAheadNow(engine);
  WriteOther(R"({"rect": [0, 0, 100, 100]})");
  EXPECT_FALSE(engine.LoadScene("OtherScene", &error));
  EXPECT_EQ(engine.SceneName(), "EngineScene");
  EngineConfig plain = config;
  plain.readScenesAhead = false;
  plain.sceneCacheDir.clear();
  Engine without(plain);
  std::string expected;
  EXPECT_FALSE(without.LoadScene("OtherScene", &expected));
  EXPECT_NE(expected.find("name is missing"), std::string::npos) << expected;
  EXPECT_EQ(error, expected);
}

// A load that comes before the worker has got to its scene reads it itself;
// one that comes while the worker reads it waits for that read. Either way
// the scene is the one its files hold, load after load.
TEST_F(ReadAhead, LoadsRacingTheWorkerLoadTheSameScene) {
  Engine engine(config);
  std::string error;
  for (int i = 0; i < 20; ++i) {
    const char* name = i % 2 ? "OtherScene" : "EngineScene";
    ASSERT_TRUE(engine.LoadScene(name, &error)) << name << ": " << error;
    engine.Frame();  // no wait: the next load races the read
    EXPECT_EQ(engine.SceneName(), name);
  }
  EXPECT_GE(engine.ElementNamed("Plain"), 0);
}

}  // namespace
}  // namespace nr::test
