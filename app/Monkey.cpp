/*
 * Plays the game at random with a seeded generator and, when a check fails, cuts the actions down
 * to a short list that still fails. RunMonkey draws actions from Play::Next, carries them out
 * through Play::Do and records them, so that Replay can repeat them on a fresh copy of the
 * starting save folder and Shrink can drop what is not needed. A fault travels as a string
 * throughout, and an empty one means all is well. With failing saves asked for, Play and its
 * storage share a ledger of what was written, which the file on disk and the resumed record are
 * held against.
 */
#include "app/Monkey.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/FlakySaves.h"
#include "app/SilentAudio.h"
#include "core/GameRecord.h"
#include "core/RecordChecks.h"
#include "platform/HitTest.h"
#include "platform/SaveFile.h"
#include "platform/TapCoverage.h"

namespace nr {

namespace {

namespace fs = std::filesystem;

// Check compares with a plain "more than", so 4096 waiting steps still pass and 4097 are a fault.
constexpr size_t kMaxPendingSteps = 4096;  // far above what any sequence schedules
constexpr int kFullSweepEvery = 250;       // actions between checks of every element's cover
// Shrink stops at whichever limit comes first. The seconds are looked at only between passes over
// the sequence, so a pass under way may run past them.
constexpr int kShrinkReplays = 3000;
constexpr double kShrinkSeconds = 300;

// Pages are not opened; log lines are counted and the last one kept.
class QuietServices final : public SystemServices {
 public:
  bool OpenUrl(std::string_view) override { return true; }
  std::vector<std::string> PreferredLocales() override { return {}; }
  void Log(std::string_view line) override {
    ++lines;
    // A string_view does not own its characters, so the text is copied to outlast the call.
    last.assign(line);
  }
  long lines = 0;
  std::string last;
};

// A tap is stored as the point it was drawn at, not as the element it was aimed at, so a replay
// taps the same place even when dropped actions have left something else there.
struct Action {
  enum class Kind { Tap, Wait, Save, Reload } kind = Kind::Tap;
  float x = 0, y = 0;  // Tap
  int frames = 0;      // Wait
  std::string note;    // what the tap was aimed at, for the report
};

// Words the action for the report. A wait is given in seconds, which the script runner rounds back
// to frames: at a rate of 60, 20 frames print as 0.333, and 0.333 * 60 = 19.98 gives 20 again.
std::string Show(const Action& a) {
  char line[256];
  switch (a.kind) {
    case Action::Kind::Tap: std::snprintf(line, sizeof line, "tap at (%.1f, %.1f)%s", a.x, a.y, a.note.c_str()); break;
    case Action::Kind::Wait:
      std::snprintf(line, sizeof line, "wait %.3f", a.frames / double(Engine::kFramesPerSecond));
      break;
    case Action::Kind::Save: std::snprintf(line, sizeof line, "call ExitSave01"); break;
    case Action::Kind::Reload: std::snprintf(line, sizeof line, "reload"); break;
  }
  return line;
}

// One play: an engine on a save folder, acting and checking.
class Play {
 public:
  // The hooks are kept by reference and must outlive the play. With failingSaves 0 the ledger
  // stays unused, and SaveKept and Resumed pass at once.
  Play(const RunnerHooks& hooks, std::string saveDir, int failingSaves = 0, uint64_t seed = 1)
      : hooks_(hooks), saveDir_(std::move(saveDir)), failingSaves_(failingSaves), seed_(seed) {}

  // Empty when the game scene started; else why not.
  std::string Start() {
    FrontEndParts parts;
    parts.audio = &audio_;
    parts.services = &services_;
    parts.saveDir = saveDir_;
    EngineConfig config = hooks_.engineConfig(parts);
    // The ledger starts from the save already in the folder, read before the engine runs. Without
    // that, a game resumed from an existing save would be reported for a file nobody was seen to
    // write.
    if (failingSaves_ > 0) {
      const fs::path save = fs::path(saveDir_) / config.saveFileName;
      ledger_ = SaveLedger{};
      if (std::ifstream in(save, std::ios::binary); in) {
        ledger_.any = true;
        ledger_.lastGood.assign(std::istreambuf_iterator<char>(in), {});
      }
      // The function holds a pointer to this Play and hands its ledger to the storage, so the Play
      // must stay where it is while the engine lives.
      config.saveStorage = [this, name = config.saveFileName](const std::string& dir) {
        return std::make_unique<FlakyStorage>(dir, name, failingSaves_, seed_, ledger_);
      };
      saveName_ = config.saveFileName;
    }
    engine_.reset();  // the old game lets go of the save folder first
    engine_ = std::make_unique<Engine>(std::move(config));
    std::string error;
    if (!engine_->LoadScene(hooks_.gameScene, &error)) return "the game scene cannot be loaded: " + error;
    // The resumed values are compared before any action or frame can change them.
    if (std::string fault = Resumed(); !fault.empty()) return fault;
    return Check();
  }

