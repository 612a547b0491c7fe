// ninerooms: the game in a window, or a walkthrough script played headless.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameHooks.h"
#include "app/Runner.h"
#include "platform/sdl/App.h"
#include "work/TesterTools.h"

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
  if (cl.options.testerTools) nr::EnableTesterTools();
  if (cl.options.headless) return nr::RunScript(cl.options, nr::GameRunnerHooks());
  return nr::sdl::RunWindowed(cl.options, nr::GameEngineConfig());
}
