// The tester's top-up button is on the game screen only with --tester-tools.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include "tests/unit/process_tag.h"

namespace nr::test {
namespace {

namespace fs = std::filesystem;

int PlayGameScript(const std::string& programName, const std::string& extraArgs) {
  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / programName;
  if (!fs::exists(program)) return -2;
  // A folder of this run's own: other test runs on the machine play the same script.
  const fs::path dir = fs::temp_directory_path() / ("nr_tester_tools_" + programName + "_" + nr::test::ProcessTag());
  fs::remove_all(dir);
  fs::create_directories(dir / "save");
  std::ofstream(dir / "top_up.nrs") << "wait 10\nset CoinScore 5\npress PushButton_AAATempFull\nexpect CoinScore 105\n";
  const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + program.string() +
                          "' --headless --scene GameScene --script '" + (dir / "top_up.nrs").string() +
                          "' --save-dir '" + (dir / "save").string() + "' " + extraArgs + " >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  fs::remove_all(dir);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TesterTools, TheTopUpIsPressableOnlyWithTheOption) {
  // Both runners take the option: the game's and the SDL-free one.
  for (const std::string program : {"ninerooms", "ninerooms-headless"}) {
    SCOPED_TRACE(program);
    const int without = PlayGameScript(program, "");
    ASSERT_NE(without, -2) << "no " << program << " program beside the tests";
    EXPECT_EQ(without, 1);
    EXPECT_EQ(PlayGameScript(program, "--tester-tools"), 0);
    EXPECT_EQ(PlayGameScript(program, "--tester-tools=on"), 2);  // a switch takes no value
  }
}

}  // namespace
}  // namespace nr::test
