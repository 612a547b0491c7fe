#pragma once
// Sound through SDL_mixer. Each clip and each music loop is synthesized once
// per scene into a chunk. Clips play once on any free effect channel, so they
// overlap (when all are busy the oldest gives way); each music track has a
// reserved channel of its own on which its loop repeats. "BGMVol" and "SEVol"
// (decibels, 0 full, -80 silent) set the volume of the music and effect
// channels. Without a sound device it falls back to SDL's dummy driver, and
// without that it stays silent: sound never stops the game.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_mixer.h>

#include "platform/Backends.h"

namespace nr::sdl {

class SdlAudio final : public AudioOut {
 public:
  using LogFn = std::function<void(std::string_view)>;
  static constexpr int kEffectChannels = 32;

  explicit SdlAudio(LogFn log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void Load(const std::vector<SynthSound>& clips, const std::vector<MusicTrack>& music) override;
  void PlayClip(int32_t clip) override;
  void SetMusicPlaying(int32_t track, bool playing) override;
  void SetMixerParameter(std::string_view name, float decibels) override;

  bool silent() const { return !open_; }
  const std::string& driver() const { return driver_; }
  // Mixer volume (0 .. MIX_MAX_VOLUME) that the parameters give effects and music.
  int effectVolume() const;
  int musicVolume() const;
  // The channel a track loops on.
  static int MusicChannel(int32_t track) { return track; }

 private:
  struct Sound {
    std::vector<int16_t> samples;  // interleaved, in the device's format
    Mix_Chunk* chunk = nullptr;
  };
  bool OpenDevice();
  void Release();
  void ApplyVolumes();
  Sound Make(const std::vector<float>& mono);

  LogFn log_;
  bool open_ = false;
  bool startedAudio_ = false;
  int channels_ = 2;  // of the device
  std::string driver_;
  std::vector<Sound> clips_;
  std::vector<Sound> music_;
  float effectGain_ = 1, musicGain_ = 1;
};

// 0 dB is full, -80 dB and below (or not a number) silent.
float DecibelsToGain(float decibels);

}  // namespace nr::sdl
