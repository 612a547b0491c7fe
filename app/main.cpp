// ninerooms: the game in a window, or a walkthrough script played headless.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataDirs.h"
#include "app/GameHooks.h"
#include "app/GameSetup.h"
#include "app/Monkey.h"
#include "app/RenderSound.h"
#include "app/Runner.h"
#include "platform/sdl/App.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/Services.h"
#include "work/TesterTools.h"

namespace {
// The window gets the game's setup and the command line's choices.
nr::sdl::WindowOptions WindowOptionsFrom(const nr::AppOptions& o) {
  nr::sdl::WindowOptions w;
  w.engineConfig = [o](const nr::FrontEndParts& parts) { return nr::GameEngineConfig(o, parts); };
  w.languages = nr::kGameLanguages;
  w.startScene = o.scene.empty() ? std::string(nr::kStartSceneName) : o.scene;
  w.saveDir = o.saveDir;
  w.language = o.language;
  w.windowW = o.windowW;
  w.windowH = o.windowH;
  w.fullscreen = o.fullscreen;
  nr::sdl::ParseRendererKind(o.renderer, &w.renderer);  // checked by the command line
  w.quitAfterFrames = o.quitAfterFrames;
  w.screenshot = o.screenshot;
  w.screenshotAt = o.screenshotAt;
  w.canvasHeight = o.canvasHeight;
  w.assetDir = o.assetDir;
  w.fontPath = o.fontPath;
  w.iconPath = nr::FindDataDirs().icon;
  return w;
}
}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  const nr::CommandLine cl = nr::ReadCommandLine(argc, argv, "ninerooms", &exitCode);
  if (exitCode >= 0) return exitCode;
  // The installed game's files lie beside its program; the build's elsewhere.
  nr::AppOptions o = cl.options;
  const nr::DataDirs data = nr::FindDataDirs();
  // The pictures are built from their sources (installed beside the assets);
  // a game played with --assets DIR carries them in DIR.
  const std::string pictures = !o.assetDir.empty()      ? o.assetDir
                               : !data.pictures.empty() ? data.pictures
                                                        : std::string(NR_PICTURE_DIR);
  if (o.assetDir.empty()) o.assetDir = data.assets;
  if (!o.headless) o.shippedPages = nr::FileAddress(data.pages);
  if (!o.renderSound.empty()) return nr::RenderSound(o);
  if (o.testerTools) nr::EnableTesterTools();
  if (o.headless) {
    nr::RunnerHooks hooks = nr::GameRunnerHooks(o);
    // A script's screenshots draw the same pictures and font as the window.
    nr::sdl::RenderSettings shots;
    shots.assetDir = pictures;
    if (!o.fontPath.empty()) shots.fontPath = o.fontPath;
    nr::sdl::ConfigureScreenshots(shots);
    hooks.screenshot = [](const nr::Engine& engine, const std::string& path, std::string* error) {
      return nr::sdl::RenderScreenshot(engine, path, error);
    };
    hooks.playerDataFolder = nr::sdl::PlayerDataFolder;
    if (o.monkeyTaps > 0) return nr::RunMonkey(o, hooks);
    return nr::RunScript(o, hooks);
  }
  nr::sdl::WindowOptions w = WindowOptionsFrom(o);
  w.pictureDir = pictures;
  return nr::sdl::RunWindowed(w);
}