  // Carries out the action; the fault it led to, or empty.
  std::string Do(const Action& a) {
    switch (a.kind) {
      case Action::Kind::Tap: {
        // Asked before the tap, because the tap may change the tree or switch the scene.
        const int32_t reached = engine_->HitTest(a.x, a.y);
        // The element the finger reached must be what the player sees there.
        if (reached > 0) {
          // A cover is a fault in itself: the tap is then neither sent nor counted, and the action
          // ends here.
          if (int32_t cover = CoverOver(engine_->tree(), reached, a.x, a.y); cover >= 0)
            return Describe(engine_->tree(), {reached, cover, a.x, a.y});
        }
        // The name is copied now, while the id still belongs to the tree it was found in. State
        // reports it after the action.
        reached_ = reached > 0 ? engine_->tree().at(reached).name : "";
        engine_->TapNow(a.x, a.y);
        // RunMonkey's loop runs until this count is reached; waits, saves and reloads do not add
        // to it.
        ++taps;
        return Check();
      }
      case Action::Kind::Wait:
        // Checked after each frame rather than at the end, so a fault that a later frame would
        // undo is still caught, and the frame count stops where it showed.
        for (int f = 0; f < a.frames; ++f) {
          engine_->Frame();
          ++frames;
          if (std::string fault = Check(); !fault.empty()) return fault;
        }
        return {};
      case Action::Kind::Save:
        if (!engine_->RunStep("ExitSave01")) return {};  // not in the game scene
        if (std::string fault = SaveKept(); !fault.empty()) return fault;
        return Check();
      // Loads the scene again in the same engine. The disk is checked first, since Resumed
      // compares the record with the ledger and means little if the file has already gone astray.
      case Action::Kind::Reload: {
        std::string error;
        if (!engine_->LoadScene(hooks_.gameScene, &error)) return "the game scene cannot be reloaded: " + error;
        ++reloads;
        if (std::string fault = SaveKept(); !fault.empty()) return fault;
        if (std::string fault = Resumed(); !fault.empty()) return fault;
        return Check();
      }
    }
    return {};
  }

  // Every element's cover, which is too dear to check after each action.
  std::string Sweep() {
    // Returns only the first covered element in full and the number of the others, which keeps the
    // report to one line.
    if (std::string fault = SaveKept(); !fault.empty()) return fault;
    auto covered = CoveredTaps(engine_->tree());
    if (covered.empty()) return {};
    return Describe(engine_->tree(), covered.front()) +
           (covered.size() > 1 ? " (and " + std::to_string(covered.size() - 1) + " more)" : "");
  }

