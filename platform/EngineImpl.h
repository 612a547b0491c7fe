#pragma once
// The engine's own state, shared by its two halves: the scene cycle, frames
// and steps (platform/Engine.cpp) and the stage operations the game logic
// calls (platform/EngineStage.cpp). Nothing outside the engine includes it.

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/Localisation.h"
#include "platform/ReadFile.h"
#include "platform/RunningScene.h"
#include "platform/SaveFile.h"
#include "platform/SaveNoticeView.h"
#include "platform/SceneData.h"
#include "platform/SceneReadAhead.h"

namespace nr {

struct Engine::Impl {
  // The ad service the front-end hands; the engine runs none without one.
  static std::unique_ptr<AdProvider> MakeAds(const EngineConfig& c) {
    if (!c.adProvider) throw std::invalid_argument("the engine was given no ad provider (EngineConfig::adProvider)");
    return c.adProvider(c.ads);
  }
  explicit Impl(EngineConfig c) : config(std::move(c)), ads(MakeAds(config)) {}

  EngineConfig config;
  std::unique_ptr<AdProvider> ads;  // outlives every scene and its components
  bool KnowsLanguage(std::string_view language) const {
    return config.languages.empty() ? language == "English" : ::nr::HasLanguage(config.languages, language);
  }
  // The known languages with at least one text file, found at start (and
  // again when files arrive late, EngineConfig::sceneFilesIn).
  std::vector<std::string> languagesWithTexts;
  void FindLanguagesWithTexts() {
    languagesWithTexts.clear();
    std::vector<std::string_view> names;
    for (const LanguageName& l : config.languages) names.push_back(l.name);
    if (names.empty()) names.push_back("English");
    for (std::string_view name : names) {
      for (const std::string& file : FolderEntries(config.assetDir + "/texts/" + std::string(name)))
        if (IsJsonFileName(file)) {
          languagesWithTexts.emplace_back(name);
          break;
        }
    }
  }
  std::unique_ptr<RunningScene> scene;
  RunningScene* registering = nullptr;  // the scene being loaded, during RegisterSteps
  Controller* registeringOwner = nullptr;
  bool switchPending = false;
  std::string switchTo;
  std::string switchError;
  long generation = 0;  // counts scene loads, so callers can tell one happened
  std::vector<std::pair<float, float>> taps;
  // The canvas height the front-end asked for (0: the scene's own).
  float canvasHeight = 0;
  // The finger (or mouse button) held down, and the element it pressed
  // (-1: nothing, or no longer: slid off, hidden, another scene).
  struct Press {
    int64_t pointer = 0;
    int32_t element = -1;
  };
  std::optional<Press> press;
  std::vector<std::string> played;
  std::map<std::string, float, std::less<>> mixer;
  std::unique_ptr<SaveStorage> storage;
  std::optional<SaveFile> save;  // none without a save folder
  SaveNoticeView saveNotice;     // what the player is told about the save
  Localisation texts;
  std::string noName;
  ElementTree emptyTree;
  std::vector<Picture> noPictures;
  // Whether anything a back-end draws may have changed since it last asked.
  bool visibleChange = true;
  // Scenes as read from their files, before anything ran, for a scene that
  // has no binary cache: loading it again (a reload, a return to the title)
  // copies instead of parsing, as long as no scene file has changed since (a
  // designer may edit them while the game runs). A cached scene is read
  // from its cache again, which costs less than keeping a copy; where the
  // scenes are read ahead the worker keeps the copies instead.
  std::map<std::string, SceneData, std::less<>> readScenes;
  std::string readScenesStamp;
  // The scenes read ahead on a worker (EngineConfig::readScenesAhead), the
  // scene files' names, and whether the next frame asks for them.
  std::unique_ptr<SceneReadAhead> readAhead;
  std::vector<std::string> sceneNames;
  bool readAheadDue = false;
};

}  // namespace nr
