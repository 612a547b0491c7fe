// The save store on the real engine and the real game scene: a damaged save
// file is kept aside and a new game starts; a save made is what the next load
// of the game scene resumes from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameSetup.h"
#include "game_engine_fixture.h"
#include "platform/Localisation.h"
#include "platform/SaveNoticeView.h"
#include "tests/unit/memory_storage.h"

namespace nr {
namespace {

namespace fs = std::filesystem;

struct GameSceneFixture : SaveDirFixture {
  GameSceneFixture() : SaveDirFixture("nr-game-save-") {}

  GameManager* Load() {
    std::string error;
    engine.reset();  // the game before lets go of the save folder, as at a restart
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

// The player is told in their language, on screen, when progress cannot be
// saved and when it can again; the notice goes after a few seconds and the
// game is told nothing (it plays on).
TEST(SaveNoticeOnScreen, ShowsInThePlayersLanguageOnceAndGoes) {
  MemoryStorage* storage = nullptr;
  EngineConfig config = GameEngineConfig("/nonexistent-save-folder");
  config.languages = kGameLanguages;
  config.language = "Japanese";
  config.saveStorage = [&](const std::string&) {
    auto s = std::make_unique<MemoryStorage>();
    storage = s.get();
    return s;
  };
  Engine engine(config);
  std::string error;
  ASSERT_TRUE(engine.LoadScene("GameScene", &error)) << error;
  ASSERT_TRUE(storage);
  Localisation japanese;
  japanese.Load(NR_ASSET_DIR, "Japanese", [](std::string_view) {});
  const auto shownText = [&]() -> std::string {
    const int32_t plate = engine.ElementNamed("saveNotice"), text = engine.ElementNamed("saveNoticeText");
    if (plate < 0 || text < 0 || !engine.tree().EffectivelyShown(plate)) return "";
    return engine.tree().at(text).text;
  };
  engine.Frame();
  EXPECT_EQ(shownText(), "");

  storage->failCreates = true;
  for (int point = 0; point < 3; ++point) {
    ASSERT_TRUE(engine.RunStep("ExitSave01"));
    engine.Frame();
  }
  EXPECT_EQ(shownText(), japanese.Resolve("SaveNotice_CannotSave", [](std::string_view) {}));
  EXPECT_FALSE(engine.tree().EffectivelyShown(engine.ElementNamed("saveNoticeTakeOver")));
  for (long f = 0; f < SaveNoticeView::kShownFrames; ++f) engine.Frame();
  EXPECT_EQ(shownText(), "");
  ASSERT_TRUE(engine.RunStep("ExitSave01"));  // still failing: not told again
  engine.Frame();
  EXPECT_EQ(shownText(), "");

  storage->failCreates = false;
  ASSERT_TRUE(engine.RunStep("ExitSave01"));
  engine.Frame();
  EXPECT_EQ(shownText(), japanese.Resolve("SaveNotice_SavingAgain", [](std::string_view) {}));
  // The notice carries over a scene switch.
  ASSERT_TRUE(engine.LoadScene("TitleScene", &error)) << error;
  EXPECT_EQ(shownText(), japanese.Resolve("SaveNotice_SavingAgain", [](std::string_view) {}));
}

}  // namespace
}  // namespace nr
