#pragma once
// The real engine with the real game scene, its save file in `saveDir`.

#include <filesystem>
#include <memory>
#include <string>

#include "core/Controllers.h"
#include "core/GameManager.h"
#include "platform/Engine.h"

namespace nr {

// Loads "GameScene"; on failure returns the engine without a scene and says why in `error`.
inline std::unique_ptr<Engine> LoadGameScene(const std::filesystem::path& saveDir, std::string* error) {
  EngineConfig config;
  config.assetDir = NR_ASSET_DIR;
  config.saveDir = saveDir.string();
  config.saveFileName = NR_SAVE_FILE_NAME;
  config.controllers = [](std::string_view type, Stage& stage) { return CreateController(type, stage); };
  auto engine = std::make_unique<Engine>(std::move(config));
  engine->LoadScene("GameScene", error);
  return engine;
}

inline GameManager* GameManagerOf(Engine& engine) {
  return dynamic_cast<GameManager*>(engine.FindControllerByType("GameManager"));
}

}  // namespace nr
