#include "platform/sdl/Audio.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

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

SdlAudio::SdlAudio(LogFn log, bool openNow, double sleepAfter) : log_(std::move(log)), sleepAfter_(sleepAfter) {
  if (!log_) log_ = [](std::string_view) {};
  if (openNow) Open();
}

void SdlAudio::Open() {
  if (worker_.joinable()) return;
  music_.EnableRendering(kMusicBytes);
  worker_ = std::thread([this] { Work(); });
  renderer_ = std::thread([this] { RenderWork(); });
}

SdlAudio::~SdlAudio() {
  {
    Lock lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  renderChanged_.notify_all();
  if (worker_.joinable()) worker_.join();
  if (renderer_.joinable()) renderer_.join();
  Lock lock(mutex_);
  CloseMusic();
  if (shared_ && device_ == Device::Open) mix_->HookMusic(nullptr, nullptr);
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
  // The worker sleeps until something is asked of it or the next device may
  // close: a clip's end is known when it starts, the music's when no track
  // fades or plays to its end (else it looks every so often).
  using Clock = std::chrono::steady_clock;
  const auto sleepAfter = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(sleepAfter_));
  const auto look = std::chrono::milliseconds(250);
  auto quietSince = Clock::now(), musicQuietSince = quietSince;
  while (!quit_ && (device_ == Device::Open || device_ == Device::Asleep)) {
    if (device_ == Device::Asleep && Wanted()) {
      Wake(lock);
      continue;
    }
    if (!shared_ && !musicDevice_ && MusicWanted()) {
      OpenMusic(lock);
      musicQuietSince = Clock::now();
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
    const auto now = Clock::now();
    std::optional<Clock::time_point> next;
    auto soonest = [&](Clock::time_point t) { next = next ? std::min(*next, t) : t; };
    if (device_ == Device::Open) {
      bool busy = false;
      if (ClipsWanted()) {
        busy = true;
        quietSince = std::max(now, clipsEnd_);
        soonest(std::max(clipsEnd_, now + look));  // the device's own buffer may still be sounding
      }
      if (shared_ && MusicWanted()) {
        busy = true;
        quietSince = std::max(quietSince, now);
        if (!music_.Steady()) soonest(now + look);
      }
      if (!busy && now >= quietSince + sleepAfter) {
        Sleep();
        continue;
      }
      if (!busy) soonest(quietSince + sleepAfter);
    }
    if (musicDevice_) {
      if (MusicWanted()) {
        musicQuietSince = now;
        if (!music_.Steady()) soonest(now + look);
      } else if (now >= musicQuietSince + sleepAfter) {
        CloseMusic();
        continue;
      } else {
        soonest(musicQuietSince + sleepAfter);
      }
    }
    if (next)
      changed_.wait_until(lock, *next);
    else
      changed_.wait(lock);
  }
}

void SdlAudio::Opened() {
  if (generation_ > 0) SetUpChannels();
  if (shared_) {
    mixBuffer_.assign(2 * DeviceFrames(), 0.0f);
    mix_->HookMusic(&SdlAudio::MixMusic, this);
  }
  for (int32_t clip : pendingClips_) PlayNow(clip);
  pendingClips_.clear();
}

bool SdlAudio::ClipsWanted() {
  if (!pendingClips_.empty()) return true;
  if (std::chrono::steady_clock::now() < clipsEnd_) return true;
  return device_ == Device::Open && mix_->Playing(-1) > 0;
}

bool SdlAudio::Wanted() { return ClipsWanted() || (shared_ && MusicWanted()); }

// A driver that plays to no speaker can open only its one device: the music
// shares it, and its long buffer keeps the thread asleep (nobody waits for
// a clip there).
int SdlAudio::DeviceFrames() const { return shared_ && playsNowhere_ ? kMusicBufferFrames : kBufferFrames; }

bool SdlAudio::MusicWanted() { return musicGain_ > 0 && music_.Sounding() > 0; }

void SdlAudio::Sleep() {
  if (shared_) mix_->HookMusic(nullptr, nullptr);
  mix_->CloseAudio();
  channelsSet_ = false;
  device_ = Device::Asleep;
}

// Opens outside the lock, as at the start: plays asked for meanwhile queue.
void SdlAudio::Wake(Lock& lock) {
  device_ = Device::Opening;
  lock.unlock();
  const bool open = mix_->OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, DeviceFrames(), nullptr, 0) == 0;
  if (!open) log_(std::string("the sound device does not open again (") + SDL_GetError() + "); running silent");
  lock.lock();
  device_ = open ? Device::Open : Device::Silent;
  if (open) Opened();
  pendingClips_.clear();
  changed_.notify_all();
}

