#pragma once
// The desktop window's options from the command line's, for ninerooms and
// the benchmarks that open the same window.

#include <string>

#include "app/AppOptions.h"
#include "app/DataDirs.h"
#include "app/GameHooks.h"
#include "app/GameSetup.h"
#include "platform/sdl/App.h"

namespace nr {

// The window gets the game's setup and the command line's choices.
inline sdl::WindowOptions WindowOptionsFrom(const AppOptions& o) {
  sdl::WindowOptions w;
  w.engineConfig = [o](const FrontEndParts& parts) { return GameEngineConfig(o, parts); };
  w.languages = kGameLanguages;
  w.startScene = o.scene.empty() ? std::string(kStartSceneName) : o.scene;
  w.saveDir = o.saveDir;
  w.language = o.language;
  w.windowW = o.windowW;
  w.windowH = o.windowH;
  w.fullscreen = o.fullscreen;
  sdl::ParseRendererKind(o.renderer, &w.renderer);  // checked by the command line
  w.quitAfterFrames = o.quitAfterFrames;
  w.screenshot = o.screenshot;
  w.screenshotAt = o.screenshotAt;
  w.canvasHeight = o.canvasHeight;
  w.assetDir = o.assetDir;
  w.fontPath = o.fontPath;
  w.iconPath = FindDataDirs().icon;
  return w;
}

}  // namespace nr
