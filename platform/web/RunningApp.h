#pragma once
// The browser front-end's one running game, shared by the calls the page
// makes (WebApp.cpp) and the test probe (Probe.cpp).

#include <memory>
#include <optional>
#include <string>

#include "platform/FixedStep.h"
#include "platform/web/CanvasPainter.h"
#include "platform/web/WebApp.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebServices.h"

namespace nr::web {

enum PointerKind { kPointerDown = 0, kPointerUp = 1, kPointerCancel = 2, kPointerMove = 3 };

class WebApp {
 public:
  explicit WebApp(const WebOptions& options);
  bool Start();
  bool HasScene() const { return engine_ && engine_->HasScene(); }

  // Runs the logic frames due by nowMs (the page's clock), then draws when
  // something visible changed, the output has another size or the page
  // asks (force: a picture arrived); true when it drew.
  bool Frame(double nowMs, int outW, int outH, bool force);
  // A pointer event at an output pixel.
  void Pointer(int kind, int pointer, float px, float py);
  // The page is hidden: a held press is dropped and the save written through.
  void Hidden();
  // The page loaded another face: texts are laid out again at the next frame.
  void FontsChanged() { painter_.FontsChanged(); }
  // Runs frames up to that game time and stops the clock there (a test's fixed moment).
  void Freeze(double seconds);

  Engine& engine() { return *engine_; }
  const CanvasView& view() const { return painter_.view(); }
  const WebOptions& options() const { return options_; }

 private:
  WebOptions options_;
  WebServices services_;
  WebAudio audio_;
  std::unique_ptr<Engine> engine_;
  CanvasPainter painter_;
  FixedStep clock_;
  std::optional<double> lastMs_;
  int drawnW_ = 0, drawnH_ = 0;
  bool frozen_ = false;
  std::string pageLanguage_;  // the language the page was last told
};

// The running game (set once by StartWeb).
WebApp* TheApp(WebApp* app = nullptr);

}  // namespace nr::web