  // A random action the player could take now.
  Action Next(std::mt19937_64& rng) {
    std::uniform_int_distribution<int> percent(0, 99);
    // One roll shares out the actions: 0 to 54 aims at an element, 55 to 74 taps a random point,
    // 75 to 96 waits, 97 and 98 save, 99 reloads. The draws all come from the caller's generator,
    // so changing their number or order changes what a given seed plays.
    const int roll = percent(rng);
    Action a;
    if (roll < 55) {
      std::vector<int32_t> live;
      const ElementTree& t = engine_->tree();
      const float halfW = engine_->canvasW() / 2, halfH = engine_->canvasH() / 2;
      // Element 0 is left out, just as Do looks only at hits above 0.
      for (int32_t id = 1; id < t.size(); ++id) {
        if (t.at(id).handler.empty() || !t.EffectivelyShown(id)) continue;
        const WorldRect r = t.WorldRectOf(id);  // only what lies on the screen
        // The centre decides: an element whose centre lies outside the canvas is not aimed at,
        // even if part of it can be seen.
        if (std::fabs(r.cx) <= halfW && std::fabs(r.cy) <= halfH) live.push_back(id);
      }
      if (!live.empty()) {
        const int32_t id = live[std::uniform_int_distribution<size_t>(0, live.size() - 1)(rng)];
        WorldRect r = t.WorldRectOf(id);
        // Stays within nine tenths of the half size, clear of the edges: with a centre at 100 and
        // a half width of 50, x falls between 55 and 145.
        std::uniform_real_distribution<float> u(-0.9f, 0.9f);
        a.x = r.cx + u(rng) * r.halfW;
        a.y = r.cy + u(rng) * r.halfH;
        a.note = " aimed at \"" + t.at(id).name + "\" (" + t.at(id).handler + ")";
        return a;
      }
    }
    // Also reached by a roll under 55 when no element could be aimed at, so such a roll still
    // becomes a tap.
    if (roll < 75) {
      // The canvas has its origin in the middle, so a width of 640 gives x from -320 to 320.
      std::uniform_real_distribution<float> x(-engine_->canvasW() / 2, engine_->canvasW() / 2);
      std::uniform_real_distribution<float> y(-engine_->canvasH() / 2, engine_->canvasH() / 2);
      a.x = x(rng);
      a.y = y(rng);
      return a;
    }
    if (roll < 97) {
      a.kind = Action::Kind::Wait;
      // Mostly a moment, sometimes long enough for a sequence or the demo to end.
      a.frames = percent(rng) < 97 ? std::uniform_int_distribution<int>(1, 20)(rng)
                                   : std::uniform_int_distribution<int>(60, 660)(rng);
      return a;
    }
    a.kind = roll < 99 ? Action::Kind::Save : Action::Kind::Reload;
    return a;
  }

  long taps = 0, frames = 0, reloads = 0;
  std::string LastLog() const { return services_.last; }

  // What the last action reached and where the game stands, for the report.
  std::string State() {
    std::string out = reached_.empty() ? "" : "reached \"" + reached_ + "\"; ";
    // Cleared once told, so that a wait or save after a tap does not claim to have reached the
    // same element.
    reached_.clear();
    out += engine_->SceneName();
    if (auto* r = dynamic_cast<GameRecord*>(engine_->FindControllerByType("GameManager"))) {
      out += ", RoomNo " + std::to_string(r->RoomNo) + ", views";
      for (const char* v : SetViewFlags(*r)) out += std::string(" ") + v;
    }
    return out;
  }

 private:
  // With saves failing: the file on disk is the last save whose write went through.
  std::string SaveKept() const {
    // The ledger is kept only when saves are made to fail; otherwise there is nothing to compare
    // with.
    if (failingSaves_ == 0) return {};
    if (ledger_.overwroteUnread) return "a save the game could not read was written over or deleted";
    std::ifstream in(fs::path(saveDir_) / saveName_, std::ios::binary);
    // A missing file is right as long as the ledger knows of no good save.
    if (!in) return ledger_.any ? "the last good save is gone from the disk" : "";
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (!ledger_.any) return "a save is on the disk though none was written";
    return bytes == ledger_.lastGood ? "" : "the save on the disk is not the last one written";
  }
  // With saves failing: a game that read the last good save resumed what it held.
  std::string Resumed() {
    // Nothing can be expected of the record when no good save exists or when the game's last read
    // of it was made to fail.
    if (failingSaves_ == 0 || !ledger_.any || ledger_.lastReadFailed) return {};
    auto* r = dynamic_cast<GameRecord*>(engine_->FindControllerByType("GameManager"));
    std::string why;
    const auto doc = ParseBoundedJson(ledger_.lastGood, kSaveJsonLimits, &why);
    if (!r || !doc || !doc->contains("properties")) return "the last good save cannot be read back";
    for (const auto& [name, value] : (*doc)["properties"].items()) {
      // Only the three scores and the flag_ fields are compared. Other properties are skipped
      // before their value is converted, so they may hold other types or differ after resuming.
      const bool kept =
          name == "CoinScore" || name == "SoulScore" || name == "WorkScore" || name.rfind("flag_", 0) == 0;
      const FieldInfo* f = FindRecordField(name);
      if (!kept || !f) continue;
      // Get gives flags as integers, so a JSON true is compared as 1 and false as 0.
      const int32_t saved = value.is_boolean() ? (value.get<bool>() ? 1 : 0) : value.get<int32_t>();
      if (f->Get(*r) != saved)
        return "resumed with " + name + " = " + std::to_string(f->Get(*r)) + ", the last good save holds " +
               std::to_string(saved);
    }
    return {};
  }

