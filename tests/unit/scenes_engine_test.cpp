// The scenes around the game on the real engine and the real scene files:
// the language switcher outlives scene switches, an ending's continue keeps
// the save while its restart deletes it, and the back key (Escape) works the
// settings panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/GameSetup.h"
#include "core/Controllers.h"
#include "core/GameManager.h"
#include "platform/Engine.h"
#include "scenes/LanguageSwitcher.h"

namespace nr {
namespace {

namespace fs = std::filesystem;

struct ScenesFixture : ::testing::Test {
  fs::path dir;
  std::unique_ptr<Engine> engine;

  void SetUp() override {
    dir = fs::temp_directory_path() / ("nr-scenes-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    engine.reset();
    fs::remove_all(dir);
  }
  bool SaveExists() const { return fs::exists(dir / NR_SAVE_FILE_NAME); }

  void Make(const std::string& systemLocale = "en") {
    EngineConfig config;
    config.assetDir = NR_ASSET_DIR;
    config.saveDir = dir.string();
    config.saveFileName = NR_SAVE_FILE_NAME;
    config.systemLocale = systemLocale;
    config.languages = kGameLanguages;
    config.controllers = [](std::string_view type, Stage& stage) { return CreateController(type, stage); };
    engine = std::make_unique<Engine>(std::move(config));
  }
  void Load(const std::string& scene) {
    std::string error;
    ASSERT_TRUE(engine->LoadScene(scene, &error)) << error;
  }
  void Run(double seconds) {
    for (int f = 0; f < static_cast<int>(seconds * Engine::kFramesPerSecond + 0.5); ++f) engine->Frame();
  }
  GameManager* Game() { return dynamic_cast<GameManager*>(engine->FindControllerByType("GameManager")); }
};

TEST_F(ScenesFixture, TheLanguageSwitcherOutlivesSceneSwitches) {
  Make("ko-KR");
  Load("TitleScene");
  Run(0.1);
  EXPECT_EQ(engine->Language(), "Korean");
  auto* switcher = dynamic_cast<LanguageSwitcher*>(engine->FindControllerByType("LanguageSwitcher"));
  ASSERT_TRUE(switcher);
  ASSERT_TRUE(engine->RunStep("PushButton_ChangeLanguag_JPN"));
  Run(0.1);
  EXPECT_EQ(engine->Language(), "Japanese");

  // The game scene declares a switcher too; the one from the title stands in
  // for it and keeps its choice, and its button steps are there.
  Load("GameScene");
  Run(0.5);
  EXPECT_EQ(engine->FindControllerByType("LanguageSwitcher"), switcher);
  EXPECT_EQ(engine->Language(), "Japanese");
  ASSERT_TRUE(engine->RunStep("PushButton_ChangeLanguag_SPA"));
  Load("End1Scene");
  Run(0.5);
  EXPECT_EQ(engine->Language(), "Spanish");
}

TEST_F(ScenesFixture, ContinueKeepsTheSaveAndRestartDeletesIt) {
  Make();
  Load("GameScene");
  ASSERT_TRUE(Game());
  Game()->CoinScore = 9;
  Game()->SaveGame();
  ASSERT_TRUE(SaveExists());

  Load("End1Scene");
  Run(13);
  ASSERT_TRUE(engine->RunStep("PushButton_Continue"));
  Run(3.5);
  EXPECT_EQ(engine->SceneName(), "TitleScene");
  EXPECT_TRUE(SaveExists());
  Load("GameScene");
  EXPECT_EQ(Game()->CoinScore, 9);

  Load("End3Scene");
  Run(13);
  ASSERT_TRUE(engine->RunStep("PushButton_Restart"));
  EXPECT_FALSE(SaveExists());
  Run(3.5);
  EXPECT_EQ(engine->SceneName(), "TitleScene");
  Load("GameScene");
  EXPECT_EQ(Game()->CoinScore, 0);
  EXPECT_FALSE(Game()->inOpningDemo);
}

TEST_F(ScenesFixture, TheBackKeyOpensAndClosesTheSettingsPanelOnlyInTheGame) {
  Make();
  Load("TitleScene");
  EXPECT_FALSE(engine->PressBack());  // the title takes no back key: the game is left
  Load("GameScene");
  Run(10);  // the opening demo
  auto panel = [&](int i) { return engine->tree().EffectivelyShown(engine->ElementAt("CI_Setting", i)); };
  ASSERT_FALSE(panel(0));
  EXPECT_TRUE(engine->PressBack());
  EXPECT_TRUE(panel(0));
  // The innermost page goes first.
  ASSERT_TRUE(engine->RunStep("PushButton_Restart"));
  EXPECT_TRUE(engine->PressBack());
  EXPECT_FALSE(panel(1));
  EXPECT_TRUE(panel(0));
  EXPECT_TRUE(engine->PressBack());
  EXPECT_FALSE(panel(0));
  EXPECT_EQ(engine->SceneName(), "GameScene");
}

}  // namespace
}  // namespace nr
