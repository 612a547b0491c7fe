/*
 * Turns the argument strings into an AppOptions and refuses combinations that cannot run together.
 * ReadCommandLine is the side that touches the console: it drops the program name, calls
 * ParseCommandLine and turns the outcome into printed text and an exit code. ParseCommandLine
 * prints nothing. Its loop looks each flag up in kOptions, fetches the value and checks it on its
 * own; the rules between options are tested only after the loop, so they hold whatever order the
 * options came in. The first problem found ends the parse with one message.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <set>
#include <string_view>

#include "app/GameSetup.h"
#include "platform/AdProvider.h"
#include "platform/SceneLoader.h"

namespace nr {

namespace {

// The whole string must be the number: "12px" stops at the p and fails, as do an empty string, a
// leading space or plus sign, and a value too big for long. A failed call may already have written
// *out (12 for "12px"), so callers must not use it after false.
bool ParseLong(const std::string& s, long* out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && end == s.data() + s.size();
}

bool ParseSeconds(const std::string& s, double* out) {
  try {
    size_t used = 0;
    *out = std::stod(s, &used);
    // stod stops quietly at the first character it cannot use, so "1.5s" gives used = 3 against a
    // size of 4 and is refused. It also accepts "nan" and "inf", which isfinite turns away. The
    // upper bound is one day, 86400 seconds.
    return used == s.size() && std::isfinite(*out) && *out >= 0 && *out <= 24 * 3600;
  } catch (...) {
    // stod throws when there is no number at all or it is out of range; both count as a plain
    // refusal here.
    return false;
  }
}

bool ParseWindow(const std::string& s, int* w, int* h) {
  auto x = s.find('x');
  long a = 0, b = 0;
  // Splits at the first x: "1280x720" gives 1280 and 720. A second x stays in the right half,
  // where ParseLong refuses it.
  if (x == std::string::npos || !ParseLong(s.substr(0, x), &a) || !ParseLong(s.substr(x + 1), &b)) return false;
  // The range is tested on the longs, so the casts below cannot lose anything, and *w and *h are
  // written only when both sides pass.
  if (a < 100 || b < 100 || a > 16384 || b > 16384) return false;
  *w = static_cast<int>(a);
  *h = static_cast<int>(b);
  return true;
}

// Every option, and whether a value follows it.
struct OptionRow {
  std::string_view flag;
  bool takesValue;
};
// A flag added here also needs its branch in ParseCommandLine, or it would be accepted and do
// nothing. The help and version flags are absent because they are answered before the lookup.
constexpr OptionRow kOptions[] = {
    {"--headless", false},
    {"--fullscreen", false},
    {"--tester-tools", false},
    {"--scratch-save", false},
    {"--script", true},
    {"--save-dir", true},
    {"--scene", true},
    {"--lang", true},
    {"--ads", true},
    {"--window", true},
    {"--quit-after-frames", true},
    {"--screenshot", true},
    {"--at", true},
    {"--canvas-height", true},
    {"--assets", true},
    {"--font", true},
    {"--renderer", true},
    {"--monkey", true},
    {"--failing-saves", true},
    {"--seed", true},
    {"--render-sound", true},
    {"--out", true},
};

const OptionRow* FindOption(std::string_view flag) {
  for (const OptionRow& row : kOptions)
    if (row.flag == flag) return &row;
  return nullptr;
}

}  // namespace

std::string Usage() {
  return "usage: ninerooms [options]\n"
         "\n"
         "Plays Nine Rooms in a window.\n"
         "  --window WxH            window size in pixels (default: fits the screen)\n"
         "  --fullscreen            fill the screen\n"
         "  --renderer NAME         auto (software where there is no GPU), software or accelerated\n"
         "  --quit-after-frames N   close after N frames\n"
         "  --screenshot FILE       play without a window up to --at SECONDS and write that frame as a PNG\n"
         "  --at SECONDS            game time of the screenshot (default 0)\n"
         "  --canvas-height N       with --screenshot or --headless: the canvas's height, 1920 (9:16,\n"
         "                          the default) to 2520 (9:21); 2337 is a 390x844 phone\n"
         "\n"
         "Plays a walkthrough script against the engine, with a virtual clock and no window:\n"
         "  --headless --script FILE\n"
         "  --scratch-save          the save folder is a throwaway: saves are not flushed to the disk\n"
         "\n"
         "Plays at random against the engine, checking what the game must always hold:\n"
         "  --headless --monkey TAPS [--seed S] [--failing-saves PERCENT]\n"
         "                          (PERCENT of the save's writes fail, and some of its reads;\n"
         "                          nothing the last good save held may be lost)\n"
         "\n"
         "Renders a score or an effect to a WAV file, for listening (NAME all: every one into the folder):\n"
         "  --render-sound NAME --out FILE.wav\n"
         "\n"
         "Both:\n"
         "  --scene NAME            the scene to start in (default: TitleScene, where the game starts)\n"
         "  --save-dir DIR          folder of the save file (default: the player's data folder)\n"
         "  --lang NAME             play as if the system language were NAME: Japanese, English,\n"
         "                          ChineseTraditional, Chinese, Korean, Russian or Spanish\n"
         "                          (default: the system's; English when headless)\n"
         "  --ads load|fail|none    how the desktop ads answer: they load, fail to load, or there are none\n"
         "                          (default: the build's setting NR_ADS_BEHAVIOUR)\n"
         "  --assets DIR            the assets folder (default: the build's)\n"
         "  --font FILE             the font file (default: WenQuanYi Micro Hei)\n"
         "  --tester-tools          show the tester's top-up button (coins, energy, souls)\n"
         "  --version               the game's version\n"
         "  --help                  this text\n";
}

CommandLine ReadCommandLine(int argc, char** argv, const char* program, int* exitCode) {
  CommandLine cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  *exitCode = -1;
  // An exit code left at -1 tells the caller to go on and run; help and version end with 0, an
  // error with 2 and its message on stderr.
  if (cl.outcome == CommandLine::Outcome::Help) {
    std::fputs(Usage().c_str(), stdout);
    *exitCode = 0;
  } else if (cl.outcome == CommandLine::Outcome::Version) {
    std::printf("Nine Rooms %s\n", NR_VERSION);
    *exitCode = 0;
  } else if (cl.outcome == CommandLine::Outcome::Error) {
    std::fprintf(stderr, "%s: %s\n(%s --help lists the options)\n", program, cl.error.c_str(), program);
    *exitCode = 2;
  }
  return cl;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine r;
  AppOptions& o = r.options;
  // Holds the flags without their values. Besides catching repeats, it lets the checks at the end
  // tell an option given with its default value from one not given.
  std::set<std::string> seen;
  bool atGiven = false;
  // Marks the shared result as an error and returns a copy of it, so a check can refuse and leave
  // in one statement.
  auto fail = [&](std::string message) {
    r.outcome = CommandLine::Outcome::Error;
    r.error = std::move(message);
    return r;
  };

  for (size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i], value;
    bool inlineValue = false;
    // Only the first = splits, so a value may hold more of them: "--font=a=b.ttf" gives the flag
    // --font and the value a=b.ttf.
    if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = flag.substr(eq + 1);
      flag = flag.substr(0, eq);
      inlineValue = true;
    }
    // Answered as soon as it is reached: what follows is not looked at, but an error earlier on
    // the line has already returned.
    if (flag == "--help" || flag == "-h") {
      r.outcome = CommandLine::Outcome::Help;
      return r;
    }
    if (flag == "--version") {
      r.outcome = CommandLine::Outcome::Version;
      return r;
    }
    if (flag.rfind("--", 0) != 0) return fail("unexpected argument " + flag);
    const OptionRow* option = FindOption(flag);
    if (!option) return fail("unknown option " + flag);
    // Comes after the split at =, so "--seed=1 --seed 2" counts as a repeat.
    if (!seen.insert(flag).second) return fail(flag + " is given twice");

    const bool takesValue = option->takesValue;
    if (!takesValue && inlineValue) return fail(flag + " takes no value");
    if (takesValue && !inlineValue) {
      if (i + 1 >= args.size()) return fail(flag + " needs a value");
      // Advancing i keeps the value from being read as the next flag. It is taken as it stands,
      // even when it begins with dashes.
      value = args[++i];
    }
    // Catches "--script=" as well as an empty argument. AppOptions uses the empty string for an
    // option that was not given, so an empty value must not get through.
    if (takesValue && value.empty()) return fail(flag + " needs a value");

    if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--fullscreen") {
      o.fullscreen = true;
    } else if (flag == "--scratch-save") {
      o.scratchSave = true;
    } else if (flag == "--renderer") {
      if (value != "auto" && value != "software" && value != "accelerated")
        return fail("--renderer " + value + ": expected auto, software or accelerated");
      o.renderer = value;
    } else if (flag == "--tester-tools") {
      o.testerTools = true;
    } else if (flag == "--script") {
      o.script = value;
    } else if (flag == "--save-dir") {
      o.saveDir = value;
    } else if (flag == "--scene") {
      if (!IsValidSceneName(value)) return fail("--scene " + value + ": a scene name holds only letters, digits and _");
      o.scene = value;
    } else if (flag == "--ads") {
      if (!ParseAdsBehaviour(value)) return fail("--ads " + value + ": not one of load, fail, none");
      o.ads = value;
    } else if (flag == "--lang") {
      if (!HasLanguage(kGameLanguages, value))
        return fail("--lang " + value + ": not one of " + LanguageList(kGameLanguages));
      o.language = value;
    } else if (flag == "--window") {
      if (!ParseWindow(value, &o.windowW, &o.windowH))
        return fail("--window " + value + ": expected WIDTHxHEIGHT in pixels, each from 100 to 16384");
    } else if (flag == "--quit-after-frames") {
      // Negative counts are refused because -1 is the field's own mark for running until closed; 0
      // is a valid count.
      if (!ParseLong(value, &o.quitAfterFrames) || o.quitAfterFrames < 0)
        return fail("--quit-after-frames " + value + ": expected a whole number of 0 or more");
    } else if (flag == "--screenshot") {
      o.screenshot = value;
    } else if (flag == "--at") {
      if (!ParseSeconds(value, &o.screenshotAt))
        return fail("--at " + value + ": expected seconds of game time, 0 or more");
      atGiven = true;
    } else if (flag == "--canvas-height") {
      long h = 0;
      if (!ParseLong(value, &h) || h < 1920 || h > 2520)
        return fail("--canvas-height " + value + ": expected a whole number of canvas units from 1920 to 2520");
      o.canvasHeight = static_cast<float>(h);
    } else if (flag == "--monkey") {
      // At least 1, since monkeyTaps = 0 means that no monkey was asked for.
      if (!ParseLong(value, &o.monkeyTaps) || o.monkeyTaps < 1)
        return fail("--monkey " + value + ": expected a number of taps, 1 or more");
    } else if (flag == "--seed") {
      long seed = 0;
      if (!ParseLong(value, &seed) || seed < 0)
        return fail("--seed " + value + ": expected a whole number of 0 or more");
      o.monkeySeed = static_cast<unsigned long long>(seed);
    } else if (flag == "--failing-saves") {
      long percent = 0;
      if (!ParseLong(value, &percent) || percent < 0 || percent > 100)
        return fail("--failing-saves " + value + ": expected a percentage from 0 to 100");
      o.failingSaves = static_cast<int>(percent);
    } else if (flag == "--render-sound") {
      o.renderSound = value;
    } else if (flag == "--out") {
      o.renderOut = value;
    } else if (flag == "--assets") {
      o.assetDir = value;
    } else if (flag == "--font") {
      o.fontPath = value;
    }
  }

  // Each count is 0 or 1, so they differ exactly when one of the two is missing.
  if (seen.count("--render-sound") != seen.count("--out"))
    return fail("--render-sound NAME and --out FILE go together");
  // Both flags are known to be present here, which accounts for the 2. Adding --assets makes 3 >
  // 3, which passes; adding --lang as well makes 4 > 3, which is refused.
  if (!o.renderSound.empty() && (o.headless || seen.size() > 2 + seen.count("--assets")))
    return fail("--render-sound NAME --out FILE takes only --assets besides");
  const bool monkey = o.monkeyTaps > 0;
  // Together with the next two checks and the --script one below, this leaves a headless run with
  // exactly one of script and monkey, and a run with a window or screenshot with neither.
  if (o.headless && o.script.empty() && !monkey) return fail("--headless needs --script FILE or --monkey TAPS");
  if (!o.script.empty() && monkey) return fail("--script and --monkey do not go together");
  if (monkey && !o.headless) return fail("--monkey plays only with --headless");
  if (seen.count("--seed") && !monkey) return fail("--seed goes with --monkey TAPS");
  if (seen.count("--failing-saves") && !monkey) return fail("--failing-saves goes with --monkey TAPS");
  if (!o.script.empty() && !o.headless) return fail("--script plays only with --headless");
  // Most of these fields show by their value that they were set: a parsed width is at least 100
  // and a parsed frame count at least 0. The renderer cannot, because "--renderer auto" equals the
  // default, so seen is asked instead.
  if (o.headless &&
      (o.windowW > 0 || o.fullscreen || o.quitAfterFrames >= 0 || !o.screenshot.empty() || seen.count("--renderer")))
    return fail("--window, --fullscreen, --renderer, --quit-after-frames and --screenshot do not go with --headless");
  if (o.scratchSave && !o.headless) return fail("--scratch-save goes with --headless");
  // Needs its own flag because "--at 0" leaves screenshotAt at its default.
  if (atGiven && o.screenshot.empty()) return fail("--at goes with --screenshot FILE");
  // A script implies --headless by now, so testing the script alone is enough.
  if (seen.count("--canvas-height") && o.screenshot.empty() && o.script.empty())
    return fail("--canvas-height goes with --screenshot FILE or --headless --script FILE");
  return r;
}

}  // namespace nr
