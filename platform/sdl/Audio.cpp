#include "platform/sdl/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/Synth.h"
#include "platform/sdl/MediaLibraries.h"

namespace nr::sdl {
namespace {

constexpr int kEffectGroup = 1;
constexpr int kBufferFrames = 1024;

std::vector<int16_t> ToPcm16(const std::vector<float>& mono) {
  std::vector<int16_t> out(mono.size());
  for (size_t i = 0; i < mono.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767));
  return out;
}

}  // namespace

float DecibelsToGain(float decibels) {
  if (!(decibels > -80)) return 0;
  return std::min(1.0f, std::pow(10.0f, decibels / 20));
}

SdlAudio::SdlAudio(LogFn log, bool openNow, double sleepAfter) : log_(std::move(log)), sleepAfter_(sleepAfter) {
  if (!log_) log_ = [](std::string_view) {};
  if (openNow) Open();
}

void SdlAudio::Open() {
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
}

SdlAudio::~SdlAudio() {
  {
    Lock lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
  Lock lock(mutex_);
  if (hooked_) mix_->HookMusic(nullptr, nullptr);
  Release();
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
  const bool open = OpenDevice();
  Lock lock(mutex_);
  device_ = open ? Device::Open : Device::Silent;
  if (open) Opened();
  pendingClips_.clear();
  changed_.notify_all();
  // While open, the worker looks every quarter second whether all is quiet.
  using Clock = std::chrono::steady_clock;
  const auto look = std::chrono::milliseconds(250);
  auto quietSince = Clock::now();
  while (!quit_ && (device_ == Device::Open || device_ == Device::Asleep)) {
    if (device_ == Device::Asleep && Wanted()) {
      Wake(lock);
      quietSince = Clock::now();
      continue;
    }
    size_t index = 0;
    if (NextToMake(&index)) {
      const long generation = generation_;
      const SynthSound clip = clipSpecs_[index];
      lock.unlock();
      std::vector<int16_t> samples = ToPcm16(Synthesize(clip));
      lock.lock();
      if (generation != generation_) continue;  // a new scene came meanwhile
      Sound& s = clips_[index];
      if (!s.chunk) Install(s, std::move(samples));
      continue;
    }
    changed_.notify_all();  // WaitUntilMade
    if (device_ == Device::Asleep) {
      changed_.wait(lock);
      continue;
    }
    if (Wanted())
      quietSince = Clock::now();
    else if (Clock::now() - quietSince >= std::chrono::duration<double>(sleepAfter_)) {
      Sleep();
      continue;
    }
    changed_.wait_for(lock, look);
  }
}

void SdlAudio::Opened() {
  if (generation_ > 0) SetUpChannels();
  mixBuffer_.resize(4 * kBufferFrames);
  mix_->HookMusic(&SdlAudio::MixMusic, this);
  hooked_ = true;
  for (int32_t clip : pendingClips_) PlayNow(clip);
  pendingClips_.clear();
}

bool SdlAudio::Wanted() {
  if (!pendingClips_.empty()) return true;
  if (device_ == Device::Open && mix_->Playing(-1) > 0) return true;
  return musicGain_ > 0 && music_.Sounding() > 0;
}

void SdlAudio::Sleep() {
  mix_->HookMusic(nullptr, nullptr);
  hooked_ = false;
  mix_->CloseAudio();
  channelsSet_ = false;
  device_ = Device::Asleep;
}

// Opens outside the lock, as at the start: plays asked for meanwhile queue.
void SdlAudio::Wake(Lock& lock) {
  device_ = Device::Opening;
  lock.unlock();
  const bool open = mix_->OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferFrames, nullptr, 0) == 0;
  if (!open) log_(std::string("the sound device does not open again (") + SDL_GetError() + "); running silent");
  lock.lock();
  device_ = open ? Device::Open : Device::Silent;
  if (open) Opened();
  pendingClips_.clear();
  changed_.notify_all();
}

bool SdlAudio::NextToMake(size_t* index) const {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (!clips_[i].chunk && same_[i] == static_cast<int32_t>(i)) {
      *index = i;
      return true;
    }
  return false;
}

// SDL's audio thread, once per buffer: the music, written before the
// effect channels are mixed over it.
void SDLCALL SdlAudio::MixMusic(void* self, Uint8* stream, int len) {
  auto* audio = static_cast<SdlAudio*>(self);
  const int frames = len / static_cast<int>(sizeof(int16_t));
  std::vector<float>& buf = audio->mixBuffer_;
  if (static_cast<int>(buf.size()) < frames) buf.resize(frames);
  audio->music_.Render(buf.data(), frames);
  auto* out = reinterpret_cast<int16_t*>(stream);
  for (int i = 0; i < frames; ++i) out[i] = static_cast<int16_t>(std::lround(std::clamp(buf[i], -1.0f, 1.0f) * 32767));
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
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    return true;
  };
  bool ok = tryOpen();
  if (!ok) {
    log_(std::string("no sound device (") + SDL_GetError() + "); using the dummy audio driver");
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
  changed_.wait(lock, [this] { return device_ != Device::Opening; });
}

