// The save store on the real engine and the real game scene: a damaged save
// file is kept aside and a new game starts; a save made is what the next load
// of the game scene resumes from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "game_engine_fixture.h"

namespace nr {
namespace {

namespace fs = std::filesystem;

struct GameSceneFixture : ::testing::Test {
  fs::path dir;
  std::unique_ptr<Engine> engine;

  void SetUp() override {
    dir = fs::temp_directory_path() / ("nr-game-save-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    engine.reset();
    fs::remove_all(dir);
  }
  fs::path SavePath() const { return dir / NR_SAVE_FILE_NAME; }

  GameManager* Load() {
    std::string error;
    engine = LoadGameScene(dir, &error);
    if (!error.empty()) {
      ADD_FAILURE() << error;
      return nullptr;
    }
    return GameManagerOf(*engine);
  }
};

TEST_F(GameSceneFixture, ADamagedSaveIsKeptAsideAndANewGameStarts) {
  const std::string damaged = "{\"format\": 1, \"properties\": {\"CoinScore\": 12";
  std::ofstream(SavePath()) << damaged;
  GameManager* gm = Load();
  ASSERT_TRUE(gm);
  EXPECT_FALSE(gm->inOpningDemo);
  EXPECT_EQ(gm->RoomNo, 11);

  bool keptAside = false;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path() == SavePath()) continue;
    std::ifstream in(entry.path());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    keptAside = keptAside || text == damaged;
  }
  EXPECT_TRUE(keptAside);
}

TEST_F(GameSceneFixture, ASaveIsWhatTheNextLoadResumesFrom) {
  GameManager* gm = Load();
  ASSERT_TRUE(gm);
  for (int i = 0; i < 10 * Engine::kFramesPerSecond; ++i) engine->Frame();
  ASSERT_TRUE(gm->inOpningDemo);
  gm->CoinScore = 345;
  gm->flag_Ans02 = true;
  gm->Hint_Ans02 = true;
  ASSERT_TRUE(engine->RunStep("ExitSave01"));

  gm = Load();
  ASSERT_TRUE(gm);
  EXPECT_TRUE(gm->inOpningDemo);
  EXPECT_EQ(gm->RoomNo, 11);
  EXPECT_EQ(gm->CoinScore, 345);
  EXPECT_TRUE(gm->flag_Ans02);
  EXPECT_FALSE(gm->Hint_Ans02);
}

// On the real save folder: deleting twice is harmless, and the next load is
// a new game.
TEST_F(GameSceneFixture, DeletingTheSaveTwiceIsHarmlessAndTheNextLoadStartsANewGame) {
  GameManager* gm = Load();
  ASSERT_NE(gm, nullptr);
  gm->CoinScore = 7;
  gm->SaveGame();
  ASSERT_TRUE(fs::exists(SavePath()));
  gm->DeleteSaveFile();
  gm->DeleteSaveFile();
  EXPECT_FALSE(fs::exists(SavePath()));
  gm = Load();
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->CoinScore, 0);
}

}  // namespace
}  // namespace nr
