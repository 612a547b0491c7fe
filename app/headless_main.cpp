// ninerooms-headless: the walkthrough runner alone, built without SDL (no
// window, no sound, no screenshots). It takes the same command line as
// `ninerooms --headless`; a browser build reuses the same SDL-free parts.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameHooks.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  nr::CommandLine cl = nr::ParseCommandLine(args);
  switch (cl.outcome) {
    case nr::CommandLine::Outcome::Help:
      std::fputs(nr::Usage().c_str(), stdout);
      return 0;
    case nr::CommandLine::Outcome::Error:
      std::fprintf(stderr, "ninerooms-headless: %s\n(ninerooms-headless --help lists the options)\n", cl.error.c_str());
      return 2;
    case nr::CommandLine::Outcome::Run: break;
  }
  if (!cl.options.headless) {
    std::fprintf(stderr, "ninerooms-headless: plays only walkthrough scripts: --headless --script FILE\n");
    return 2;
  }
  return nr::RunScript(cl.options, nr::GameRunnerHooks(cl.options));
}
