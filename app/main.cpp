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
#include "app/WindowSetup.h"
#include "platform/sdl/App.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/Services.h"
#include "work/TesterTools.h"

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
  nr::sdl::WindowOptions w = nr::WindowOptionsFrom(o);
  w.pictureDir = pictures;
  return nr::sdl::RunWindowed(w);
}
