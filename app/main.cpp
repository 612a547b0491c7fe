// ninerooms: the game in a window, or a walkthrough script played headless.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameHooks.h"
#include "app/GameSetup.h"
#include "app/Monkey.h"
#include "app/Runner.h"
#include "platform/sdl/App.h"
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
  w.quitAfterFrames = o.quitAfterFrames;
  w.screenshot = o.screenshot;
  w.screenshotAt = o.screenshotAt;
  w.assetDir = o.assetDir;
  w.fontPath = o.fontPath;
  return w;
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  nr::CommandLine cl = nr::ParseCommandLine(args);
  switch (cl.outcome) {
    case nr::CommandLine::Outcome::Help:
      std::fputs(nr::Usage().c_str(), stdout);
      return 0;
    case nr::CommandLine::Outcome::Error:
      std::fprintf(stderr, "ninerooms: %s\n(ninerooms --help lists the options)\n", cl.error.c_str());
      return 2;
    case nr::CommandLine::Outcome::Run: break;
  }
  const nr::AppOptions& o = cl.options;
  if (o.testerTools) nr::EnableTesterTools();
  if (o.headless && o.monkeyTaps > 0) return nr::RunMonkey(o, nr::GameRunnerHooks(o));
  if (o.headless) return nr::RunScript(o, nr::GameRunnerHooks(o));
  return nr::sdl::RunWindowed(WindowOptionsFrom(o));
}
