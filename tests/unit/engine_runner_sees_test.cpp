// The runner sees what a player sees and hears: texts, clips played and how
// often, mixer values, log lines and opened pages, each since the previous
// acting command.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "app/Runner.h"
#include "engine_fixture.h"
#include "tests/unit/process_tag.h"

namespace nr::test {
namespace {

namespace fs = std::filesystem;

// The controller and the allow list share this constant, but the scripts below spell the address
// out, so a change here must be made there too.
constexpr const char* kPage = "https://example.com/a";

// One step that does a bit of everything the runner can be asked about, so a single press feeds
// all the expectations. The step captures this, so it must not run once the controller is gone.
class Talker : public Controller {
 public:
  explicit Talker(Stage& stage) : stage_(stage) {}
  void RegisterSteps(StepRegistry& r) override {
    r.AddStep("PushButton_Talk", [this] {
      stage_.Log("talker: hello there");
      stage_.OpenExternalPage(kPage);
      stage_.OpenExternalPage("https://elsewhere.example/");  // not the game's: refused
      stage_.SetMixerParameter("BGMVol", -80);
      // Played twice, so that a count of 2 can be told from merely having played; entry 0 is left
      // alone and must count 0.
      stage_.PlaySound(se_[1]);
      stage_.PlaySound(se_[1]);
      stage_.SetCounterText(label_[1], 42);
    });
  }
  // The step indexes both of these, so it depends on Awake having run before the first press.
  void Awake() override {
    se_ = stage_.FindSoundTable("SE_UI");
    label_ = stage_.FindGroup("label");
  }

 private:
  Stage& stage_;
  ClipTable se_;
  ElementGroup label_;
};

class RunnerSees : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("nr_runner_sees_" + nr::test::ProcessTag());
    fs::create_directories(dir);
    // The fixture's config is built without audio or services because the runner brings its own in
    // parts, and its expectations are answered from those. Leaving out one of the assignments
    // below would cut the runner off from what the engine does.
    hooks.engineConfig = [](const FrontEndParts& parts) {
      EngineConfig c = FixtureConfig(nullptr, nullptr);
      c.controllers = [](std::string_view type, Stage& stage) -> std::unique_ptr<Controller> {
        if (type == "Talker") return std::make_unique<Talker>(stage);
        return nullptr;
      };
      c.allowedPages = {kPage};
      c.audio = parts.audio;
      c.services = parts.services;
      c.saveDir = parts.saveDir;
      c.recordPlayedClips = parts.recordPlayedClips;
      // An empty language means the script asked for none, so the fixture's own setting stays.
      if (!parts.language.empty()) c.language = parts.language;
      return c;
    };
    hooks.startScene = hooks.gameScene = "SeesScene";
  }
  void TearDown() override { fs::remove_all(dir); }

  // Plays the script; returns the exit code and leaves what was printed in `out`.
  int Play(const std::string& script, const std::string& language = "") {
    AppOptions o;
    o.script = (dir / "s.nrs").string();
    o.saveDir = dir.string();
    o.language = language;
    std::ofstream(o.script) << script;
    // Flushed first, so that text still buffered from earlier does not end up in the captured
    // output the tests search.
    fflush(stdout);
    testing::internal::CaptureStdout();
    int rc = RunScript(o, hooks);
    out = testing::internal::GetCapturedStdout();
    return rc;
  }

  fs::path dir;
  RunnerHooks hooks;
  std::string out;
};

TEST_F(RunnerSees, WhatATapShowsPlaysLogsAndOpens) {
  // One press is followed by many expectations, which do not start a new span themselves: the two
  // plays are still counted after the text check. The wait does start one, so the sounds are gone
  // and silence holds, while the mixer value stays at -80. It is compared as a number, since -80.0
  // matches too.
  EXPECT_EQ(Play("expect text label[0] Hello\n"
                 "expect text count 0\n"
                 "press PushButton_Talk\n"
                 "expect text label[1] 42\n"
                 "expect played SE_UI[1] 2\n"
                 "expect played SE_UI[0] 0\n"
                 "expect mixer BGMVol -80\n"
                 "expect log talker: hello\n"
                 "expect opened https://example.com/a\n"
                 "wait 0.1\n"
                 "expect silent\n"
                 "expect mixer BGMVol -80.0\n"),
            0)
      << out;
}

TEST_F(RunnerSees, TextsAreTheCurrentLanguages) {
  EXPECT_EQ(Play("expect text greeting こんにちは\n", "Japanese"), 0) << out;
}

TEST_F(RunnerSees, EachExpectationFailsWithWhatItFound) {
  // Each script ends in the command that must fail. The play count is exact, so 1 does not match
  // two plays. In the log case the wait comes between the press and the expectation, so the line
  // logged by the press no longer counts. The refused page is missing from the opened ones, which
  // leaves only the allowed page to be found.
  const std::pair<const char*, const char*> cases[] = {
      {"expect text label[0] Goodbye", "expected label[0] showing \"Goodbye\", found \"Hello\""},
      {"press PushButton_Talk\nexpect played SE_UI[1] 1", "expected SE_UI[1] played 1 times, found 2"},
      {"expect mixer BGMVol 0", "expected mixer BGMVol at 0 dB, found it was never set"},
      {"press PushButton_Talk\nexpect mixer BGMVol -6", "expected mixer BGMVol at -6 dB, found -80 dB"},
      {"press PushButton_Talk\nwait 0.1\nexpect log talker", "expected a log line with \"talker\", found no log line"},
      {"press PushButton_Talk\nexpect opened https://elsewhere.example/", "found only https://example.com/a"},
      {"expect opened https://example.com/a", "found no page opened"},
      {"expect mixer BGMVol loud", "expected decibels for BGMVol, found \"loud\""},
      {"expect text", "malformed command"},
  };
  for (const auto& [script, message] : cases) {
    SCOPED_TRACE(script);
    // A failed expectation and a malformed command both give 1; code 2 is kept for a script that
    // could not be played at all.
    EXPECT_EQ(Play(std::string(script) + "\n"), 1);
    EXPECT_NE(out.find(message), std::string::npos) << out;
  }
}

// A script that cannot be read whole, or holds no command, is refused with
// exit code 2 instead of passing without having played anything.
TEST_F(RunnerSees, RefusesAScriptItCannotReadOrThatHoldsNoCommand) {
  // Comments, empty lines and lines of spaces do not count as commands.
  EXPECT_EQ(Play("# only a comment\n\n   \n"), 2) << out;
  EXPECT_NE(out.find("holds no command"), std::string::npos) << out;
  EXPECT_EQ(Play(""), 2) << out;

  AppOptions o;
  o.saveDir = dir.string();
  // A folder and a missing file as the script. Play would write a script file first, so RunScript
  // is called directly here.
  for (const std::string& script : {dir.string(), (dir / "missing.nrs").string()}) {
    o.script = script;
    fflush(stdout);
    testing::internal::CaptureStdout();
    int rc = RunScript(o, hooks);
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 2) << script << ": " << out;
    EXPECT_EQ(out.find("passed"), std::string::npos) << out;
  }
}

}  // namespace
}  // namespace nr::test
