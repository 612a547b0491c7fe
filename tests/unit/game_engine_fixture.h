#pragma once
// The real engine with the real game scene, its save file in `saveDir`.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "app/Controllers.h"
#include "core/GameManager.h"
#include "app/GameSetup.h"
#include "platform/Engine.h"
#include "platform/desktop_ads/DesktopAds.h"
#include "platform/posix/FileStorage.h"
#include "tests/unit/process_tag.h"

namespace nr {

// The game's own asset folder, save file name and controllers, saving into `saveDir`.
inline EngineConfig GameEngineConfig(const std::filesystem::path& saveDir) {
  EngineConfig config;
  config.assetDir = NR_ASSET_DIR;
  config.saveDir = saveDir.string();
  config.saveFileName = NR_SAVE_FILE_NAME;
  config.controllers = [](std::string_view type, Stage& stage) { return CreateController(type, stage); };
  config.saveStorage = FileStorageIn(true);
  config.adProvider = [](AdsBehaviour b) { return MakeDesktopAds(b); };
  config.roomPanelElement = kRoomPanelElement;
  return config;
}

// Loads "GameScene"; on failure returns the engine without a scene and says why in `error`.
inline std::unique_ptr<Engine> LoadGameScene(const std::filesystem::path& saveDir, std::string* error) {
  auto engine = std::make_unique<Engine>(GameEngineConfig(saveDir));
  engine->LoadScene("GameScene", error);
  return engine;
}

inline GameManager* GameManagerOf(Engine& engine) {
  return dynamic_cast<GameManager*>(engine.FindControllerByType("GameManager"));
}

// Plays `seconds` of game time, one fixed frame at a time.
inline void RunSeconds(Engine& engine, double seconds) {
  for (int f = 0; f < static_cast<int>(seconds * Engine::kFramesPerSecond + 0.5); ++f) engine.Frame();
}

// A save folder of its own for each test (named by `prefix`, the process and
// the test), removed after the test together with the engine that used it.
struct SaveDirFixture : ::testing::Test {
  std::filesystem::path dir;
  std::unique_ptr<Engine> engine;

  explicit SaveDirFixture(std::string_view prefix) : prefix_(prefix) {}

  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          (prefix_ + nr::test::ProcessTag() + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path SavePath() const { return dir / NR_SAVE_FILE_NAME; }

 private:
  std::string prefix_;
};

}  // namespace nr
