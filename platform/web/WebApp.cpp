#include "platform/web/WebApp.h"

#include <emscripten.h>

#include <memory>

#include "platform/CanvasHeight.h"
#include "platform/sdl/Locale.h"
#include "platform/web/RunningApp.h"
#include "platform/web/WebStorage.h"

namespace nr::web {
namespace {

// The bodies below are JavaScript, which clang-format would mangle (it splits ===).
// clang-format off
EM_JS(void, nr_js_fail, (const char* message), { Module.page.fail(UTF8ToString(message)); });
// The page's title and lang follow the game's language.
EM_JS(void, nr_js_language, (const char* name), {
  if (Module.page.language) Module.page.language(UTF8ToString(name));
});
// Whether every pack of the game's files is in (web/shell.js); while not,
// the page shows their progress.
EM_JS(int, nr_js_files_in, (), { return Module.page.filesIn && !Module.page.filesIn() ? 0 : 1; });
// clang-format on

}  // namespace

WebApp::WebApp(const WebOptions& o) : options_(o) {}

bool WebApp::Start() {
  const std::string language = sdl::LanguageForLocales(services_.PreferredLocales(), options_.languages);
  services_.Log("language from the browser: " + language);
  FrontEndParts parts;
  parts.audio = &audio_;
  parts.services = &services_;
  parts.saveDir = kSaveFolder;
  parts.language = language;
  EngineConfig config = options_.engineConfig(parts);
  config.assetDir = options_.assetDir;
  config.saveStorage = [](const std::string& dir) { return MakeIndexedDbStorage(dir); };
  // The title's files come first; a switch to another scene waits for the rest.
  config.sceneFilesIn = [](std::string_view) { return nr_js_files_in() != 0; };
  config.sceneCacheDir.clear();  // the page's scene files are in memory already: a cache only adds work
  engine_ = std::make_unique<Engine>(std::move(config));
  std::string error;
  if (!engine_->LoadScene(options_.startScene, &error)) {
    nr_js_fail(("the scene " + options_.startScene + " cannot be loaded:\n" + error).c_str());
    return false;
  }
  return true;
}

bool WebApp::Frame(double nowMs, int outW, int outH, bool force) {
  // The canvas takes the page's aspect, within a phone's (a tall phone has no bars).
  engine_->SetCanvasHeight(WantedCanvasHeight(engine_->canvasW(), outW, outH));
  if (!frozen_) {
    const double elapsed = lastMs_ ? (nowMs - *lastMs_) / 1000 : 0;
    lastMs_ = nowMs;
    for (int n = clock_.DueFrames(elapsed); n > 0; --n) engine_->Frame();
  }
  audio_.Pump();
  if (engine_->Language() != pageLanguage_) {
    pageLanguage_ = engine_->Language();
    nr_js_language(pageLanguage_.c_str());
  }
  // Nothing changed and the output kept its size: nothing is drawn.
  const bool resized = outW != drawnW_ || outH != drawnH_;
  if (!engine_->TakeVisibleChange() && !resized && !force) return false;
  painter_.Draw(engine_->tree(), engine_->pictures(), engine_->canvasW(), engine_->canvasH(), outW, outH);
  drawnW_ = outW;
  drawnH_ = outH;
  return true;
}

void WebApp::Pointer(int kind, int pointer, float px, float py) {
  const CanvasView& view = painter_.view();
  const bool onCanvas = view.OnCanvas(px, py);
  const auto p = view.ToCanvas(px, py);
  switch (kind) {
    case kPointerDown:
      if (onCanvas) engine_->PointerDown(pointer, p.x, p.y);
      break;
    case kPointerMove:
      if (onCanvas) engine_->PointerMove(pointer, p.x, p.y);  // off the canvas: the release decides
      break;
    case kPointerUp:
      if (!onCanvas)
        engine_->PointerDrop(pointer);  // released over a bar: no tap
      else
        engine_->PointerUp(pointer, p.x, p.y);
      break;
    default: engine_->PointerCancel(); break;
  }
}

void WebApp::Hidden() {
  engine_->PointerCancel();
  PersistSaveFolder();
}

void WebApp::Freeze(double seconds) {
  while (engine_->Now() < seconds) engine_->Frame();
  // Frame runs no more logic frames from here on, but it still draws on a resize or when forced.
  frozen_ = true;
}

// Takes ownership of a non-null app and destroys the one held before; without an argument it only
// returns the current one, null until StartWeb has run.
WebApp* TheApp(WebApp* app) {
  static std::unique_ptr<WebApp> current;
  if (app) current.reset(app);
  return current.get();
}

bool StartWeb(const WebOptions& options) {
  auto* app = new WebApp(options);
  // Registered before Start, so the app stays owned even if the scene fails to load.
  TheApp(app);
  return app->Start();
}

}  // namespace nr::web

// What the page calls.
extern "C" {

EMSCRIPTEN_KEEPALIVE int nr_web_frame(double nowMs, int outW, int outH, int force) {
  nr::web::WebApp* app = nr::web::TheApp();
  return app && app->HasScene() && app->Frame(nowMs, outW, outH, force != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void nr_web_pointer(int kind, int pointer, float px, float py) {
  if (nr::web::WebApp* app = nr::web::TheApp(); app && app->HasScene()) app->Pointer(kind, pointer, px, py);
}

// The phone's back gesture: 1 when the scene took it as its back key, 0
// when the scene has none (the page then asks whether to leave the game).
EMSCRIPTEN_KEEPALIVE int nr_web_back() {
  nr::web::WebApp* app = nr::web::TheApp();
  return app && app->HasScene() && app->engine().PressBack() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void nr_web_fonts_changed() {
  if (nr::web::WebApp* app = nr::web::TheApp()) app->FontsChanged();
}

EMSCRIPTEN_KEEPALIVE void nr_web_hidden() {
  if (nr::web::WebApp* app = nr::web::TheApp(); app && app->HasScene()) app->Hidden();
}

}  // extern "C"
