// The game's window as ninerooms opens it, for counting a still view's
// wakeups and CPU with bench/wakeups.sh; --mute keeps the music at -80 dB,
// as the settings panel's music switch does, whatever the game sets.
//   still_view [--mute] [ninerooms's window options]

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/WindowSetup.h"

namespace {

class MutedMusic final : public nr::AudioOut {
 public:
  explicit MutedMusic(nr::AudioOut& real) : real_(real) {}
  void Load(const std::vector<nr::SynthSound>& clips, const std::vector<nr::MusicTrack>& music) override {
    real_.Load(clips, music);
    real_.SetMixerParameter("BGMVol", -80);
  }
  void PlayClip(int32_t clip) override { real_.PlayClip(clip); }
  void SetMusicPlaying(int32_t track, bool playing) override { real_.SetMusicPlaying(track, playing); }
  void SetMixerParameter(std::string_view name, float decibels) override {
    if (name != "BGMVol") real_.SetMixerParameter(name, decibels);
  }

 private:
  nr::AudioOut& real_;
};

}  // namespace

int main(int argc, char** argv) {
  bool mute = false;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i)
    if (std::string(argv[i]) == "--mute")
      mute = true;
    else
      args.push_back(argv[i]);
  int exitCode = 0;
  const nr::CommandLine cl = nr::ReadCommandLine(static_cast<int>(args.size()), args.data(), "still_view", &exitCode);
  if (exitCode >= 0) return exitCode;
  nr::AppOptions o = cl.options;
  const nr::DataDirs data = nr::FindDataDirs();
  if (o.assetDir.empty()) o.assetDir = data.assets;
  nr::sdl::WindowOptions w = nr::WindowOptionsFrom(o);
  w.engineConfig = [o, mute](const nr::FrontEndParts& parts) {
    nr::FrontEndParts p = parts;
    if (mute && p.audio) p.audio = new MutedMusic(*p.audio);  // lives as long as the window
    return nr::GameEngineConfig(o, p);
  };
  w.pictureDir = data.pictures;
  return nr::sdl::RunWindowed(w);
}
