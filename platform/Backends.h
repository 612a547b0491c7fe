#pragma once
// What the engine asks of a back-end (SDL window, headless runner, browser):
// sound output and operating-system services. Drawing reads the ElementTree
// directly (platform/sdl/Renderer.h, platform/web/CanvasPainter.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nr {

// A clip: the text of its effect recipe (assets/sound/effects/NAME.sfx), or
// else a simple tone from a short description in the scene file.
struct SynthSound {
  enum class Wave { Sine, Square, Triangle, Saw, Noise };
  std::string name;
  Wave wave = Wave::Sine;
  float freq = 440;                        // Hz at the start
  float freqEnd = 440;                     // Hz at the end (a sweep when different)
  float length = 0.1f;                     // seconds
  float attack = 0.005f, release = 0.05f;  // seconds
  float volume = 0.5f;                     // 0..1
  std::vector<float> notes;                // optional: MIDI notes played one after another, each `length` long
  std::string recipe;                      // the recipe's text; when set, the fields above are unused
};

// A music track: the text of its score (assets/sound/music/NAME.score), or
// else a looped line of notes of one wave.
struct MusicTrack {
  std::string name;
  SynthSound::Wave wave = SynthSound::Wave::Triangle;
  std::vector<float> notes;  // MIDI note numbers; 0 is a rest
  float noteLength = 0.3f;   // seconds per note
  float volume = 0.15f;
  std::string score;  // the score's text; when set, the fields above are unused
};

class AudioOut {
 public:
  virtual ~AudioOut() = default;
  // Called once per scene load, before anything plays.
  virtual void Load(const std::vector<SynthSound>& clips, const std::vector<MusicTrack>& music) = 0;
  // Plays a clip once; plays overlap and nothing stops them.
  virtual void PlayClip(int32_t clip) = 0;
  // Starts or stops a looped track (called only when the wanted state changes).
  virtual void SetMusicPlaying(int32_t track, bool playing) = 0;
  // Exposed mixer parameters, in decibels (0 full, -80 silent): "BGMVol", "SEVol".
  virtual void SetMixerParameter(std::string_view name, float decibels) = 0;
};

class SystemServices {
 public:
  virtual ~SystemServices() = default;
  // Opens a page in the system's browser; false when it could not.
  virtual bool OpenUrl(std::string_view address) = 0;
  // The user's preferred languages, most preferred first ("ja", "en-US" ...).
  virtual std::vector<std::string> PreferredLocales() = 0;
  virtual void Log(std::string_view line) = 0;
};

}  // namespace nr
