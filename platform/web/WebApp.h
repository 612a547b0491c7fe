#pragma once
// The browser front-end: the engine played in the page's canvas. The page
// (web/page.js) mounts the save folder on IndexedDB, then starts the
// program; main() calls StartWeb, and from then on the page calls in on
// every animation frame, pointer event and visibility change. It knows no
// game: what the game supplies comes in WebOptions.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Engine.h"

namespace nr::web {

struct WebOptions {
  EngineConfigFn engineConfig;  // the game's engine for the parts made here
  Languages languages;          // the game's languages, for the browser's locales
  std::string startScene;
  std::string assetDir = "/assets";  // where the page's preloaded files lie
  // A field of the game's state, for the page's test probe (false: none of that name).
  std::function<bool(Engine&, std::string_view field, int32_t* value)> field;
};

// Makes the engine and loads the start scene; false (after telling the page) when it cannot.
bool StartWeb(const WebOptions& options);

}  // namespace nr::web