bool SdlAudio::asleep() {
  Lock lock(mutex_);
  return device_ == Device::Asleep;
}

int SdlAudio::clipsPlaying() {
  Lock lock(mutex_);
  return device_ == Device::Open ? mix_->Playing(-1) : 0;
}

bool SdlAudio::silent() {
  Lock lock(mutex_);
  WaitOpened(lock);
  return device_ == Device::Silent;
}

std::string SdlAudio::driver() {
  Lock lock(mutex_);
  WaitOpened(lock);
  return driver_;
}

void SdlAudio::WaitUntilMade() {
  Lock lock(mutex_);
  WaitOpened(lock);
  size_t index = 0;
  changed_.wait(lock, [&] { return (device_ != Device::Open && device_ != Device::Asleep) || !NextToMake(&index); });
}

void SdlAudio::SetUpChannels() {
  mix_->AllocateChannels(kEffectChannels);
  mix_->GroupChannels(0, kEffectChannels - 1, kEffectGroup);
  channelsSet_ = true;
  ApplyVolumes();
}

void SdlAudio::Release() {
  if (device_ == Device::Open) mix_->HaltChannel(-1);
  clips_.clear();
}

void SdlAudio::Install(Sound& s, std::vector<int16_t> samples) {
  if (samples.empty()) return;
  s.samples = std::move(samples);
  // The chunk points into samples, which stays put for the chunk's life.
  s.chunk = std::make_unique<Mix_Chunk>();
  s.chunk->allocated = 0;
  s.chunk->abuf = reinterpret_cast<Uint8*>(s.samples.data());
  s.chunk->alen = static_cast<Uint32>(s.samples.size() * sizeof(int16_t));
  s.chunk->volume = MIX_MAX_VOLUME;
}

void SdlAudio::Load(const std::vector<SynthSound>& clips, const std::vector<MusicTrack>& music) {
  std::vector<std::shared_ptr<const audio::Score>> scores;
  for (const MusicTrack& t : music) scores.push_back(TrackScore(t));
  music_.SetTracks(std::move(scores));
  {
    Lock lock(mutex_);
    if (device_ == Device::Silent) return;
    Release();
    ++generation_;
    clipSpecs_ = clips;
    clips_.resize(clips.size());
    same_ = FirstOfSameSound(clips);
    pendingClips_.clear();
    if (device_ == Device::Open) SetUpChannels();
  }
  changed_.notify_all();
}

Mix_Chunk* SdlAudio::ClipChunk(int32_t clip) {
  clip = same_[clip];
  Sound& s = clips_[clip];
  if (!s.chunk) Install(s, ToPcm16(Synthesize(clipSpecs_[clip])));
  return s.chunk.get();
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
  if (device_ == Device::Opening || device_ == Device::Asleep) {
    if (pendingClips_.size() < kEffectChannels) pendingClips_.push_back(clip);
    if (device_ == Device::Asleep) changed_.notify_all();
  } else if (device_ == Device::Open) {
    PlayNow(clip);
  }
}

void SdlAudio::SetMusicPlaying(int32_t track, bool playing) {
  {
    Lock lock(mutex_);
    if (device_ == Device::Silent) return;
  }
  // Until the device opens nothing renders, so the track starts with it.
  music_.Play(track, playing);
  changed_.notify_all();  // an asleep device wakes for it
}

size_t SdlAudio::clipBytes() {
  Lock lock(mutex_);
  size_t bytes = 0;
  for (const Sound& s : clips_) bytes += s.samples.size() * sizeof(int16_t);
  return bytes;
}

void SdlAudio::SetMixerParameter(std::string_view name, float decibels) {
  Lock lock(mutex_);
  if (name == "BGMVol") {
    musicGain_ = DecibelsToGain(decibels);
    music_.SetGain(musicGain_);
  } else if (name == "SEVol") {
    effectGain_ = DecibelsToGain(decibels);
  } else {
    log_("unknown mixer parameter " + std::string(name));
    return;
  }
  ApplyVolumes();
  changed_.notify_all();  // music made audible again wakes an asleep device
}

int SdlAudio::effectVolume() const { return static_cast<int>(std::lround(effectGain_ * MIX_MAX_VOLUME)); }

void SdlAudio::ApplyVolumes() {
  if (device_ != Device::Open || !channelsSet_) return;
  for (int c = 0; c < kEffectChannels; ++c) mix_->Volume(c, effectVolume());
}

}  // namespace nr::sdl
