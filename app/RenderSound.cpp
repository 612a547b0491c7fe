/*
 * Turns a named score or effect recipe into a WAV file, or does so for the whole sound folder.
 * RenderSound picks the names, and RenderOne reads, parses, renders and writes one of them,
 * printing either the length or the reason it failed.
 */
#include "app/RenderSound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/audio/Effect.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/Score.h"
#include "platform/audio/Wav.h"

namespace nr {
namespace {

namespace fs = std::filesystem;

// False only if the file cannot be opened, which RenderOne takes as "not this kind of sound".
bool ReadText(const fs::path& file, std::string* text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  *text = s.str();
  return true;
}

// One sound to one file; false with the reason printed.
bool RenderOne(const fs::path& sound, const std::string& name, const fs::path& out) {
  std::string text, error;
  std::vector<float> samples;
  std::string seam;
  // Scores are looked for first, so a score hides an effect of the same name.
  if (ReadText(sound / "music" / (name + ".score"), &text)) {
    auto score = audio::ParseScore(text, &error);
    if (!score) {
      std::fprintf(stderr, "music/%s.score: %s\n", name.c_str(), error.c_str());
      return false;
    }
    // Worked out before the score is moved into the renderer below. For example, 8 beats of 0.5 s
    // at a rate of 48000 put the seam at sample 192000.
    if (score->loops)
      seam = " (loop seam at sample " +
             std::to_string(std::llround(score->lengthBeats * score->SecondsPerBeat() * audio::kRate)) + ")";
    samples = audio::RenderPiece(std::make_shared<const audio::Score>(std::move(*score)));
  } else if (ReadText(sound / "effects" / (name + ".sfx"), &text)) {
    auto effect = audio::ParseEffect(text, &error);
    if (!effect) {
      std::fprintf(stderr, "effects/%s.sfx: %s\n", name.c_str(), error.c_str());
      return false;
    }
    samples = audio::RenderEffect(*effect);
  } else {
    std::fprintf(stderr, "no sound %s: neither %s nor %s\n", name.c_str(),
                 (sound / "music" / (name + ".score")).c_str(), (sound / "effects" / (name + ".sfx")).c_str());
    return false;
  }
  if (!audio::WriteWav(out.string(), samples, audio::kRate, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  std::printf("%s: %.2f s -> %s%s\n", name.c_str(), static_cast<double>(samples.size()) / audio::kRate, out.c_str(),
              seam.c_str());
  return true;
}

}  // namespace

int RenderSound(const AppOptions& o) {
  const fs::path sound = fs::path(o.assetDir.empty() ? NR_ASSET_DIR : o.assetDir) / "sound";
  // A single name writes to the --out path as it stands; only `all` treats it as a folder.
  if (o.renderSound != "all") return RenderOne(sound, o.renderSound, o.renderOut) ? 0 : 1;
  std::error_code ec;
  fs::create_directories(o.renderOut, ec);
  bool ok = true;
  for (const char* folder : {"music", "effects"}) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(sound / folder, ec)) files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the printed list the same from run to run.
    std::sort(files.begin(), files.end());
    // RenderOne comes before `&& ok`, so one bad file does not stop the rest, yet the exit code
    // remembers it.
    for (const fs::path& f : files)
      if (f.extension() == ".score" || f.extension() == ".sfx")
        ok = RenderOne(sound, f.stem().string(), fs::path(o.renderOut) / (f.stem().string() + ".wav")) && ok;
  }
  return ok ? 0 : 1;
}

}  // namespace nr
