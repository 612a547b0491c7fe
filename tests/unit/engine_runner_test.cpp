// The headless runner end to end: the ninerooms program plays a script
// against a fixture scene and reports a failing command as file:line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine_fixture.h"
#include "tests/unit/process_tag.h"

namespace nr::test {
namespace {

namespace fs = std::filesystem;

// The program sits beside the tests' folder in the build tree.
fs::path Program() {
  // The environment variable wins and its path is not checked here; SetUp skips the test if
  // nothing exists there.
  if (const char* p = std::getenv("NR_NINEROOMS")) return p;
  // The link names the running test binary. The first parent_path drops the file name, the second
  // the folder it lies in, so build/tests/unit_tests gives build/ninerooms.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "ninerooms";
}

struct Outcome {
  // Stays -1 when the pipe cannot be opened or the command did not exit normally, so it matches
  // none of the exit codes the tests expect.
  int code = -1;
  std::string out;
};

Outcome RunProgram(const std::string& args) {
  // The program's path is quoted to stay one word, while args is left bare for the shell to split.
  // Standard error joins standard output, so messages from either end up in Outcome::out.
  std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + Program().string() + "' " + args + " 2>&1";
  Outcome o;
  FILE* pipe = ::popen(cmd.c_str(), "r");
  if (!pipe) return o;
  std::array<char, 512> buf;
  while (size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) o.out.append(buf.data(), n);
  // The loop above reads to the end of the output first, so the program cannot stall on a full
  // pipe. pclose returns a wait status, from which the exit code has to be extracted.
  int status = ::pclose(pipe);
  o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

class RunnerProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(Program())) GTEST_SKIP() << "no ninerooms program at " << Program();
    dir = fs::temp_directory_path() / ("nr_runner_" + nr::test::ProcessTag() + "_" +
                                       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Each call overwrites the same file. The temporary stream closes at the end of its statement,
  // so the text is on disk before the program starts.
  std::string Script(const std::string& text) {
    fs::path p = dir / "walk.nrs";
    std::ofstream(p) << text;
    return p.string();
  }
  std::string Args(const std::string& script) {
    return "--headless --script '" + script + "' --assets '" + FixtureAssets() + "' --scene RunnerScene --save-dir '" +
           (dir / "save").string() + "'";
  }
  fs::path dir;
};

TEST_F(RunnerProgram, APassingScriptExitsZero) {
  // Six of these lines are commands. The comment, the blank line and the remark after the wait
  // must not count, or the total checked below would differ.
  std::string script = Script(
      "# comments and blank lines are skipped\n\n"
      "expect scene RunnerScene\n"
      "wait 0.5   # 30 frames\n"
      "expect silent\n"
      "expect shown box[0]\n"
      "expect at box1 0 200\n"
      "expect untappable PushButton_Nothing\n");
  Outcome o = RunProgram(Args(script));
  EXPECT_EQ(o.code, 0) << o.out;
  EXPECT_NE(o.out.find("6 commands passed"), std::string::npos) << o.out;
}

TEST_F(RunnerProgram, AFailingCommandReportsFileLineExpectedAndFound) {
  const std::pair<const char*, const char*> cases[] = {
      {"expect hidden box[1]", ":3: expected box[1] hidden, found shown"},
      {"press PushButton_Nothing", ":3: expected PushButton_Nothing pressable, found no element wired to it"},
      {"expect shown box[9]", ":3: expected box[9] shown, found no such element in RunnerScene"},
      {"expect hidden box1", ":3: expected box1 hidden, found shown"},
      {"expect at box[1] 0 198", ":3: expected box[1] at 0 198, found at 0 200"},
      {"expect at box[1] up 0", ":3: expected a position X Y for box[1], found \"up 0\""},
      {"wait soon", ":3: expected seconds to wait (0 or more), found \"soon\""},
      {"jump", ":3: expected a command"},
  };
  for (auto [command, message] : cases) {
    SCOPED_TRACE(command);
    std::string script =
        Script(std::string("expect scene RunnerScene\n# then\n") + command + "\nexpect scene Nowhere\n");
    Outcome o = RunProgram(Args(script));
    EXPECT_EQ(o.code, 1) << o.out;
    // The script's path runs straight into the message, as in walk.nrs:3: expected a command.
    EXPECT_NE(o.out.find(script + message), std::string::npos) << o.out;
  }
}

TEST_F(RunnerProgram, ABadCommandLineExitsTwoWithAMessage) {
  // Exit code 2 sets a refused command line apart from a failing script, which gives 1.
  for (const char* args :
       {"--bogus", "--headless", "--headless --script x.nrs --lang Klingon", "--headless --script x.nrs --scene ../up",
        "--window 12xfoo", "--renderer opengl", "--headless --script x.nrs --renderer software", "--scratch-save",
        "--headless --script x.nrs --canvas-height 1919", "--headless --script x.nrs --canvas-height 2521",
        "--canvas-height 2337"}) {
    SCOPED_TRACE(args);
    Outcome o = RunProgram(args);
    EXPECT_EQ(o.code, 2) << o.out;
    EXPECT_NE(o.out.find("ninerooms: "), std::string::npos) << o.out;
  }
  // An unknown flag is named as such, even when a value follows it.
  Outcome unknown = RunProgram("--bogus 3");
  EXPECT_NE(unknown.out.find("unknown option --bogus"), std::string::npos) << unknown.out;
  Outcome help = RunProgram("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--headless --script FILE"), std::string::npos);
}

}  // namespace
}  // namespace nr::test
