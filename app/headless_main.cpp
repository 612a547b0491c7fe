// ninerooms-headless: the walkthrough runner alone, built without SDL (no
// window, no sound, no screenshots). It takes the same command line as
// `ninerooms --headless` (scripts and the monkey); a browser build reuses the
// same SDL-free parts.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameHooks.h"
#include "app/Monkey.h"
#include "app/RenderSound.h"
#include "app/Runner.h"
#include "work/TesterTools.h"

int main(int argc, char** argv) {
  int exitCode = 0;
  const nr::CommandLine cl = nr::ReadCommandLine(argc, argv, "ninerooms-headless", &exitCode);
  if (exitCode >= 0) return exitCode;
  if (!cl.options.renderSound.empty()) return nr::RenderSound(cl.options);
  if (!cl.options.headless) {
    std::fprintf(stderr, "ninerooms-headless: plays only headless: --headless --script FILE or --monkey TAPS\n");
    return 2;
  }
  if (cl.options.testerTools) nr::EnableTesterTools();
  if (cl.options.monkeyTaps > 0) return nr::RunMonkey(cl.options, nr::GameRunnerHooks(cl.options));
  return nr::RunScript(cl.options, nr::GameRunnerHooks(cl.options));
}
