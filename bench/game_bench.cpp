// One frame refresh of GameManager (counter texts, energy pips, ticket icons,
// music rules, reward poll) on the real engine with the game scene loaded.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Controllers.h"
#include "core/GameManager.h"
#include "app/GameSetup.h"
#include "platform/Engine.h"
#include "platform/desktop_ads/DesktopAds.h"
#include "platform/posix/FileStorage.h"

namespace {

std::unique_ptr<nr::Engine> LoadGameScene() {
  nr::EngineConfig config;
  config.assetDir = NR_ASSET_DIR;
  const auto dir = std::filesystem::temp_directory_path() / "ninerooms-bench";
  std::filesystem::create_directories(dir);
  std::filesystem::remove(dir / NR_SAVE_FILE_NAME);
  config.saveDir = dir.string();
  config.saveFileName = NR_SAVE_FILE_NAME;
  config.controllers = [](std::string_view type, nr::Stage& stage) { return nr::CreateController(type, stage); };
  config.saveStorage = nr::FileStorageIn(true);
  config.adProvider = [](nr::AdsBehaviour b) { return nr::MakeDesktopAds(b); };
  config.roomPanelElement = nr::kRoomPanelElement;
  auto engine = std::make_unique<nr::Engine>(std::move(config));
  std::string error;
  if (!engine->LoadScene("GameScene", &error)) {
    std::fprintf(stderr, "GameScene cannot be loaded:\n%s", error.c_str());
    return nullptr;
  }
  return engine;
}

void BM_GameManagerFrameRefresh(benchmark::State& state) {
  auto engine = LoadGameScene();
  if (!engine) {
    state.SkipWithError("GameScene cannot be loaded");
    return;
  }
  for (int i = 0; i < 600; ++i) engine->Frame();  // past the opening demo
  auto* gm = dynamic_cast<nr::GameManager*>(engine->FindControllerByType("GameManager"));
  if (!gm) {
    state.SkipWithError("no GameManager");
    return;
  }
  // A busy record: every ticket, a mid-range energy, and the music of a B view.
  gm->ticket01 = gm->ticket02 = gm->ticket03 = gm->ticket04 = gm->ticket05 = true;
  gm->EnergyScore = 6;
  for (auto _ : state) gm->Update();
}
BENCHMARK(BM_GameManagerFrameRefresh);

}  // namespace
