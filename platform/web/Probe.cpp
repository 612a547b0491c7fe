// What the browser test asks the running game (tests/web/browser_test.mjs):
// where the element a finger should tap lies on the page, what an element
// shows, a field of the game's state, and a fixed moment for a screenshot.
// The page answers only through these; they change nothing but the clock.
#include <emscripten.h>

#include <cmath>
#include <string>
#include <string_view>

#include "platform/web/RunningApp.h"

namespace nr::web {
namespace {

float gRect[4];  // left, top, width, height in output pixels

const float* RectOf(WebApp& app, int32_t id) {
  const WorldRect r = app.engine().tree().WorldRectOf(id);
  const auto topLeft = app.view().ToPixel(r.cx - r.halfW, r.cy + r.halfH);
  gRect[0] = topLeft.x;
  gRect[1] = topLeft.y;
  gRect[2] = 2 * r.halfW * app.view().scale;
  gRect[3] = 2 * r.halfH * app.view().scale;
  return gRect;
}

// An element by name, or as GROUP[I] (as walkthroughs address them); -1: none.
int32_t Find(Engine& engine, std::string_view name) {
  const size_t open = name.find('[');
  if (open == std::string_view::npos || name.back() != ']') return engine.ElementNamed(name);
  const std::string index(name.substr(open + 1, name.size() - open - 2));
  if (index.empty() || index.find_first_not_of("0123456789") != std::string::npos || index.size() > 6) return -1;
  return engine.ElementAt(name.substr(0, open), std::stoi(index));
}

WebApp* Running() {
  WebApp* app = TheApp();
  return app && app->HasScene() ? app : nullptr;
}

}  // namespace
}  // namespace nr::web

extern "C" {

// The element wired to the handler that a tap at its centre reaches (as a
// walkthrough's press finds it), or null.
EMSCRIPTEN_KEEPALIVE const float* nr_probe_pressable(const char* handler) {
  nr::web::WebApp* app = nr::web::Running();
  if (!app) return nullptr;
  nr::Engine& engine = app->engine();
  for (int32_t id : engine.ElementsWithHandler(handler)) {
    if (!engine.tree().EffectivelyShown(id)) continue;
    const nr::WorldRect r = engine.tree().WorldRectOf(id);
    if (engine.HitTest(r.cx, r.cy) == id) return nr::web::RectOf(*app, id);
  }
  return nullptr;
}

// 1 when the element (NAME or GROUP[I]) is shown with all its ancestors, 0 when not, -1 when there is none.
EMSCRIPTEN_KEEPALIVE int nr_probe_shown(const char* name) {
  nr::web::WebApp* app = nr::web::Running();
  const int32_t id = app ? nr::web::Find(app->engine(), name) : -1;
  if (id < 0) return -1;
  return app->engine().tree().EffectivelyShown(id) ? 1 : 0;
}

// The text an element (NAME or GROUP[I]) shows now ("" when none).
EMSCRIPTEN_KEEPALIVE const char* nr_probe_text(const char* name) {
  nr::web::WebApp* app = nr::web::Running();
  const int32_t id = app ? nr::web::Find(app->engine(), name) : -1;
  return id < 0 ? "" : app->engine().tree().at(id).text.c_str();
}

// A field of the game's state into *value; 0 when there is no such field.
EMSCRIPTEN_KEEPALIVE int nr_probe_field(const char* field, int32_t* value) {
  nr::web::WebApp* app = nr::web::Running();
  return app && app->options().field && app->options().field(app->engine(), field, value) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE double nr_probe_now() {
  nr::web::WebApp* app = nr::web::Running();
  return app ? app->engine().Now() : -1;
}

EMSCRIPTEN_KEEPALIVE void nr_probe_freeze(double seconds) {
  if (nr::web::WebApp* app = nr::web::Running(); app && std::isfinite(seconds)) app->Freeze(seconds);
}

}  // extern "C"
