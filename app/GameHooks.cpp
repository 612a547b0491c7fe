#include "app/GameHooks.h"

#include "app/GameSetup.h"
#include "app/Controllers.h"
#include "core/GameRecord.h"
#include "core/Settings.h"
#include "platform/desktop_ads/DesktopAds.h"
#include "platform/posix/DataFolder.h"
#include "platform/posix/FileStorage.h"

namespace nr {

namespace {
constexpr std::string_view kRecordController = "GameManager";

// Null when the engine finds no such controller or it is not a GameRecord; the hooks below then
// return false.
GameRecord* RecordOf(Engine& engine) {
  return dynamic_cast<GameRecord*>(engine.FindControllerByType(kRecordController));
}
}  // namespace

EngineConfig GameEngineConfig(const AppOptions& o, const FrontEndParts& parts) {
  EngineConfig c;
  c.assetDir = o.assetDir.empty() ? std::string(NR_ASSET_DIR) : o.assetDir;
  c.saveDir = parts.saveDir;
  c.saveFileName = NR_SAVE_FILE_NAME;
  c.sceneCacheDir = PosixCacheFolder();
  c.readScenesAhead = true;
  c.language = parts.language.empty() ? std::string("English") : parts.language;
  c.languages = kGameLanguages;
  // A language asked for on the command line stands for the system's, which
  // the language switcher starts from.
  if (!o.language.empty()) c.systemLocale = LocaleOf(kGameLanguages, o.language);
  if (auto ads = ParseAdsBehaviour(o.ads)) c.ads = *ads;
  c.controllers = [](std::string_view type, Stage& stage) { return CreateController(type, stage); };
  // Only GameManager's fields are known here; other controllers' initial
  // values are passed through unchecked.
  c.knowsField = [](std::string_view type, std::string_view field) {
    return type != kRecordController || FindRecordField(field) != nullptr;
  };
  for (std::string_view page : kOutsidePages)
    if (!page.empty()) c.allowedPages.emplace_back(page);
  for (const PageButton& b : kPageButtons)
    if (b.page.empty()) c.hiddenButtons.emplace_back(b.step);
  c.shippedPages = o.shippedPages.empty() ? std::string("./") : o.shippedPages;
  c.audio = parts.audio;
  c.services = parts.services;
  c.recordPlayedClips = parts.recordPlayedClips;
  // The back-ends the engine is handed: files in the save folder (the
  // browser puts its own store in their place), the local ad provider.
  c.saveStorage = FileStorageIn(!parts.saveIsScratch);
  c.adProvider = [](AdsBehaviour behaviour) { return MakeDesktopAds(behaviour); };
  c.roomPanelElement = kRoomPanelElement;
  return c;
}

RunnerHooks GameRunnerHooks(const AppOptions& options) {
  RunnerHooks h;
  // The options are captured by copy, so the hook stays valid after the caller's AppOptions is
  // gone.
  h.engineConfig = [options](const FrontEndParts& parts) { return GameEngineConfig(options, parts); };
  h.startScene = kStartSceneName;
  h.gameScene = kGameSceneName;
  h.fieldKind = [](std::string_view field) -> std::optional<RunnerHooks::FieldKind> {
    const FieldInfo* f = FindRecordField(field);
    if (!f) return std::nullopt;
    // Every field type other than Bool is reported as Int.
    return f->type == FieldType::Bool ? RunnerHooks::FieldKind::Bool : RunnerHooks::FieldKind::Int;
  };
  h.getField = [](Engine& engine, std::string_view field, int32_t* value) {
    GameRecord* r = RecordOf(engine);
    const FieldInfo* f = FindRecordField(field);
    // On false, *value is left untouched, so callers must test the result before reading it.
    if (!r || !f) return false;
    *value = f->Get(*r);
    return true;
  };
  h.setField = [](Engine& engine, std::string_view field, int32_t value) {
    GameRecord* r = RecordOf(engine);
    const FieldInfo* f = FindRecordField(field);
    if (!r || !f) return false;
    f->Set(*r, value);
    return true;
  };
  h.playerDataFolder = PosixDataFolder;
  return h;
}

}  // namespace nr
