#include "platform/sdl/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/Synth.h"

namespace nr::sdl {
namespace {

constexpr int kEffectGroup = 1;
constexpr int kBufferFrames = 1024;

}  // namespace

float DecibelsToGain(float decibels) {
  if (!(decibels > -80)) return 0;
  return std::min(1.0f, std::pow(10.0f, decibels / 20));
}

SdlAudio::SdlAudio(LogFn log) : log_(std::move(log)) {
  if (!log_) log_ = [](std::string_view) {};
  open_ = OpenDevice();
}

SdlAudio::~SdlAudio() {
  Release();
  if (open_) Mix_CloseAudio();
  if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::OpenDevice() {
  auto tryOpen = [this]() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    startedAudio_ = true;
    // No format changes allowed: SDL converts, so chunks can be made in one known format.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      startedAudio_ = false;
      return false;
    }
    return true;
  };
  if (!tryOpen()) {
    log_(std::string("no sound device (") + SDL_GetError() + "); using the dummy audio driver");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!tryOpen()) {
      log_(std::string("no audio driver at all (") + SDL_GetError() + "); running silent");
      return false;
    }
  }
  int freq = 0, chans = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &chans);
  channels_ = chans > 0 ? chans : 2;
  if (const char* d = SDL_GetCurrentAudioDriver()) driver_ = d;
  return true;
}

void SdlAudio::Release() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (Sound& s : clips_) Mix_FreeChunk(s.chunk);
  for (Sound& s : music_) Mix_FreeChunk(s.chunk);
  clips_.clear();
  music_.clear();
}

SdlAudio::Sound SdlAudio::Make(const std::vector<float>& mono) {
  Sound s;
  if (mono.empty()) return s;
  s.samples.reserve(mono.size() * channels_);
  for (float v : mono) {
    const auto sample = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
    for (int c = 0; c < channels_; ++c) s.samples.push_back(sample);
  }
  // The chunk points into samples, which stays put for the chunk's life.
  s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.samples.data()),
                              static_cast<Uint32>(s.samples.size() * sizeof(int16_t)));
  return s;
}

void SdlAudio::Load(const std::vector<SynthSound>& clips, const std::vector<MusicTrack>& music) {
  if (!open_) return;
  Release();
  const int tracks = static_cast<int>(music.size());
  Mix_AllocateChannels(tracks + kEffectChannels);
  Mix_ReserveChannels(tracks);  // PlayChannel(-1) never takes a music channel
  Mix_GroupChannels(tracks, tracks + kEffectChannels - 1, kEffectGroup);
  clips_.reserve(clips.size());
  for (const SynthSound& c : clips) clips_.push_back(Make(Synthesize(c)));
  music_.reserve(music.size());
  for (const MusicTrack& m : music) music_.push_back(Make(SynthesizeLoop(m)));
  ApplyVolumes();
}

void SdlAudio::PlayClip(int32_t clip) {
  if (!open_ || clip < 0 || clip >= static_cast<int32_t>(clips_.size()) || !clips_[clip].chunk) return;
  if (Mix_PlayChannel(-1, clips_[clip].chunk, 0) >= 0) return;
  // Every effect channel is busy: the oldest sound gives way.
  const int oldest = Mix_GroupOldest(kEffectGroup);
  if (oldest < 0) return;
  Mix_HaltChannel(oldest);
  Mix_PlayChannel(oldest, clips_[clip].chunk, 0);
}

void SdlAudio::SetMusicPlaying(int32_t track, bool playing) {
  if (!open_ || track < 0 || track >= static_cast<int32_t>(music_.size()) || !music_[track].chunk) return;
  const int channel = MusicChannel(track);
  if (!playing) {
    Mix_HaltChannel(channel);
  } else if (!Mix_Playing(channel)) {
    Mix_PlayChannel(channel, music_[track].chunk, -1);
  }
}

void SdlAudio::SetMixerParameter(std::string_view name, float decibels) {
  if (name == "BGMVol") {
    musicGain_ = DecibelsToGain(decibels);
  } else if (name == "SEVol") {
    effectGain_ = DecibelsToGain(decibels);
  } else {
    log_("unknown mixer parameter " + std::string(name));
    return;
  }
  ApplyVolumes();
}

int SdlAudio::effectVolume() const { return static_cast<int>(std::lround(effectGain_ * MIX_MAX_VOLUME)); }
int SdlAudio::musicVolume() const { return static_cast<int>(std::lround(musicGain_ * MIX_MAX_VOLUME)); }

void SdlAudio::ApplyVolumes() {
  if (!open_) return;
  const int tracks = static_cast<int>(music_.size());
  for (int c = 0; c < tracks; ++c) Mix_Volume(c, musicVolume());
  for (int c = tracks; c < tracks + kEffectChannels; ++c) Mix_Volume(c, effectVolume());
}

}  // namespace nr::sdl
