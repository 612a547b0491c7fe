/*
 * Plays a script of commands against a headless engine and stops at the first one that fails. Run
 * reads the script, Start builds the engine and loads the first scene, and Dispatch looks up each
 * line in a table, checks its word count and calls the handler. Commands that act first empty the
 * lists of clips, log lines and opened pages, and the expectations after them read what the action
 * left there. Handlers return 0 to go on or an exit code, which is passed straight up and ends the
 * run.
 */
#include "app/Runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/RunnerScript.h"
#include "app/SilentAudio.h"
#include "platform/HitTest.h"
#include "platform/Names.h"

namespace nr {

namespace {

// Pages are never opened from a script, only noted for `expect opened`; log
// lines go to stderr and are kept for `expect log`. Both lists are emptied at
// every acting command.
class RunnerServices final : public SystemServices {
 public:
  // Answers true, so the game carries on as if the page had opened. The note also goes through
  // Log, so it counts as a log line for `expect log`.
  bool OpenUrl(std::string_view address) override {
    opened.emplace_back(address);
    Log("(headless) not opening " + std::string(address));
    return true;
  }
  std::vector<std::string> PreferredLocales() override { return {}; }
  void Log(std::string_view line) override {
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "log: %.*s\n", static_cast<int>(line.size()), line.data());
    log.emplace_back(line);
  }
  void Clear() {
    opened.clear();
    log.clear();
  }

  std::vector<std::string> opened, log;
};

std::string Q(std::string_view s) {
  std::string out(1, '"');
  out.append(s);
  out.push_back('"');
  return out;
}

std::string Joined(const std::vector<std::string>& items) {
  std::string list;
  for (const auto& c : items) list += (list.empty() ? "" : " ") + c;
  return list;
}

// Declared ahead because the table rows hold pointers to its member functions, while the tables
// themselves can only be filled once the class is complete.
class Runner;
using Handler = int (Runner::*)(const ScriptLine&);
constexpr int kRest = -1;  // the last argument is the rest of the line

// One command of the script language, as tests/walkthroughs/README.md lists it.
struct CommandRow {
  const char* name;
  const char* usage;
  int minArgs, maxArgs;  // words after the name (maxArgs kRest: free text at the end)
  bool acts;             // empties what `expect played`, `log` and `opened` see
  Handler run;
};

// One run of one script. The options and hooks are held by reference and must outlive it.
class Runner {
 public:
  Runner(const AppOptions& o, const RunnerHooks& hooks) : options_(o), hooks_(hooks) {}

  int Run();

  // Commands.
  int Press(const ScriptLine& l);
  int Tap(const ScriptLine& l);
  int Wait(const ScriptLine& l);
  int Call(const ScriptLine& l);
  int Set(const ScriptLine& l);
  int Reload(const ScriptLine& l);
  int Ads(const ScriptLine& l);
  int Screenshot(const ScriptLine& l);
  int Expect(const ScriptLine& l);
  // Expectations (the words after `expect`).
  int ExpectShown(const ScriptLine& l);
  int ExpectUntappable(const ScriptLine& l);
  int ExpectPlayed(const ScriptLine& l);
  int ExpectSilent(const ScriptLine& l);
  int ExpectScene(const ScriptLine& l);
  int ExpectText(const ScriptLine& l);
  int ExpectMixer(const ScriptLine& l);
  int ExpectAt(const ScriptLine& l);
  int ExpectLog(const ScriptLine& l);
  int ExpectOpened(const ScriptLine& l);
  int ExpectField(const ScriptLine& l);

