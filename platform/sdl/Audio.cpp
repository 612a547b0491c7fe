/*
 * A worker thread opens the sound device and synthesizes the scene's sounds, while the game's
 * calls arrive on other threads and meet it under mutex_. Load swaps in new tables and raises
 * generation_; play and volume calls act at once on an open device and otherwise leave their
 * wishes in pendingClips_, musicWanted_ and the gains, which the worker applies after opening.
 * changed_ serves both directions: it wakes the worker for a new scene or the end, and wakes
 * callers waiting for the device or for finished sounds. Other threads touch mix_ only once
 * device_ is Open.
 */
#include "platform/sdl/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Synth.h"
#include "platform/sdl/MediaLibraries.h"

namespace nr::sdl {
namespace {

constexpr int kEffectGroup = 1;
constexpr int kBufferFrames = 1024;

// Clamps before scaling, so loud sums saturate instead of wrapping: 1.5 gives 32767, -1 gives
// -32767 and 0.5 gives 16384.
std::vector<int16_t> ToPcm16(const std::vector<float>& mono) {
  std::vector<int16_t> out(mono.size());
  for (size_t i = 0; i < mono.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767));
  return out;
}

}  // namespace

float DecibelsToGain(float decibels) {
  // Written as a negated comparison so that NaN, which compares false, also ends up silent.
  if (!(decibels > -80)) return 0;
  // -20 dB gives 0.1; positive decibels are capped at full gain.
  return std::min(1.0f, std::pow(10.0f, decibels / 20));
}

SdlAudio::SdlAudio(LogFn log, bool openNow) : log_(std::move(log)) {
  if (!log_) log_ = [](std::string_view) {};
  if (openNow) Open();
}

void SdlAudio::Open() {
  // A second Open() finds the thread joinable and does nothing.
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
}

SdlAudio::~SdlAudio() {
  {
    Lock lock(mutex_);
    // Set under the lock: the worker holds it from testing quit_ until it sleeps, so the wake-up
    // cannot fall in between and be lost.
    quit_ = true;
  }
  changed_.notify_all();
  // The join comes before Release, since the worker may still be installing a sound. It waits for
  // the sound being synthesized, not for the rest of the scene.
  if (worker_.joinable()) worker_.join();
  Lock lock(mutex_);
  Release();
  // The chunks must be freed while the mixer is still open, and the mixer closed before SDL's
  // audio subsystem.
  if (device_ == Device::Open) mix_->CloseAudio();
  if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The worker: opens the device, then makes the scene's sounds one by one,
// each outside the lock, and sleeps until the next scene or the end.
void SdlAudio::Work() {
  WorkUntilQuit();
  SDL_TLSCleanup();  // SDL's per-thread state (its error text) of a thread SDL did not make
}

void SdlAudio::WorkUntilQuit() {
  // Runs without the lock, so the game can go on loading scenes and queueing plays while the
  // device opens.
  const bool open = OpenDevice();
  Lock lock(mutex_);
  device_ = open ? Device::Open : Device::Silent;
  if (open) {
    // A Load that came during opening could not set up channels, so it is done here; with no Load
    // yet, the first one does it.
    if (generation_ > 0) SetUpChannels();
    StartWantedMusic();
    for (int32_t clip : pendingClips_) PlayNow(clip);
  }
  pendingClips_.clear();
  changed_.notify_all();
  // Without a device the worker ends here. Otherwise the lock is held all through the loop except
  // while synthesizing and sleeping.
  while (open && !quit_) {
    bool isMusic = false;
    size_t index = 0;
    if (!NextToMake(&isMusic, &index)) {
      changed_.notify_all();  // WaitUntilMade
      changed_.wait(lock);
      continue;
    }
    // The spec is copied and the generation noted because Load may replace the tables while the
    // lock is released.
    const long generation = generation_;
    SynthSound clip;
    MusicTrack track;
    if (isMusic) track = musicSpecs_[index];
    else clip = clipSpecs_[index];
    lock.unlock();
    std::vector<int16_t> samples = ToPcm16(isMusic ? SynthesizeLoop(track) : Synthesize(clip));
    lock.lock();
    // Tested before index is used again, as the new tables may be shorter.
    if (generation != generation_) continue;  // a new scene came meanwhile
    Sound& s = isMusic ? music_[index] : clips_[index];
    // A play may have made the same sound meanwhile; its chunk may be sounding, so it stays and
    // these samples are dropped.
    if (!s.chunk) Install(s, std::move(samples));
    if (isMusic && musicWanted_[index]) StartWantedMusic();
  }
}

// Searches from the start each time, so sounds already made by a play are passed over without
// bookkeeping. Music without notes does not count as work left.
bool SdlAudio::NextToMake(bool* music, size_t* index) const {
  for (size_t i = 0; i < music_.size(); ++i)
    if (!music_[i].chunk && !musicSpecs_[i].notes.empty()) {
      *music = true;
      *index = i;
      return true;
    }
  for (size_t i = 0; i < clips_.size(); ++i)
    if (!clips_[i].chunk) {
      *music = false;
      *index = i;
      return true;
    }
  return false;
}

bool SdlAudio::OpenDevice() {
  const MixerLibrary* mix = Mixer();
  if (!mix) {
    log_(std::string("SDL_mixer cannot be loaded (") + SDL_GetError() + "); running silent");
    return false;
  }
  {
    Lock lock(mutex_);
    mix_ = mix;
  }
  auto tryOpen = [this]() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Mono, no format changes allowed: SDL converts for the device, so chunks
    // are made once in one known format and mixed at half the work of stereo.
    if (mix_->OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferFrames, nullptr, 0) != 0) {
      // Undoes the init above, so a retry starts afresh and a success leaves exactly one init for
      // the destructor to undo.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    return true;
  };
  bool ok = tryOpen();
  if (!ok) {
    log_(std::string("no sound device (") + SDL_GetError() + "); using the dummy audio driver");
    // Override priority is needed for the hint to win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ok = tryOpen();
    if (!ok) log_(std::string("no audio driver at all (") + SDL_GetError() + "); running silent");
  }
  Lock lock(mutex_);
  startedAudio_ = ok;
  if (ok)
    if (const char* d = SDL_GetCurrentAudioDriver()) driver_ = d;
  return ok;
}

