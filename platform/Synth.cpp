#include "platform/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <numbers>
#include <string_view>
#include <unordered_map>

#include "platform/audio/Effect.h"

namespace nr {
namespace {

// Scene files are outside input: keep sizes sane whatever they say.
constexpr float kMinLength = 0.001f, kMaxClipLength = 10, kMaxLoopLength = 60;
constexpr float kMinFreq = 1, kMaxFreq = 20000;
constexpr size_t kMaxNotes = 1000;
constexpr float kNoteAttack = 0.01f, kNoteRelease = 0.05f;

float Clamp(float v, float lo, float hi) { return std::isfinite(v) ? std::clamp(v, lo, std::max(lo, hi)) : lo; }

// One period of a sine, read with linear interpolation: far cheaper than
// std::sin per sample, and within 1e-6 of it.
constexpr int kSineSize = 4096;
const std::array<float, kSineSize + 1>& SineTable() {
  static const std::array<float, kSineSize + 1> table = [] {
    std::array<float, kSineSize + 1> t{};
    for (int i = 0; i <= kSineSize; ++i) t[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / kSineSize));
    return t;
  }();
  return table;
}

float SineAt(float phase) {
  const float x = phase * kSineSize;
  const int i = static_cast<int>(x);
  const float f = x - static_cast<float>(i);
  const auto& t = SineTable();
  return t[i] + (t[i + 1] - t[i]) * f;
}

class Oscillator {
 public:
  explicit Oscillator(SynthSound::Wave wave) : wave_(wave) {}
  float Next(float freq, int sampleRate) {
    const float p = phase_;
    phase_ += freq / sampleRate;
    phase_ -= std::floor(phase_);
    switch (wave_) {
      case SynthSound::Wave::Sine: return SineAt(p);
      case SynthSound::Wave::Square: return p < 0.5f ? 0.7f : -0.7f;  // softened: squares sound louder
      case SynthSound::Wave::Triangle: return 4 * std::abs(p - 0.5f) - 1;
      case SynthSound::Wave::Saw: return 0.8f * (2 * p - 1);
      case SynthSound::Wave::Noise:
        noise_ = noise_ * 1664525u + 1013904223u;
        return static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 23) - 1;
    }
    return 0;
  }

 private:
  SynthSound::Wave wave_;
  float phase_ = 0;
  uint32_t noise_ = 22222u;
};

// Linear attack from silence and release to silence, shortened to fit the note.
float Envelope(int i, int n, int attack, int release) {
  float e = 1;
  if (attack > 0 && i < attack) e = static_cast<float>(i) / attack;
  if (release > 0 && i >= n - release) e = std::min(e, static_cast<float>(n - i) / release);
  return e;
}

// One tone of n samples into out, from freq0 to freq1 (exponential sweep).
void Tone(std::vector<float>& out, Oscillator& osc, int n, float freq0, float freq1, float attackSec, float releaseSec,
          float volume, int sampleRate) {
  int attack = static_cast<int>(attackSec * sampleRate), release = static_cast<int>(releaseSec * sampleRate);
  if (attack + release > n) {
    const float share = static_cast<float>(n) / std::max(1, attack + release);
    attack = static_cast<int>(attack * share);
    release = static_cast<int>(release * share);
  }
  // An exponential sweep is a constant factor per sample (one pow per tone,
  // not one per sample).
  const double step = n > 1 && freq1 != freq0 ? std::pow(double(freq1) / freq0, 1.0 / (n - 1)) : 1.0;
  double freq = freq0;
  const size_t start = out.size();
  out.resize(start + n);
  float* dst = out.data() + start;
  for (int i = 0; i < n; ++i, freq *= step)
    dst[i] = osc.Next(static_cast<float>(freq), sampleRate) * Envelope(i, n, attack, release) * volume;
}

// The first `count` notes, n samples each, one after another; a note of 0 or
// less is a rest.
void Notes(std::vector<float>& out, Oscillator& osc, const std::vector<float>& notes, size_t count, int n,
           float attackSec, float releaseSec, float volume, int sampleRate) {
  out.reserve(n * count);
  for (size_t k = 0; k < count; ++k) {
    const float note = notes[k];
    if (note <= 0) {
      out.insert(out.end(), n, 0.0f);
      continue;
    }
    const float f = Clamp(MidiToHz(note), kMinFreq, kMaxFreq);
    Tone(out, osc, n, f, f, attackSec, releaseSec, volume, sampleRate);
  }
}

}  // namespace

float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69) / 12); }