 private:
  bool Start();
  // Runs a row of a table, after checking its argument count; word `first`
  // is the row's name.
  int Dispatch(const CommandRow* rows, size_t count, const ScriptLine& l, size_t first, const char* what);
  // One failing command: prints and returns the exit code.
  int Fail(const std::string& expected, const std::string& found) {
    // The verdict goes to stdout as script:line, apart from the log lines on stderr, and is
    // flushed so that it is out before the process ends.
    std::fprintf(stdout, "%s:%d: expected %s, found %s\n", options_.script.c_str(), line_, expected.c_str(),
                 found.c_str());
    std::fflush(stdout);
    return 1;
  }
  int Usage(const std::string& command) {
    return Fail(command, "a malformed command (see tests/walkthroughs/README.md)");
  }
  std::string Name(int32_t id) const { return Q(engine_->tree().at(id).name); }
  // GROUP[I] (or, where a command says so, an element's NAME) of the running
  // scene, or the exit code of the failure.
  int Element(const std::string& word, const std::string& what, int32_t* id, bool byName = false);
  std::string WhyNotPressable(int32_t id) const;
  std::string Pressable(std::string_view handler, int32_t* found) const;
  int TapAt(int32_t id);
  int FieldValue(RunnerHooks::FieldKind kind, const std::string& field, const std::string& text, int32_t* value);
  // Without the hook no field is known, so `set` fails and `expect` finds no field.
  std::optional<RunnerHooks::FieldKind> FieldKind(const std::string& field) const {
    return hooks_.fieldKind ? hooks_.fieldKind(field) : std::nullopt;
  }
  // Before an acting command: what it will do is seen afresh.
  void BeginActing() {
    // Taken and thrown away: clips left from before must not count for this command.
    engine_->TakePlayedClips();
    services_.Clear();
  }
  // After one: what it played, and a scene switch that failed.
  int EndActing() {
    // The result is kept in played_, so several expectations in a row can ask about the same
    // action. `ads`, `screenshot` and `expect` leave it alone.
    played_ = engine_->TakePlayedClips();
    std::string error = engine_->TakeSwitchError();
    if (!error.empty()) return Fail("the scene switch to succeed", error);
    return 0;
  }