void SdlAudio::WaitOpened(Lock& lock) {
  // The wait releases the lock, which lets the worker change device_. It ends only if Open() has
  // been called.
  changed_.wait(lock, [this] { return device_ != Device::Opening; });
}

bool SdlAudio::silent() {
  Lock lock(mutex_);
  WaitOpened(lock);
  return device_ != Device::Open;
}

std::string SdlAudio::driver() {
  Lock lock(mutex_);
  WaitOpened(lock);
  return driver_;
}

void SdlAudio::WaitUntilMade() {
  Lock lock(mutex_);
  WaitOpened(lock);
  bool music = false;
  size_t index = 0;
  changed_.wait(lock, [&] { return device_ != Device::Open || !NextToMake(&music, &index); });
}

// Music takes the lowest channels and effects the ones after: with 3 tracks there are 35 channels,
// 0 to 2 for music and 3 to 34 for effects.
void SdlAudio::SetUpChannels() {
  const int tracks = static_cast<int>(music_.size());
  mix_->AllocateChannels(tracks + kEffectChannels);
  mix_->ReserveChannels(tracks);  // PlayChannel(-1) never takes a music channel
  mix_->GroupChannels(tracks, tracks + kEffectChannels - 1, kEffectGroup);
  channelsSet_ = true;
  ApplyVolumes();
}

// Playback stops first, then the chunks go, then the vectors whose samples they point into.
// Mix_FreeChunk accepts the null of a sound not yet made and leaves the samples to their vector.
void SdlAudio::Release() {
  if (device_ == Device::Open) {
    mix_->HaltChannel(-1);
    for (Sound& s : clips_) mix_->FreeChunk(s.chunk);
    for (Sound& s : music_) mix_->FreeChunk(s.chunk);
  }
  clips_.clear();
  music_.clear();
}

void SdlAudio::Install(Sound& s, std::vector<int16_t> samples) {
  // The chunk stays null, which the play methods take as nothing to play.
  if (samples.empty()) return;
  s.samples = std::move(samples);
  // The chunk points into samples, which stays put for the chunk's life.
  s.chunk = mix_->QuickLoad_RAW(reinterpret_cast<Uint8*>(s.samples.data()),
                              static_cast<Uint32>(s.samples.size() * sizeof(int16_t)));
}

