#pragma once
// Sound through SDL_mixer. The device opens on a worker thread, so the first
// frame never waits for it (a missing device's fallback can take a tenth of
// a second); plays asked for meanwhile are played as soon as it is open.
// Each clip is synthesized once per scene, by the same worker in table
// order, or on the spot by the first play that finds it not yet made; clips
// play once on any free effect channel, so they overlap (when all are busy
// the oldest gives way).
//
// Music plays on a device of its own with a long buffer, so its audio thread
// wakes a few times a second, while clips keep SDL_mixer's short one. A
// track is synthesised live only until a second worker has rendered it once
// (audio::MusicMixer, RenderTrack); then its samples are copied. "BGMVol"
// and "SEVol" (decibels, 0 full, -80 silent) set the volume of the music and
// of the effect channels. Without a sound device it falls back to SDL's
// dummy driver, and without that it stays silent: sound never stops the game.
//
// Either device, once it has had nothing to play (no clip; no audible
// music) for a few seconds, is closed, since SDL's audio thread wakes for
// every buffer even when paused; the next sound opens it again on the worker
// and is played as soon as it is open, from its start. It closes only after
// real silence and opens into a clip's own fade-in or the music's start, so
// neither end clicks. The worker sleeps until the next such moment is due.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <SDL_mixer.h>

#include "platform/Backends.h"
#include "platform/audio/MusicPlayer.h"

namespace nr::sdl {

struct MixerLibrary;

class SdlAudio final : public AudioOut {
 public:
  using LogFn = std::function<void(std::string_view)>;
  static constexpr int kEffectChannels = 32;
  // Seconds of silence before a device is closed.
  static constexpr double kSleepAfter = 3;
  // The music device's buffer: about 0.74 s, so its thread wakes a few times
  // a second (music may start, stop or mute that late; clips never wait for it).
  static constexpr int kMusicBufferFrames = 32768;
  // The most rendered music kept (16-bit mono: about 190 s of it).
  static constexpr size_t kMusicBytes = 16u << 20;

  // Starts opening the device in the background, at once or (openNow false)
  // at Open(): a window opens it once SDL's video has started. Until then
  // the scene's sounds are noted and plays queued. `log` may be called from
  // the worker thread.
  explicit SdlAudio(LogFn log, bool openNow = true, double sleepAfter = kSleepAfter);
  void Open();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void Load(const std::vector<SynthSound>& clips, const std::vector<MusicTrack>& music) override;
  void PlayClip(int32_t clip) override;
  void SetMusicPlaying(int32_t track, bool playing) override;
  void SetMixerParameter(std::string_view name, float decibels) override;

  // These wait until the device has opened (or failed to).
  bool silent();
  std::string driver();
  // Waits until every sound of the scene is made (for tests and benchmarks).
  void WaitUntilMade();
  // Both devices closed for silence (they open again at the next sound).
  bool asleep();
  // Effect channels sounding now (0 while the device is not open: SDL_mixer
  // must not be asked then).
  int clipsPlaying();

  // Mixer volume (0 .. MIX_MAX_VOLUME) that "SEVol" gives the effects; the
  // gain "BGMVol" gives the music.
  int effectVolume() const;
  float musicGain() const { return musicGain_; }
  // Tracks sounding now (playing or fading out).
  int musicSounding() { return music_.Sounding(); }
  // The music device is open.
  bool musicOpen();
  // Waits until every playing track is rendered (for tests and benchmarks).
  void WaitUntilMusicRendered();
  // Bytes of rendered music kept; tracks playing from it.
  size_t musicBytes() { return music_.renderedBytes(); }
  int musicRendered() { return music_.playingRendered(); }
  // Bytes of samples held for the scene's clips.
  size_t clipBytes();

 private:
  struct Sound {
    std::vector<int16_t> samples;  // mono, in the device's sample format
    // Made here, not by SDL_mixer, so it needs no open device and outlives
    // one; it points into samples.
    std::unique_ptr<Mix_Chunk> chunk;
  };
  enum class Device { Opening, Open, Asleep, Silent };
  using Lock = std::unique_lock<std::mutex>;

  void Work();
  void WorkUntilQuit();
  bool OpenDevice();
  void Opened();  // under the lock, device just opened
  // Whether anything is to be heard now or soon (under the lock).
  bool Wanted();
  bool ClipsWanted();        // under the lock
  bool MusicWanted();        // under the lock
  int DeviceFrames() const;  // the clips' device buffer (under the lock)
  void Sleep();              // under the lock, device open
  void Wake(Lock& lock);     // device asleep
  void OpenMusic(Lock& lock);
  void CloseMusic();  // under the lock
  void RenderWork();  // the music renderer's thread
  void WaitOpened(Lock& lock);
  void SetUpChannels();  // under the lock, device open
  void Release();        // under the lock
  void ApplyVolumes();   // under the lock
  // The clip made now if the worker has not made it yet (under the lock).
  Mix_Chunk* ClipChunk(int32_t clip);
  void PlayNow(int32_t clip);
  // The next clip the worker should make; false: none.
  bool NextToMake(size_t* index) const;
  static void SDLCALL MixMusic(void* self, Uint8* stream, int len);
  void Install(Sound& s, std::vector<int16_t> samples);

  LogFn log_;
  const MixerLibrary* mix_ = nullptr;  // loaded by the worker
  std::mutex mutex_;
  std::condition_variable changed_;
  std::condition_variable renderChanged_;
  Device device_ = Device::Opening;
  bool startedAudio_ = false;
  bool quit_ = false;
  bool channelsSet_ = false;
  std::string driver_;
  long generation_ = 0;  // counts Loads, so a sound made for an old scene is dropped
  std::vector<SynthSound> clipSpecs_;
  std::vector<Sound> clips_;
  std::vector<int32_t> same_;          // per clip: the clip whose samples it plays
  std::vector<int32_t> pendingClips_;  // asked for while the device opened
  double sleepAfter_;
  std::chrono::steady_clock::time_point clipsEnd_{};  // when the clips played last have sounded out
  SDL_AudioDeviceID musicDevice_ = 0;
  bool shared_ = false;                    // the music plays on the clips' device (a driver with one)
  bool playsNowhere_ = false;              // a driver no one hears (dummy, disk)
  long renderAsked_ = 0, renderDone_ = 0;  // plays the renderer has been told of / has looked at
  bool rendering_ = false;
  audio::MusicMixer music_;
  std::vector<float> mixBuffer_;  // the music hook's, on the audio thread
  float effectGain_ = 1, musicGain_ = 1;
  std::thread worker_, renderer_;
};

// 0 dB is full, -80 dB and below (or not a number) silent.
float DecibelsToGain(float decibels);

}  // namespace nr::sdl
