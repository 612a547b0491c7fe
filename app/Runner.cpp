#include "app/Runner.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/sdl/Services.h"

namespace nr {

namespace {

// No sound device: clips are still recorded by the engine for `expect played`.
class SilentAudio final : public AudioOut {
 public:
  void Load(const std::vector<SynthSound>&, const std::vector<MusicTrack>&) override {}
  void PlayClip(int32_t) override {}
  void SetMusicPlaying(int32_t, bool) override {}
  void SetMixerParameter(std::string_view, float) override {}
};

// Pages are never opened from a script; the log goes to stderr.
class RunnerServices final : public SystemServices {
 public:
  bool OpenUrl(std::string_view address) override {
    Log("(headless) not opening " + std::string(address));
    return true;
  }
  std::vector<std::string> PreferredLocales() override { return {}; }
  void Log(std::string_view line) override {
    std::fprintf(stderr, "log: %.*s\n", static_cast<int>(line.size()), line.data());
  }
};

std::vector<std::string> Words(const std::string& line) {
  std::string text = line.substr(0, line.find('#'));
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool ParseInt32(const std::string& s, int32_t* out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && end == s.data() + s.size();
}

// "room01A[4]" -> ("room01A", 4)
bool ParseElementName(const std::string& s, std::string* group, int* index) {
  auto open = s.find('[');
  if (open == std::string::npos || open == 0 || s.back() != ']') return false;
  int32_t v = 0;
  if (!ParseInt32(s.substr(open + 1, s.size() - open - 2), &v) || v < 0) return false;
  *group = s.substr(0, open);
  *index = v;
  return true;
}

std::string Q(std::string_view s) {
  std::string out(1, '"');
  out.append(s);
  out.push_back('"');
  return out;
}

class Runner {
 public:
  Runner(const AppOptions& o, const RunnerHooks& hooks) : options_(o), hooks_(hooks) {}

  int Run();

 private:
  // One failing command: prints and returns the exit code.
  int Fail(const std::string& expected, const std::string& found) {
    std::fprintf(stdout, "%s:%d: expected %s, found %s\n", options_.script.c_str(), line_, expected.c_str(),
                 found.c_str());
    std::fflush(stdout);
    return 1;
  }
  // After a command that acts: what it played, and a scene switch that failed.
  std::optional<std::string> Acted() {
    played_ = engine_->TakePlayedClips();
    std::string error = engine_->TakeSwitchError();
    if (!error.empty()) return error;
    return std::nullopt;
  }
  std::string Name(int32_t id) const { return Q(engine_->tree().at(id).name); }
  // The clips the last acting command played, space-separated.
  std::string PlayedList() const {
    std::string list;
    for (const auto& c : played_) list += (list.empty() ? "" : " ") + c;
    return list;
  }
  // Why the element cannot be pressed now (empty: it can).
  std::string WhyNotPressable(int32_t id) const;
  std::string Pressable(std::string_view handler, int32_t* found) const;
  int Command(const std::vector<std::string>& w);
  int Expect(const std::vector<std::string>& w);
  // The VALUE of `set` and `expect FIELD VALUE`: true or false for a flag, an
  // integer otherwise. Returns 0, or the exit code of the failure.
  int FieldValue(RunnerHooks::FieldKind kind, const std::string& field, const std::string& text, int32_t* value) {
    if (kind == RunnerHooks::FieldKind::Bool) {
      if (text != "true" && text != "false") return Fail("true or false for " + field, Q(text));
      *value = text == "true";
    } else if (!ParseInt32(text, value)) {
      return Fail("an integer for " + field, Q(text));
    }
    return 0;
  }
  int Usage(const std::string& command) {
    return Fail(command, "a malformed command (see tests/walkthroughs/README.md)");
  }

  const AppOptions& options_;
  const RunnerHooks& hooks_;
  std::unique_ptr<Engine> engine_;
  std::vector<std::string> played_;
  int line_ = 0;
};

std::string Runner::WhyNotPressable(int32_t id) const {
  const ElementTree& t = engine_->tree();
  for (int32_t a = id; a > ElementTree::kRoot; a = t.at(a).parent)
    if (!t.at(a).shown) return Name(id) + (a == id ? " is hidden" : " is hidden with " + Name(a));
  WorldRect r = t.WorldRectOf(id);
  if (std::fabs(r.cx) > engine_->canvasW() / 2 || std::fabs(r.cy) > engine_->canvasH() / 2) {
    char at[64];
    std::snprintf(at, sizeof at, "(%.0f, %.0f)", r.cx, r.cy);
    return Name(id) + " is off screen at " + at;
  }
  int32_t hit = engine_->HitTest(r.cx, r.cy);
  if (hit == id) return "";
  if (hit < 0) return Name(id) + " is not reached by a tap at its centre";
  return Name(id) + " is covered by " + Name(hit);
}

std::string Runner::Pressable(std::string_view handler, int32_t* found) const {
  *found = -1;
  std::string why;
  for (int32_t id : engine_->ElementsWithHandler(handler)) {
    std::string reason = WhyNotPressable(id);
    if (reason.empty()) {
      *found = id;
      return "";
    }
    why += (why.empty() ? "" : "; ") + reason;
  }
  return why.empty() ? "no element wired to it in " + engine_->SceneName() : why;
}

int Runner::Expect(const std::vector<std::string>& w) {
  const std::string& what = w.size() > 1 ? w[1] : "";
  if ((what == "shown" || what == "hidden") && w.size() == 3) {
    std::string group;
    int index = 0;
    if (!ParseElementName(w[2], &group, &index)) return Usage("GROUP[I] after expect " + what);
    int32_t id = engine_->ElementAt(group, index);
    if (id < 0) return Fail(w[2] + " " + what, "no such element in " + engine_->SceneName());
    bool shown = engine_->tree().EffectivelyShown(id);
    if (shown == (what == "shown")) return 0;
    return Fail(w[2] + " " + what, shown ? "shown" : "hidden");
  }
  if (what == "untappable" && w.size() == 3) {
    int32_t id = -1;
    Pressable(w[2], &id);
    if (id < 0) return 0;
    return Fail(w[2] + " untappable", Name(id) + " can be pressed");
  }
  if (what == "played" && w.size() == 3) {
    for (const auto& c : played_)
      if (c == w[2]) return 0;
    return Fail(w[2] + " played", played_.empty() ? "nothing played" : "only " + PlayedList());
  }
  if (what == "silent" && w.size() == 2) {
    if (played_.empty()) return 0;
    return Fail("silence", PlayedList() + " played");
  }
  if (what == "scene" && w.size() == 3) {
    if (engine_->SceneName() == w[2]) return 0;
    return Fail("scene " + w[2], "scene " + (engine_->HasScene() ? engine_->SceneName() : std::string("(none)")));
  }
  if (w.size() == 3) {  // expect FIELD VALUE
    auto kind = hooks_.fieldKind ? hooks_.fieldKind(w[1]) : std::nullopt;
    if (!kind) return Fail("a field of the game state record", Q(w[1]));
    int32_t actual = 0;
    if (!hooks_.getField(*engine_, w[1], &actual))
      return Fail(w[1] + " " + w[2], "no game state record in " + engine_->SceneName());
    int32_t want = 0;
    if (int rc = FieldValue(*kind, w[1], w[2], &want)) return rc;
    if (*kind == RunnerHooks::FieldKind::Bool) {
      if ((actual != 0) == (want != 0)) return 0;
      return Fail(w[1] + " " + w[2], actual ? "true" : "false");
    }
    if (actual == want) return 0;
    return Fail(w[1] + " " + w[2], std::to_string(actual));
  }
  return Usage("expect FIELD VALUE, shown/hidden GROUP[I], untappable HANDLER, played CLIP, silent or scene NAME");
}

int Runner::Command(const std::vector<std::string>& w) {
  const std::string& cmd = w[0];
  if (cmd == "expect") return Expect(w);

  if (cmd == "press" && w.size() == 2) {
    int32_t id = -1;
    std::string why = Pressable(w[1], &id);
    if (id < 0) return Fail(w[1] + " pressable", why);
    WorldRect r = engine_->tree().WorldRectOf(id);
    engine_->TapNow(r.cx, r.cy);
  } else if (cmd == "tap" && w.size() == 2) {
    std::string group;
    int index = 0;
    if (!ParseElementName(w[1], &group, &index)) return Usage("tap GROUP[I]");
    int32_t id = engine_->ElementAt(group, index);
    if (id < 0) return Fail(w[1] + " to tap", "no such element in " + engine_->SceneName());
    WorldRect r = engine_->tree().WorldRectOf(id);
    int32_t hit = engine_->HitTest(r.cx, r.cy);
    if (hit < 0) return Fail("a tap on " + w[1] + " to reach an element that takes taps", "nothing");
    if (engine_->tree().at(hit).handler.empty())
      return Fail("a tap on " + w[1] + " to reach an element that takes taps", Name(hit) + ", which blocks taps");
    engine_->TapNow(r.cx, r.cy);
  } else if (cmd == "wait" && w.size() == 2) {
    double seconds = 0;
    try {
      size_t used = 0;
      seconds = std::stod(w[1], &used);
      if (used != w[1].size()) seconds = -1;
    } catch (...) {
      seconds = -1;
    }
    if (!(seconds >= 0 && seconds <= 24 * 3600)) return Fail("seconds to wait (0 or more)", Q(w[1]));
    long frames = std::lround(seconds * Engine::kFramesPerSecond);
    std::vector<std::string> clips;
    for (long f = 0; f < frames; ++f) {
      engine_->Frame();
      for (auto& c : engine_->TakePlayedClips()) clips.push_back(std::move(c));
      std::string error = engine_->TakeSwitchError();
      if (!error.empty()) return Fail("the scene switch to succeed", error);
      if (!engine_->HasScene()) return Fail("a running scene", "none");
    }
    played_ = std::move(clips);
    return 0;
  } else if (cmd == "call" && w.size() == 2) {
    if (!engine_->RunStep(w[1])) return Fail("a step named " + w[1], "none in " + engine_->SceneName());
  } else if (cmd == "set" && w.size() == 3) {
    auto kind = hooks_.fieldKind ? hooks_.fieldKind(w[1]) : std::nullopt;
    if (!kind) return Fail("a field of the game state record", Q(w[1]));
    int32_t value = 0;
    if (int rc = FieldValue(*kind, w[1], w[2], &value)) return rc;
    if (!hooks_.setField(*engine_, w[1], value))
      return Fail("a game state record to set " + w[1], "none in " + engine_->SceneName());
  } else if (cmd == "reload" && w.size() == 1) {
    std::string error;
    if (!engine_->LoadScene(kGameSceneName, &error)) return Fail(std::string(kGameSceneName) + " to load", error);
  } else if (cmd == "ads" && w.size() == 2) {
    auto behaviour = ParseAdsBehaviour(w[1]);
    if (!behaviour) return Usage("ads load, ads fail or ads none");
    engine_->AdService().SetBehaviour(*behaviour);
    return 0;  // changes how later answers come, acts on nothing now
  } else if (cmd == "screenshot" && w.size() == 2) {
    if (!hooks_.screenshot) return Fail("a screenshot", "screenshots are not available in this build");
    std::string error;
    if (!hooks_.screenshot(*engine_, w[1], &error)) return Fail("a screenshot in " + w[1], error);
    return 0;  // not an acting command
  } else {
    return Usage("a command: press, tap, wait, call, set, expect, reload, ads or screenshot");
  }
  if (auto error = Acted()) return Fail("the scene switch to succeed", *error);
  return 0;
}

int Runner::Run() {
  std::ifstream in(options_.script);
  if (!in) {
    std::fprintf(stdout, "%s: the script cannot be read\n", options_.script.c_str());
    return 1;
  }
  EngineConfig config;
  config.assetDir = options_.assetDir.empty() ? std::string(NR_ASSET_DIR) : options_.assetDir;
  config.saveDir = options_.saveDir.empty() ? sdl::PlayerDataFolder() : options_.saveDir;
  config.saveFileName = std::string(NR_SAVE_FILE_NAME);
  config.language = options_.language.empty() ? std::string("English") : options_.language;
  config.controllers = hooks_.controllers;
  config.knowsField = hooks_.knowsField;
  static SilentAudio audio;
  static RunnerServices services;
  config.audio = &audio;
  config.services = &services;
  engine_ = std::make_unique<Engine>(std::move(config));

  const std::string scene = options_.scene.empty() ? kDefaultStartScene : options_.scene;
  std::string error;
  if (!engine_->LoadScene(scene, &error)) {
    std::fprintf(stdout, "%s: the scene %s cannot be loaded:\n%s", options_.script.c_str(), scene.c_str(),
                 error.c_str());
    return 1;
  }
  if (auto e = Acted()) {
    std::fprintf(stdout, "%s: %s", options_.script.c_str(), e->c_str());
    return 1;
  }
  int commands = 0;
  for (std::string text; std::getline(in, text);) {
    ++line_;
    auto words = Words(text);
    if (words.empty()) continue;
    if (int rc = Command(words)) return rc;
    ++commands;
  }
  std::fprintf(stdout, "%s: %d command%s passed\n", options_.script.c_str(), commands, commands == 1 ? "" : "s");
  return 0;
}

}  // namespace

int RunScript(const AppOptions& options, const RunnerHooks& hooks) {
  Runner runner(options, hooks);
  return runner.Run();
}

}  // namespace nr