  // The checks made after each tap and each frame. The scene is tested before the record is looked
  // up, and a scene without a GameManager record passes, since only the game scene need have one.
  std::string Check() {
    std::string error = engine_->TakeSwitchError();
    if (!error.empty()) return "a scene switch failed: " + error;
    if (!engine_->HasScene()) return "no scene is running";
    if (engine_->PendingSteps() > kMaxPendingSteps)
      return std::to_string(engine_->PendingSteps()) + " steps are waiting in the scheduler";
    if (auto* r = dynamic_cast<GameRecord*>(engine_->FindControllerByType("GameManager"))) {
      if (std::string fault = RecordFault(*r, true); !fault.empty()) return fault;
    }
    return {};
  }

  const RunnerHooks& hooks_;
  std::string saveDir_;
  int failingSaves_;
  uint64_t seed_;
  SaveLedger ledger_;
  std::string saveName_;
  SilentAudio audio_;
  QuietServices services_;
  // Declared after the audio, the services and the ledger it uses, so it is destroyed before them.
  // Moving it above them would leave a closing engine with dead parts.
  std::unique_ptr<Engine> engine_;
  std::string reached_;
};

// A save folder of the monkey's own, with the files of `from` copied in.
std::string FreshFolder(const std::string& from, int n) {
  // The process id keeps runs side by side apart, and n keeps the folders of one run apart: 0 is
  // the play's own, -1 the copy of the start, -2 the last replay, and 1 upwards the replays of the
  // shrink.
  fs::path dir = fs::temp_directory_path() / ("nr_monkey_" + std::to_string(::getpid()) + "_" + std::to_string(n));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::error_code ec;
  // An empty `from` gives an empty folder, which means a fresh game. Only the files directly in
  // `from` are taken, not its subfolders.
  if (!from.empty() && fs::is_directory(from, ec))
    for (const auto& e : fs::directory_iterator(from, ec))
      if (e.is_regular_file()) fs::copy_file(e.path(), dir / e.path().filename(), ec);
  return dir.string();
}

// Replays a sequence from the same start; the index of the action after
// which a fault showed (-1: none), with the fault.
long Replay(const RunnerHooks& hooks, const AppOptions& o, const std::string& startFolder,
            const std::vector<Action>& actions, int n, std::string* fault, std::vector<std::string>* trace = nullptr) {
  const std::string dir = FreshFolder(startFolder, n);
  long failedAt = -1;
  {
    // The inner block ends the play, and the engine with it, before the folder is removed. Seed
    // and failure rate are those of the first play, so the storage is set up alike.
    Play play(hooks, dir, o.failingSaves, o.monkeySeed);
    *fault = play.Start();
    // A start that fails counts as failing at action 0, although no action was carried out.
    if (!fault->empty()) failedAt = 0;
    for (size_t i = 0; failedAt < 0 && i < actions.size(); ++i) {
      *fault = play.Do(actions[i]);
      if (!fault->empty()) failedAt = static_cast<long>(i);
      // Pushed for the failing action too, so entry i of the trace belongs to action i.
      if (trace) trace->push_back(play.State());
    }
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  return failedAt;
}

// Delta debugging: drop chunks of the sequence while it still fails.
std::vector<Action> Shrink(const RunnerHooks& hooks, const AppOptions& o, const std::string& startFolder,
                           std::vector<Action> actions) {
  const auto began = std::chrono::steady_clock::now();
  int replays = 0;
  size_t parts = 2;
  std::string fault;
  while (actions.size() >= 2 && replays < kShrinkReplays &&
         std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() < kShrinkSeconds) {
    // Rounded up so that the chunks cover the whole sequence: 10 actions in 4 parts give chunks of
    // 3, which are 0-2, 3-5, 6-8 and the single action 9.
    const size_t chunk = (actions.size() + parts - 1) / parts;
    bool smaller = false;
    for (size_t start = 0; start < actions.size() && replays < kShrinkReplays; start += chunk) {
      std::vector<Action> candidate(actions.begin(), actions.begin() + static_cast<long>(start));
      // The end is held to the size because the last chunk may be short: in the example, 9 + 3
      // would point past action 10.
      candidate.insert(candidate.end(), actions.begin() + static_cast<long>(std::min(start + chunk, actions.size())),
                       actions.end());
      // Whatever fault shows counts as failing, even if it differs from the first one; the final
      // report therefore prints the fault of the short sequence.
      long at = Replay(hooks, o, startFolder, candidate, ++replays, &fault);
      if (at >= 0) {
        // Actions after the fault were not played, so they go as well. If 8 were left and the one
        // at index 4 failed, 5 remain.
        candidate.resize(static_cast<size_t>(at) + 1);
        actions = std::move(candidate);
        // One part has gone, so the count drops by one and the chunks keep about the same size. It
        // stays at 2 or more, or a chunk would be the entire sequence.
        parts = std::max<size_t>(parts - 1, 2);
        smaller = true;
        break;
      }
    }
    if (!smaller) {
      // With as many parts as actions the chunks were single actions, and none of them could be
      // spared.
      if (parts >= actions.size()) break;
      // Nothing could be dropped at this size, so the next pass tries chunks half as large.
      parts = std::min(parts * 2, actions.size());
    }
  }
  return actions;
}

}  // namespace

// Returns 0 after a play without a fault and 1 after one with a fault, once the short sequence is
// printed.
int RunMonkey(const AppOptions& o, const RunnerHooks& hooks) {
  std::printf("monkey: seed %llu, %ld taps\n", static_cast<unsigned long long>(o.monkeySeed), o.monkeyTaps);
  // Flushed now, so that the seed is known even if the play brings the process down.
  std::fflush(stdout);
  const bool ownFolder = o.saveDir.empty();
  const std::string dir = ownFolder ? FreshFolder("", 0) : o.saveDir;
  // What the run starts from, for the replays of a shrink.
  const std::string startCopy = FreshFolder(dir, -1);
  // A folder named by the caller is kept, because its save is what the next play resumes from;
  // only folders made here are removed.
  auto cleanUp = [&] {
    std::error_code ec;
    fs::remove_all(startCopy, ec);
    if (ownFolder) fs::remove_all(dir, ec);
  };

  std::mt19937_64 rng(o.monkeySeed);
  std::vector<Action> done;
  Play play(hooks, dir, o.failingSaves, o.monkeySeed);
  std::string fault = play.Start();
  const bool resumed = fs::exists(fs::path(dir) / NR_SAVE_FILE_NAME);
  long actions = 0;
  while (fault.empty() && play.taps < o.monkeyTaps) {
    // Recorded before it is carried out, so the failing action is the last in the list.
    done.push_back(play.Next(rng));
    fault = play.Do(done.back());
    // The counter moves only after an action without a fault, so sweeps come after 250, 500 and so
    // on.
    if (fault.empty() && ++actions % kFullSweepEvery == 0) fault = play.Sweep();
  }
  if (fault.empty()) fault = play.Sweep();
  // A clean play ends with a save, as pausing the app would, so that the next
  // play on this folder resumes from it.
  if (fault.empty()) {
    Action save;
    save.kind = Action::Kind::Save;
    // Recorded like the others, so a fault in this closing save can be replayed too.
    done.push_back(save);
    fault = play.Do(save);
  }
  if (fault.empty()) {
    std::printf("monkey: seed %llu: %ld taps, %ld frames, %ld reloads, %s%s; no fault\n",
                static_cast<unsigned long long>(o.monkeySeed), play.taps, play.frames, play.reloads,
                resumed ? "resumed from a save" : "from a fresh game",
                o.failingSaves ? (", " + std::to_string(o.failingSaves) + " % of saves failing").c_str() : "");
    cleanUp();
    return 0;
  }
  std::printf("monkey: seed %llu: FAULT after %zu actions (%ld taps): %s\n  last log line: %s\n",
              static_cast<unsigned long long>(o.monkeySeed), done.size(), play.taps, fault.c_str(),
              play.LastLog().c_str());
  std::fflush(stdout);
  std::vector<Action> shortest = Shrink(hooks, o, startCopy, done);
  std::string shrunkFault;
  std::vector<std::string> trace;
  if (Replay(hooks, o, startCopy, shortest, -2, &shrunkFault, &trace) < 0) {
    shortest = done;  // the shrink lost the fault (it should not): report the whole run
    shrunkFault = fault;
    trace.clear();
  }
  std::printf("monkey: seed %llu: shortest failing sequence, %zu actions, %s:\n  (fault: %s)\n",
              static_cast<unsigned long long>(o.monkeySeed), shortest.size(),
              resumed ? "from the save the run started with" : "from a fresh game", shrunkFault.c_str());
  for (size_t i = 0; i < shortest.size(); ++i)
    std::printf("  %-60s # %s\n", Show(shortest[i]).c_str(), i < trace.size() ? trace[i].c_str() : "");
  cleanUp();
  return 1;
}

}  // namespace nr