  const AppOptions& options_;
  const RunnerHooks& hooks_;
  SilentAudio audio_;
  RunnerServices services_;
  // Declared after the audio and services it points to, so it is destroyed before them.
  std::unique_ptr<Engine> engine_;
  std::vector<std::string> played_;
  // Counts from 1 once Run begins, blank lines included.
  int line_ = 0;
};

// A new command needs a row here and a handler. The `acts` flag must be true for whatever moves
// the game on, or later expectations would see what an earlier command left behind.
constexpr CommandRow kCommands[] = {
    {"press", "press HANDLER", 1, 1, true, &Runner::Press},
    {"tap", "tap GROUP[I]", 1, 1, true, &Runner::Tap},
    {"wait", "wait SECONDS", 1, 1, true, &Runner::Wait},
    {"call", "call STEP", 1, 1, true, &Runner::Call},
    {"set", "set FIELD VALUE", 2, 2, true, &Runner::Set},
    {"reload", "reload", 0, 0, true, &Runner::Reload},
    {"ads", "ads load|fail|none", 1, 1, false, &Runner::Ads},
    {"screenshot", "screenshot FILE", 1, 1, false, &Runner::Screenshot},
    {"expect", "expect WHAT ...", 1, kRest, false, &Runner::Expect},
};

// Here the name is the second word of the line, and the counts are of the words after it. `shown`
// and `hidden` share a handler that looks at which word was used.
constexpr CommandRow kExpectations[] = {
    {"shown", "expect shown GROUP[I]|NAME", 1, 1, false, &Runner::ExpectShown},
    {"hidden", "expect hidden GROUP[I]|NAME", 1, 1, false, &Runner::ExpectShown},
    {"untappable", "expect untappable HANDLER", 1, 1, false, &Runner::ExpectUntappable},
    {"played", "expect played CLIP [N]", 1, 2, false, &Runner::ExpectPlayed},
    {"silent", "expect silent", 0, 0, false, &Runner::ExpectSilent},
    {"scene", "expect scene NAME", 1, 1, false, &Runner::ExpectScene},
    {"text", "expect text GROUP[I]|NAME TEXT", 2, kRest, false, &Runner::ExpectText},
    {"mixer", "expect mixer NAME DB", 2, 2, false, &Runner::ExpectMixer},
    {"at", "expect at GROUP[I]|NAME X Y", 3, 3, false, &Runner::ExpectAt},
    {"log", "expect log TEXT", 1, kRest, false, &Runner::ExpectLog},
    {"opened", "expect opened URL", 1, 1, false, &Runner::ExpectOpened},
};

// Lists the names for a message: rows press, tap and wait would give "press, tap or wait".
template <size_t N>
std::string Names(const CommandRow (&rows)[N]) {
  std::string names;
  for (size_t i = 0; i < N; ++i) names += std::string(i ? (i + 1 == N ? " or " : ", ") : "") + rows[i].name;
  return names;
}

int Runner::Dispatch(const CommandRow* rows, size_t count, const ScriptLine& l, size_t first, const char* what) {
  const CommandRow* end = rows + count;
  const CommandRow* row = std::find_if(rows, end, [&](const CommandRow& r) { return l.words[first] == r.name; });
  if (row == end) return Usage(what);
  // For `expect played CLIP 2` there are 4 words and first is 1, which leaves 2 arguments. The
  // handlers index l.words without further checks and rely on this count.
  const int args = static_cast<int>(l.words.size() - first - 1);
  if (args < row->minArgs || (row->maxArgs != kRest && args > row->maxArgs)) return Usage(row->usage);
  if (!row->acts) return (this->*row->run)(l);
  BeginActing();
  // A failing handler ends the run with its own message, and a failed scene switch is then not
  // asked about.
  if (int rc = (this->*row->run)(l)) return rc;
  return EndActing();
}

// --- Commands ---------------------------------------------------------------

int Runner::Element(const std::string& word, const std::string& what, int32_t* id, bool byName) {
  std::string group;
  int index = 0;
  // With byName a plain identifier is looked up as an element's name; anything else must read as
  // GROUP[I].
  if (byName && IsIdentifier(word)) {
    *id = engine_->ElementNamed(word);
  } else {
    if (!ParseGroupEntry(word, &group, &index))
      return Usage(std::string(byName ? "GROUP[I] or NAME " : "GROUP[I] ") + what);
    *id = engine_->ElementAt(group, index);
  }
  // The lookups give a negative id when nothing matches, so callers that get 0 back hold an id
  // they can use.
  if (*id < 0) return Fail(word + " " + what, "no such element in " + engine_->SceneName());
  return 0;
}

// Goes through the reasons from the plainest to the subtlest: hidden, off screen, covered. An
// empty answer means that a tap at the centre reaches this very element.
std::string Runner::WhyNotPressable(int32_t id) const {
  const ElementTree& t = engine_->tree();
  // Climbs from the element towards the root, because a hidden parent hides it too; the message
  // names the one that is switched off.
  for (int32_t a = id; a > ElementTree::kRoot; a = t.at(a).parent)
    if (!t.at(a).shown) return Name(id) + (a == id ? " is hidden" : " is hidden with " + Name(a));
  WorldRect r = t.WorldRectOf(id);
  // The canvas is centred on 0, so at a width of 640 a centre from -320 to 320 is on screen.
  if (std::fabs(r.cx) > engine_->canvasW() / 2 || std::fabs(r.cy) > engine_->canvasH() / 2) {
    char at[64];
    std::snprintf(at, sizeof at, "(%.0f, %.0f)", r.cx, r.cy);
    return Name(id) + " is off screen at " + at;
  }
  TapReach reach = ReachAt(t, r.cx, r.cy);
  if (reach.element == id) return "";
  // Another element that takes the tap is told apart from one that merely stops it, handled next.
  if (reach.element >= 0) return Name(id) + " is covered by " + Name(reach.element);
  if (reach.stoppedBy >= 0) return Name(id) + " is covered by " + Name(reach.stoppedBy) + ", drawn opaque over it";
  return Name(id) + " is not reached by a tap at its centre";
}

std::string Runner::Pressable(std::string_view handler, int32_t* found) const {
  *found = -1;
  std::string why;
  // Several elements may share a handler, and the first that can be pressed is used. Otherwise the
  // reasons of all of them are joined, so the message accounts for each.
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

// A finger at the element's centre, placed as drawing and hit-testing place it.
int Runner::TapAt(int32_t id) {
  WorldRect r = engine_->tree().WorldRectOf(id);
  engine_->TapNow(r.cx, r.cy);
  return 0;
}

// Presses by handler and insists that the element itself gets the tap, unlike `tap`, which is
// content if some element with a handler does.
int Runner::Press(const ScriptLine& l) {
  int32_t id = -1;
  std::string why = Pressable(l.words[1], &id);
  if (id < 0) return Fail(l.words[1] + " pressable", why);
  return TapAt(id);
}

int Runner::Tap(const ScriptLine& l) {
  int32_t id = -1;
  if (int rc = Element(l.words[1], "to tap", &id)) return rc;
  WorldRect r = engine_->tree().WorldRectOf(id);
  // Looked up before tapping, so that a tap with no effect fails here instead of passing
  // unnoticed. The element hit may be another than the one named, such as a button lying over it.
  int32_t hit = engine_->HitTest(r.cx, r.cy);
  const std::string expected = "a tap on " + l.words[1] + " to reach an element that takes taps";
  if (hit < 0) return Fail(expected, "nothing");
  if (engine_->tree().at(hit).handler.empty()) return Fail(expected, Name(hit) + ", which blocks taps");
  return TapAt(id);
}

int Runner::Wait(const ScriptLine& l) {
  double seconds = -1;
  // The upper bound of a day keeps a mistyped number from running almost without end.
  if (!ParseNumber(l.words[1], &seconds) || seconds < 0 || seconds > 24 * 3600)
    return Fail("seconds to wait (0 or more)", Q(l.words[1]));
  // Rounded to the nearest frame: at a rate of 60, 0.5 s is 30 frames, and a wait under half a
  // frame runs none.
  const long frames = std::lround(seconds * Engine::kFramesPerSecond);
  for (long f = 0; f < frames; ++f) {
    engine_->Frame();
    if (hooks_.afterFrame) hooks_.afterFrame(*engine_);
    // Asked after each frame, so a failed switch ends the wait at once instead of running the
    // remaining frames.
    std::string error = engine_->TakeSwitchError();
    if (!error.empty()) return Fail("the scene switch to succeed", error);
    if (!engine_->HasScene()) return Fail("a running scene", "none");
  }
  return 0;
}

int Runner::Call(const ScriptLine& l) {
  // RunStep gives false when the running scene has no such step; a script must not pass on a
  // misspelt name.
  if (!engine_->RunStep(l.words[1])) return Fail("a step named " + l.words[1], "none in " + engine_->SceneName());
  return 0;
}

// The VALUE of `set` and `expect FIELD VALUE`: true or false for a flag, an
// integer otherwise. Returns 0, or the exit code of the failure.
int Runner::FieldValue(RunnerHooks::FieldKind kind, const std::string& field, const std::string& text, int32_t* value) {
  // Flags accept only the two words, so 1 or 0 for a flag is a failure rather than a guess.
  if (kind == RunnerHooks::FieldKind::Bool) {
    if (text != "true" && text != "false") return Fail("true or false for " + field, Q(text));
    *value = text == "true";
  } else if (!ParseInt32(text, value)) {
    return Fail("an integer for " + field, Q(text));
  }
  return 0;
}

int Runner::Set(const ScriptLine& l) {
  const std::string& field = l.words[1];
  auto kind = FieldKind(field);
  if (!kind) return Fail("a field of the game state record", Q(field));
  int32_t value = 0;
  if (int rc = FieldValue(*kind, field, l.words[2], &value)) return rc;
  // The field's name was checked above, so with the game's hooks a refusal means that the running
  // scene has no record.
  if (!hooks_.setField(*engine_, field, value))
    return Fail("a game state record to set " + field, "none in " + engine_->SceneName());
  return 0;
}

int Runner::Reload(const ScriptLine&) {
  std::string error;
  // Loads the game scene whichever scene is running, in the same engine, so ad behaviour and
  // storage carry over.
  if (!engine_->LoadScene(hooks_.gameScene, &error)) return Fail(hooks_.gameScene + " to load", error);
  return 0;
}

// How the desktop ad provider answers from now on; acts on nothing now.
int Runner::Ads(const ScriptLine& l) {
  auto behaviour = ParseAdsBehaviour(l.words[1]);
  if (!behaviour) return Usage("ads load, ads fail or ads none");
  engine_->AdService().SetBehaviour(*behaviour);
  return 0;
}

int Runner::Screenshot(const ScriptLine& l) {
  // The hook is optional; a front-end without one fails the command rather than skipping it.
  if (!hooks_.screenshot) return Fail("a screenshot", "screenshots are not available in this build");
  std::string error;
  if (!hooks_.screenshot(*engine_, l.words[1], &error)) return Fail("a screenshot in " + l.words[1], error);
  return 0;
}

// --- Expectations -----------------------------------------------------------

int Runner::Expect(const ScriptLine& l) {
  // Tried before the table, so with three words a field wins over an expectation of the same name:
  // `expect RoomNo 3` goes straight to ExpectField.
  if (l.words.size() == 3 && FieldKind(l.words[1])) return ExpectField(l);
  if (std::none_of(std::begin(kExpectations), std::end(kExpectations),
                   [&](const CommandRow& r) { return l.words[1] == r.name; }) &&
      l.words.size() == 3)
    return ExpectField(l);  // fails naming the unknown field
  // The search starts at word 1, since word 0 is `expect` itself.
  return Dispatch(kExpectations, std::size(kExpectations), l, 1,
                  ("expect FIELD VALUE, or expect " + Names(kExpectations)).c_str());
}

int Runner::ExpectShown(const ScriptLine& l) {
  const std::string& what = l.words[1];
  int32_t id = -1;
  if (int rc = Element(l.words[2], what, &id, true)) return rc;
  bool shown = engine_->tree().EffectivelyShown(id);
  // Two yes-or-no answers compared: for `hidden` on a hidden element both sides are false, which
  // is a pass.
  if (shown == (what == "shown")) return 0;
  return Fail(l.words[2] + " " + what, shown ? "shown" : "hidden");
}

int Runner::ExpectUntappable(const ScriptLine& l) {
  int32_t id = -1;
  // Only the id matters here and the reason is dropped. A handler that no element is wired to
  // leaves it at -1 and so counts as untappable too.
  Pressable(l.words[2], &id);
  if (id < 0) return 0;
  return Fail(l.words[2] + " untappable", Name(id) + " can be pressed");
}

int Runner::ExpectPlayed(const ScriptLine& l) {
  const std::string& clip = l.words[2];
  // Compares whole clip names, counting repeats since the last acting command.
  const long times = std::count(played_.begin(), played_.end(), clip);
  const std::string found = played_.empty() ? "nothing played" : "only " + Joined(played_);
  // Without a number one play or more will do. With a number the count must match exactly, so 0
  // asks that the clip was not played.
  if (l.words.size() == 3) return times > 0 ? 0 : Fail(clip + " played", found);
  int32_t want = 0;
  if (!ParseInt32(l.words[3], &want) || want < 0) return Fail("a count (0 or more) for " + clip, Q(l.words[3]));
  if (times == want) return 0;
  return Fail(clip + " played " + l.words[3] + " times", std::to_string(times) + " (" + found + ")");
}

int Runner::ExpectSilent(const ScriptLine&) {
  if (played_.empty()) return 0;
  return Fail("silence", Joined(played_) + " played");
}

int Runner::ExpectScene(const ScriptLine& l) {
  if (engine_->SceneName() == l.words[2]) return 0;
  return Fail("scene " + l.words[2], "scene " + (engine_->HasScene() ? engine_->SceneName() : std::string("(none)")));
}

int Runner::ExpectText(const ScriptLine& l) {
  int32_t id = -1;
  if (int rc = Element(l.words[2], "showing a text", &id, true)) return rc;
  // The rest of the line is the text, spaces included, and it has to match in full.
  const std::string want = l.After(2);
  const std::string& shown = engine_->tree().at(id).text;
  if (shown == want) return 0;
  return Fail(l.words[2] + " showing " + Q(want), Q(shown));
}

int Runner::ExpectMixer(const ScriptLine& l) {
  const std::string& name = l.words[2];
  double want = 0;
  if (!ParseNumber(l.words[3], &want)) return Fail("decibels for " + name, Q(l.words[3]));
  auto value = engine_->MixerParameter(name);
  // A parameter that was not set fails with its own message instead of being taken as 0 dB.
  if (!value) return Fail("mixer " + name + " at " + l.words[3] + " dB", "it was never set");
  // A small tolerance, because the value is a floating-point number: 0.01 dB either way passes.
  if (std::fabs(*value - want) <= 0.01) return 0;
  char found[64];
  std::snprintf(found, sizeof found, "%g dB", *value);
  return Fail("mixer " + name + " at " + l.words[3] + " dB", found);
}

// Where drawing and taps place the element's centre now, moved by its clips
// and tweens and its parents'; to the unit.
int Runner::ExpectAt(const ScriptLine& l) {
  int32_t id = -1;
  if (int rc = Element(l.words[2], "to look at", &id, true)) return rc;
  double x = 0, y = 0;
  if (!ParseNumber(l.words[3], &x) || !ParseNumber(l.words[4], &y))
    return Fail("a position X Y for " + l.words[2], Q(l.words[3] + " " + l.words[4]));
  WorldRect r = engine_->tree().WorldRectOf(id);
  // Each axis may be off by one unit, so an X of 100 accepts centres from 99 to 101.
  if (std::fabs(r.cx - x) <= 1 && std::fabs(r.cy - y) <= 1) return 0;
  char found[64];
  std::snprintf(found, sizeof found, "at %g %g", r.cx, r.cy);
  return Fail(l.words[2] + " at " + l.words[3] + " " + l.words[4], found);
}

int Runner::ExpectLog(const ScriptLine& l) {
  const std::string want = l.After(1);
  // Part of a line is enough, and any line since the last acting command may hold it.
  for (const auto& line : services_.log)
    if (line.find(want) != std::string::npos) return 0;
  return Fail("a log line with " + Q(want),
              services_.log.empty()
                  ? "no log line"
                  : std::to_string(services_.log.size()) + " other lines, the last " + Q(services_.log.back()));
}

int Runner::ExpectOpened(const ScriptLine& l) {
  const auto& opened = services_.opened;
  // The whole address must be the same; a part of it does not match.
  if (std::find(opened.begin(), opened.end(), l.words[2]) != opened.end()) return 0;
  return Fail("page " + l.words[2] + " opened", opened.empty() ? "no page opened" : "only " + Joined(opened));
}

int Runner::ExpectField(const ScriptLine& l) {
  const std::string& field = l.words[1];
  auto kind = FieldKind(field);
  // Also reached from Expect with three words whose second is neither a field nor an expectation,
  // and then this message names the word.
  if (!kind) return Fail("a field of the game state record", Q(field));
  int32_t actual = 0;
  if (!hooks_.getField(*engine_, field, &actual))
    return Fail(field + " " + l.words[2], "no game state record in " + engine_->SceneName());
  int32_t want = 0;
  if (int rc = FieldValue(*kind, field, l.words[2], &want)) return rc;
  if (*kind == RunnerHooks::FieldKind::Bool) {
    // Both sides are reduced to true or false, so a flag stored as any number but 0 equals true.
    if ((actual != 0) == (want != 0)) return 0;
    return Fail(field + " " + l.words[2], actual ? "true" : "false");
  }
  if (actual == want) return 0;
  return Fail(field + " " + l.words[2], std::to_string(actual));
}

// --- The script -------------------------------------------------------------

bool Runner::Start() {
  FrontEndParts parts;
  parts.audio = &audio_;
  parts.services = &services_;
  parts.saveDir = options_.saveDir;
  // A folder from the options comes first; without one the hook's folder for the player's data is
  // used, if there is a hook.
  if (parts.saveDir.empty() && hooks_.playerDataFolder) parts.saveDir = hooks_.playerDataFolder();
  parts.language = options_.language;
  // Asks the engine to record its clips, which `expect played` and `expect silent` depend on.
  parts.recordPlayedClips = true;
  parts.saveIsScratch = options_.scratchSave;
  engine_ = std::make_unique<Engine>(hooks_.engineConfig(parts));
  engine_->SetCanvasHeight(options_.canvasHeight);

  const std::string scene = options_.scene.empty() ? hooks_.startScene : options_.scene;
  std::string error;
  if (!engine_->LoadScene(scene, &error)) {
    std::fprintf(stdout, "%s: the scene %s cannot be loaded:\n%s", options_.script.c_str(), scene.c_str(),
                 error.c_str());
    return false;
  }
  // Clips from loading the first scene are kept, so an expectation before the first acting command
  // can ask about them. The log lines of the load stay in the services for the same use.
  played_ = engine_->TakePlayedClips();
  error = engine_->TakeSwitchError();
  if (!error.empty()) {
    std::fprintf(stdout, "%s: %s", options_.script.c_str(), error.c_str());
    return false;
  }
  return true;
}

// The whole script, read before anything runs: a script that cannot be read
// to its end, or holds no command, is refused (exit code 2) instead of
// passing without having played anything.
bool ReadScript(const std::string& path, std::vector<std::string>* lines, std::string* why) {
  std::error_code ec;
  // The error_code forms do not throw, so a path that cannot be examined ends in a message too.
  if (!std::filesystem::is_regular_file(path, ec)) {
    *why = std::filesystem::exists(path, ec) ? "is not a file" : "does not exist";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *why = "cannot be opened";
    return false;
  }
  for (std::string line; std::getline(in, line);) lines->push_back(std::move(line));
  // Reading should stop only at the end of the file. A last line without a newline is still taken,
  // while a read error in the middle must not pass for a shorter script.
  if (in.bad() || !in.eof()) {
    *why = "cannot be read to its end";
    return false;
  }
  // Uses the same reader as Run, so both agree on which lines hold a command.
  const bool anyCommand = std::any_of(lines->begin(), lines->end(),
                                      [](const std::string& l) { return !ScriptLine::Read(l).words.empty(); });
  if (!anyCommand) {
    *why = "holds no command";
    return false;
  }
  return true;
}

int Runner::Run() {
  std::vector<std::string> lines;
  std::string why;
  if (!ReadScript(options_.script, &lines, &why)) {
    std::fprintf(stdout, "%s: the script %s\n", options_.script.c_str(), why.c_str());
    return 2;
  }
  if (!Start()) return 1;
  int commands = 0;
  for (const std::string& text : lines) {
    // Raised before the empty lines are skipped, so the number printed by Fail is the line in the
    // file.
    ++line_;
    ScriptLine l = ScriptLine::Read(text);
    if (l.words.empty()) continue;
    // The first code other than 0 ends the script; the commands after it would start from a state
    // the script did not intend.
    if (int rc = Dispatch(kCommands, std::size(kCommands), l, 0, ("a command: " + Names(kCommands)).c_str())) return rc;
    ++commands;
  }
  std::fprintf(stdout, "%s: %d command%s passed\n", options_.script.c_str(), commands, commands == 1 ? "" : "s");
  return 0;
}

}  // namespace

// Returns 0 if every command passed, 1 if the start or a command failed, and 2 if the script was
// refused before the engine was built.
int RunScript(const AppOptions& options, const RunnerHooks& hooks) {
  Runner runner(options, hooks);
  return runner.Run();
}

}  // namespace nr