std::vector<float> Synthesize(const SynthSound& s, int sampleRate) {
  if (!s.recipe.empty()) {
    // Recipes are checked when the scene loads; a broken one is silent.
    auto effect = audio::ParseEffect(s.recipe, nullptr);
    return effect ? audio::RenderEffect(*effect) : std::vector<float>{};
  }
  const float volume = Clamp(s.volume, 0, 1);
  const float attack = Clamp(s.attack, 0, kMaxClipLength), release = Clamp(s.release, 0, kMaxClipLength);
  std::vector<float> out;
  Oscillator osc(s.wave);
  if (s.notes.empty()) {
    const int n = static_cast<int>(Clamp(s.length, kMinLength, kMaxClipLength) * sampleRate);
    out.reserve(n);
    Tone(out, osc, n, Clamp(s.freq, kMinFreq, kMaxFreq), Clamp(s.freqEnd, kMinFreq, kMaxFreq), attack, release, volume,
         sampleRate);
    return out;
  }
  const size_t count = std::min(s.notes.size(), kMaxNotes);
  const float noteLength = Clamp(s.length, kMinLength, kMaxClipLength / count);
  const int n = static_cast<int>(noteLength * sampleRate);
  Notes(out, osc, s.notes, count, n, attack, release, volume, sampleRate);
  return out;
}

std::vector<float> SynthesizeLoop(const MusicTrack& track, int sampleRate) {
  std::vector<float> out;
  if (track.notes.empty()) return out;
  const size_t count = std::min(track.notes.size(), kMaxNotes);
  const float noteLength = Clamp(track.noteLength, kMinLength, kMaxLoopLength / count);
  const int n = static_cast<int>(noteLength * sampleRate);
  const float volume = Clamp(track.volume, 0, 1);
  Oscillator osc(track.wave);
  Notes(out, osc, track.notes, count, n, kNoteAttack, std::min(kNoteRelease, noteLength / 3), volume, sampleRate);
  return out;
}

std::vector<int32_t> FirstOfSameSound(const std::vector<SynthSound>& clips) {
  std::vector<int32_t> first(clips.size());
  std::unordered_map<std::string_view, int32_t> byRecipe;
  for (size_t i = 0; i < clips.size(); ++i) {
    first[i] = static_cast<int32_t>(i);
    if (clips[i].recipe.empty()) continue;
    first[i] = byRecipe.emplace(clips[i].recipe, static_cast<int32_t>(i)).first->second;
  }
  return first;
}

std::shared_ptr<const audio::Score> TrackScore(const MusicTrack& track) {
  if (!track.score.empty()) {
    // One text, one score while any holds it: a track's rendering (kept by
    // the score) is found again when a later scene plays the same music.
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<const audio::Score>, std::less<>> parsed;
    std::lock_guard lock(mutex);
    if (auto it = parsed.find(track.score); it != parsed.end())
      if (auto kept = it->second.lock()) return kept;
    std::erase_if(parsed, [](const auto& entry) { return entry.second.expired(); });
    auto score = audio::ParseScore(track.score, nullptr);
    if (!score) return nullptr;
    auto shared = std::make_shared<const audio::Score>(std::move(*score));
    parsed[track.score] = shared;
    return shared;
  }
  if (track.notes.empty()) return nullptr;
  // A described track: one instrument, one beat a second, each note
  // noteLength long.
  audio::Score score;
  score.tempo = 60;
  audio::Patch p;
  constexpr audio::Patch::Wave kWaves[] = {audio::Patch::Wave::Sine, audio::Patch::Wave::Square,
                                           audio::Patch::Wave::Triangle, audio::Patch::Wave::Saw,
                                           audio::Patch::Wave::Noise};
  p.wave = kWaves[static_cast<int>(track.wave)];
  const float noteLength =
      Clamp(track.noteLength, kMinLength, kMaxLoopLength / std::max<size_t>(1, track.notes.size()));
  p.attack = kNoteAttack;
  p.release = std::min(kNoteRelease, noteLength / 3);
  p.gain = Clamp(track.volume, 0, 1);
  score.instrumentNames.push_back("line");
  score.instruments.push_back(p);
  const size_t count = std::min(track.notes.size(), kMaxNotes);
  for (size_t k = 0; k < count; ++k)
    if (track.notes[k] > 0) score.notes.push_back({k * noteLength, noteLength * 0.999, track.notes[k], 1, 0});
  score.lengthBeats = count * noteLength;
  return std::make_shared<const audio::Score>(std::move(score));
}

}  // namespace nr
