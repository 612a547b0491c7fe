/*
 * Wires an Engine to fakes that record instead of act, so a test can compare what happened with
 * what it expects. FixtureConfig ties them together: the engine gets MakeController to build
 * controllers by type name, and plain pointers to the test's FakeAudio and FakeServices, which
 * must stay alive as long as the engine uses them. Tester's steps and life-cycle calls append to
 * the one list behind Trace, while sound and system calls land in the fakes' own fields.
 */
#pragma once
// A small scene (tests/fixtures/engine) and fake controllers for the engine's
// tests: "Tester" registers a few steps and addresses the fixture's handles,
// "Plain" sits in a second scene to switch to.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/desktop_ads/DesktopAds.h"
#include "platform/posix/FileStorage.h"
#include "tests/unit/process_tag.h"

namespace nr::test {

inline std::string FixtureAssets() { return std::string(NR_TEST_DIR) + "/fixtures/engine"; }

// What the fake controllers did, in order ("Awake", "Start", "Update",
// "StepA", "~Tester" ...).
inline std::vector<std::string>& Trace() {
  // One list for the whole process, kept from test to test, so a test clears it before the part it
  // wants to compare.
  static std::vector<std::string> trace;
  return trace;
}

class Tester : public Controller {
 public:
  explicit Tester(Stage& stage) : stage_(stage) {}
  ~Tester() override { Trace().push_back("~Tester"); }

  void RegisterSteps(StepRegistry& r) override {
    // The lambda copies the pointer, not the loop variable, and the pointer leads to a string
    // literal, so the step can still run after the loop has ended.
    for (const char* name : {"StepA", "StepB", "PushButton_Under", "PushButton_Close"})
      r.AddStep(name, [name] { Trace().push_back(name); });
    r.AddStep("Chain", [this] {
      Trace().push_back("Chain");
      stage_.ScheduleStep("StepB", 0);
    });
    r.AddStep("ToOther", [this] {
      Trace().push_back("ToOther");
      stage_.SwitchScene("OtherScene");
      stage_.ScheduleStep("StepA", 0);  // dropped with the scene
    });
  }
  void Require(SceneRequirements& needs) const override {
    // The number with a group is its highest index, not a count: "buttons", 1 asks for indices 0
    // and 1. The number with a sound table is a count: "SE_UI", 3 asks for at least 3 clips.
    needs.groups.push_back({"buttons", 1});
    needs.groups.push_back({"panel", 3});
    needs.tweenIds.push_back("Slide");
    needs.animations.push_back({"anim", 0, {"Close"}});
    needs.soundTables.push_back({"SE_UI", 3});
    needs.pictureTables.push_back({"dots", 2});
    needs.elements.push_back("Tester");
  }
  void Awake() override { Trace().push_back("Awake"); }
  void Start() override { Trace().push_back("Start"); }
  void Update() override { Trace().push_back("Update"); }

 private:
  Stage& stage_;
};

class Plain : public Controller {
 public:
  explicit Plain(Stage& stage) : stage_(stage) {}
  void RegisterSteps(StepRegistry& r) override {
    r.AddStep("PushButton_Back", [this] { stage_.SwitchScene("EngineScene"); });
  }

 private:
  Stage& stage_;
};

inline std::unique_ptr<Controller> MakeController(std::string_view type, Stage& stage) {
  if (type == "Tester") return std::make_unique<Tester>(stage);
  if (type == "Plain") return std::make_unique<Plain>(stage);
  // Null marks a type as unknown, which the loader reports as a problem of the scene.
  return nullptr;
}

// Records what reaches the sound output.
class FakeAudio : public AudioOut {
 public:
  void Load(const std::vector<SynthSound>& clips, const std::vector<MusicTrack>&) override { loaded = clips.size(); }
  void PlayClip(int32_t clip) override { clipsPlayed.push_back(clip); }
  void SetMusicPlaying(int32_t track, bool playing) override { musicCalls.push_back({track, playing}); }
  void SetMixerParameter(std::string_view name, float db) override { mixer.emplace_back(name, db); }

  size_t loaded = 0;
  std::vector<std::pair<std::string, float>> mixer;
  std::vector<int32_t> clipsPlayed;
  std::vector<std::pair<int32_t, bool>> musicCalls;
};

class FakeServices : public SystemServices {
 public:
  bool OpenUrl(std::string_view address) override {
    opened.emplace_back(address);
    return true;
  }
  // No preference is given, so the locale of the machine running the tests is not passed on.
  std::vector<std::string> PreferredLocales() override { return {}; }
  void Log(std::string_view line) override { log.emplace_back(line); }

  std::vector<std::string> opened, log;
};

inline constexpr LanguageName kFixtureLanguages[] = {{"English", "en"}, {"Japanese", "ja"}};

inline EngineConfig FixtureConfig(FakeAudio* audio, FakeServices* services, std::string assets = FixtureAssets()) {
  EngineConfig c;
  c.assetDir = std::move(assets);
  // One folder per test process: ctest runs the tests side by side.
  c.saveDir = (std::filesystem::temp_directory_path() / ("nr_engine_test_save_" + nr::test::ProcessTag())).string();
  c.saveFileName = "save.json";
  c.controllers = MakeController;
  c.audio = audio;
  c.services = services;
  c.recordPlayedClips = true;
  c.languages = kFixtureLanguages;
  c.saveStorage = FileStorageIn(true);
  c.adProvider = [](AdsBehaviour b) { return MakeDesktopAds(b); };
  c.roomPanelElement = "panelRooms";
  return c;
}

}  // namespace nr::test
