#include "app/GameHooks.h"

#include "core/Controllers.h"
#include "core/GameRecord.h"
#include "core/Settings.h"

#if __has_include("platform/sdl/Screenshot.h")
#include "platform/sdl/Screenshot.h"
#define NR_HAVE_SCREENSHOT 1
#endif

namespace nr {

namespace {
constexpr std::string_view kRecordController = "GameManager";

GameRecord* RecordOf(Engine& engine) {
  return dynamic_cast<GameRecord*>(engine.FindControllerByType(kRecordController));
}
}  // namespace

EngineConfig GameEngineConfig() {
  EngineConfig c;
  RunnerHooks h = GameRunnerHooks();
  c.controllers = h.controllers;
  c.knowsField = h.knowsField;
  for (std::string_view page : OutsidePages::all) c.allowedPages.emplace_back(page);
  return c;
}

RunnerHooks GameRunnerHooks() {
  RunnerHooks h;
  h.controllers = [](std::string_view type, Stage& stage) { return CreateController(type, stage); };
  // Only GameManager's fields are known here; other controllers' initial
  // values are passed through unchecked.
  h.knowsField = [](std::string_view type, std::string_view field) {
    return type != kRecordController || FindRecordField(field) != nullptr;
  };
  h.fieldKind = [](std::string_view field) -> std::optional<RunnerHooks::FieldKind> {
    const FieldInfo* f = FindRecordField(field);
    if (!f) return std::nullopt;
    return f->type == FieldType::Bool ? RunnerHooks::FieldKind::Bool : RunnerHooks::FieldKind::Int;
  };
  h.getField = [](Engine& engine, std::string_view field, int32_t* value) {
    GameRecord* r = RecordOf(engine);
    const FieldInfo* f = FindRecordField(field);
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
#ifdef NR_HAVE_SCREENSHOT
  h.screenshot = [](const Engine& engine, const std::string& path, std::string* error) {
    return sdl::RenderScreenshot(engine, path, error);
  };
#endif
  return h;
}

}  // namespace nr