void SdlAudio::Load(const std::vector<SynthSound>& clips, const std::vector<MusicTrack>& music) {
  {
    Lock lock(mutex_);
    if (device_ == Device::Silent) return;
    Release();
    // Tells the worker that a sound it is making now belongs to the old scene.
    ++generation_;
    clipSpecs_ = clips;
    musicSpecs_ = music;
    clips_.resize(clips.size());
    music_.resize(music.size());
    musicWanted_.assign(music.size(), 0);
    pendingClips_.clear();
    if (device_ == Device::Open) SetUpChannels();
  }
  changed_.notify_all();
}

// Needs the lock and a valid index. A sound not yet made is synthesized under the lock, so the
// caller waits for it.
Mix_Chunk* SdlAudio::ClipChunk(int32_t clip) {
  Sound& s = clips_[clip];
  if (!s.chunk) Install(s, ToPcm16(Synthesize(clipSpecs_[clip])));
  return s.chunk;
}

Mix_Chunk* SdlAudio::MusicChunk(int32_t track) {
  Sound& s = music_[track];
  if (!s.chunk) Install(s, ToPcm16(SynthesizeLoop(musicSpecs_[track])));
  return s.chunk;
}

void SdlAudio::PlayNow(int32_t clip) {
  if (clip < 0 || clip >= static_cast<int32_t>(clips_.size())) return;
  Mix_Chunk* chunk = ClipChunk(clip);
  if (!chunk || mix_->PlayChannel(-1, chunk, 0) >= 0) return;
  // Every effect channel is busy: the oldest sound gives way.
  const int oldest = mix_->GroupOldest(kEffectGroup);
  if (oldest < 0) return;
  mix_->HaltChannel(oldest);
  mix_->PlayChannel(oldest, chunk, 0);
}

void SdlAudio::PlayClip(int32_t clip) {
  Lock lock(mutex_);
  if (clip < 0 || clip >= static_cast<int32_t>(clips_.size())) return;
  if (device_ == Device::Opening) {
    // Keeps no more plays than there are effect channels to sound them at once; later ones are
    // dropped.
    if (pendingClips_.size() < kEffectChannels) pendingClips_.push_back(clip);
  } else if (device_ == Device::Open) {
    PlayNow(clip);
  }
}

void SdlAudio::StartWantedMusic() {
  for (size_t t = 0; t < music_.size(); ++t) {
    const int channel = MusicChannel(static_cast<int32_t>(t));
    // Skipping channels already playing makes repeated calls harmless: a running loop is not
    // restarted.
    if (!musicWanted_[t] || mix_->Playing(channel)) continue;
    if (Mix_Chunk* chunk = MusicChunk(static_cast<int32_t>(t))) mix_->PlayChannel(channel, chunk, -1);
  }
}

void SdlAudio::SetMusicPlaying(int32_t track, bool playing) {
  Lock lock(mutex_);
  if (track < 0 || track >= static_cast<int32_t>(music_.size())) return;
  // Noted even while the device is opening, so the last wish before it opens is the one that
  // counts.
  musicWanted_[track] = playing;
  if (device_ != Device::Open) return;  // the worker starts it once the device is open
  if (!playing) mix_->HaltChannel(MusicChannel(track));
  else StartWantedMusic();
}

// The gain is kept even when no channel exists yet; SetUpChannels applies it later. An unknown
// name is logged under the lock, so the log function must not call back into this object.
void SdlAudio::SetMixerParameter(std::string_view name, float decibels) {
  Lock lock(mutex_);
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

// With MIX_MAX_VOLUME at 128, -20 dB gives 12.8, rounded to 13.
int SdlAudio::effectVolume() const { return static_cast<int>(std::lround(effectGain_ * MIX_MAX_VOLUME)); }
int SdlAudio::musicVolume() const { return static_cast<int>(std::lround(musicGain_ * MIX_MAX_VOLUME)); }

void SdlAudio::ApplyVolumes() {
  if (device_ != Device::Open || !channelsSet_) return;
  const int tracks = static_cast<int>(music_.size());
  for (int c = 0; c < tracks; ++c) mix_->Volume(c, musicVolume());
  for (int c = tracks; c < tracks + kEffectChannels; ++c) mix_->Volume(c, effectVolume());
}

}  // namespace nr::sdl