// The music's own device, opened outside the lock; the music starts with it
// (nothing renders while it is closed).
void SdlAudio::OpenMusic(Lock& lock) {
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kMusicBufferFrames;
  want.callback = &SdlAudio::MixMusic;
  want.userdata = this;
  mixBuffer_.assign(2 * kMusicBufferFrames, 0.0f);  // the callback never grows it
  lock.unlock();
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device) SDL_PauseAudioDevice(device, 0);
  lock.lock();
  if (!device) {
    // A driver with one output device: the music is mixed into the clips'.
    log_(std::string("no second sound device for the music (") + SDL_GetError() + "); it shares the clips'");
    shared_ = true;
    if (device_ == Device::Open) {
      mixBuffer_.assign(2 * DeviceFrames(), 0.0f);
      mix_->HookMusic(&SdlAudio::MixMusic, this);
    }
    return;
  }
  musicDevice_ = device;
}

// SDL_CloseAudioDevice waits for the callback, which takes only the music's
// own lock: this one may be held.
void SdlAudio::CloseMusic() {
  if (!musicDevice_) return;
  SDL_CloseAudioDevice(musicDevice_);
  musicDevice_ = 0;
}

// The music renderer: each track that plays live is rendered once, outside
// every lock, and the mixer switches to it.
void SdlAudio::RenderWork() {
  Lock lock(mutex_);
  while (!quit_) {
    renderDone_ = renderAsked_;
    lock.unlock();
    std::shared_ptr<const audio::Score> score = music_.NextToRender();
    if (score) {
      music_.AddRendered(score, audio::RenderTrack(score, kMusicBytes));
#ifdef __GLIBC__
      malloc_trim(0);  // what making it took goes back to the system, not to this thread's heap
#endif
    }
    lock.lock();
    rendering_ = score != nullptr;
    if (!score) changed_.notify_all();  // WaitUntilMusicRendered
    if (!score && renderDone_ == renderAsked_)
      renderChanged_.wait(lock, [this] { return quit_ || renderDone_ != renderAsked_; });
  }
}

void SdlAudio::WaitUntilMusicRendered() {
  Lock lock(mutex_);
  changed_.wait(lock, [this] {
    return device_ == Device::Silent || (!rendering_ && renderDone_ == renderAsked_ && !music_.NextToRender());
  });
}

bool SdlAudio::musicOpen() {
  Lock lock(mutex_);
  return musicDevice_ != 0;
}

bool SdlAudio::NextToMake(size_t* index) const {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (!clips_[i].chunk && same_[i] == static_cast<int32_t>(i)) {
      *index = i;
      return true;
    }
  return false;
}

// The music device's audio thread, once per buffer.
void SDLCALL SdlAudio::MixMusic(void* self, Uint8* stream, int len) {
  auto* audio = static_cast<SdlAudio*>(self);
  const int frames = len / static_cast<int>(sizeof(int16_t));
  std::vector<float>& buf = audio->mixBuffer_;
  if (static_cast<int>(buf.size()) < frames) buf.resize(frames);  // once: sized when the device opens
  audio->music_.Render(buf.data(), frames);
  auto* out = reinterpret_cast<int16_t*>(stream);
  for (int i = 0; i < frames; ++i) out[i] = audio::ToSample(buf[i]);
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
    const char* d = SDL_GetCurrentAudioDriver();
    const std::string driver = d ? d : "";
    {
      Lock lock(mutex_);
      playsNowhere_ = shared_ = driver == "dummy" || driver == "disk";
    }
    // Mono, no format changes allowed: SDL converts for the device, so chunks
    // are made once in one known format and mixed at half the work of stereo.
    if (mix_->OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, DeviceFrames(), nullptr, 0) != 0) {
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
  // The wait releases the lock, which lets the worker change device_. It ends only if Open() has
  // been called.
  changed_.wait(lock, [this] { return device_ != Device::Opening; });
}

bool SdlAudio::asleep() {
  Lock lock(mutex_);
  return device_ == Device::Asleep && !musicDevice_;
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
  if (!chunk) return;
  const auto sounds = std::chrono::duration<double>(static_cast<double>(chunk->alen) / sizeof(int16_t) / kSampleRate);
  clipsEnd_ = std::max(clipsEnd_, std::chrono::steady_clock::now() +
                                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(sounds));
  if (mix_->PlayChannel(-1, chunk, 0) >= 0) return;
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
  {
    Lock lock(mutex_);
    ++renderAsked_;
  }
  changed_.notify_all();  // a closed music device opens for it
  renderChanged_.notify_all();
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
