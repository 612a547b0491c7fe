#pragma once
// One sounding note of the synthesizer: an oscillator (band-limited sine,
// triangle, saw, square or pulse, with an optional detuned twin and a share
// of seeded noise), a plucked string (Karplus-Strong) or a bell (two-operator
// FM), shaped by an ADSR envelope and a state-variable filter. The same
// voice plays the notes of a score and the layers of a sound effect. Pure
// code: no allocation while it plays (its string buffer is fixed), mono.

#include <array>
#include <cstdint>

namespace nr::audio {

inline constexpr int kRate = 44100;

// What an instrument or an effect layer sounds like. Every value has a
// sensible default, so a recipe names only what differs.
struct Patch {
  enum class Kind : uint8_t { Tone, Pluck, Bell };
  enum class Wave : uint8_t { Sine, Triangle, Saw, Square, Pulse, Noise };
  enum class Filter : uint8_t { None, Low, High, Band };
  Kind kind = Kind::Tone;
  Wave wave = Wave::Sine;
  float width = 0.5f;  // pulse width
  float detune = 0;    // cents of a second oscillator (0: none)
  float noise = 0;     // share of seeded noise mixed in (0..1)
  uint32_t seed = 1;   // noise seed: the same recipe always sounds the same
  float attack = 0.005f, decay = 0.1f, sustain = 1, release = 0.08f;  // seconds; sustain 0..1
  Filter filter = Filter::None;
  float cutoff = 20000, cutoffEnd = -1;  // Hz; a sweep over the note when cutoffEnd >= 0
  float q = 0.7f;
  float fenv = 0, fdecay = 0.2f;                  // filter opens by (1 + fenv) at the note's start, decaying
  float drop = 0, dropTime = 0.05f;               // semitones the pitch starts above, falling
  float vibrato = 0, vibratoRate = 5;             // cents, Hz
  float grain = 0, grainDepth = 0.8f;             // random loudness flutter (Hz): scrapes, rustles
  float damp = 0.5f;                              // pluck: 0 bright .. 1 dull
  float ratio = 2, index = 2, indexDecay = 0.5f;  // bell: modulator ratio, depth, its decay (s)
  float gain = 1;
  float room = 0;  // share sent to the room
};

class Voice {
 public:
  // Starts a note: `freq` Hz (to `freqEnd` over `length` seconds when they
  // differ), held for `length` seconds, then released.
  void Start(const Patch& patch, float freq, float freqEnd, float length, float velocity, uint32_t seedOffset = 0);
  // Adds up to n samples into out; false once the note has died away.
  bool Render(float* out, int n);
  bool active() const { return active_; }
  void Release() { held_ = 0; }
  const Patch* patch() const { return patch_; }

 private:
  float Envelope();
  float Oscillator(float freq);
  float Filtered(float x, float cutoff);
  float Noise();

  const Patch* patch_ = nullptr;
  bool active_ = false;
  int64_t t_ = 0, held_ = 0;  // samples since start; samples still held
  float freq0_ = 440, sweep_ = 1, velocity_ = 1, lengthSec_ = 0;
  float env_ = 0, releaseFrom_ = 0;
  int stage_ = 0;  // 0 attack, 1 decay/sustain, 2 release
  float phase_ = 0, phase2_ = 0, modPhase_ = 0, tri_ = 0, tri2_ = 0;
  uint32_t rng_ = 1;
  float ic1_ = 0, ic2_ = 0;  // filter state
  float fg_ = 0, fk_ = 1, fa1_ = 0, fa2_ = 0, fa3_ = 0;
  float sweepLevel_ = 1, dropLevel_ = 1, fenvLevel_ = 1, cutLevel_ = 1;
  float grainLevel_ = 1, grainTarget_ = 1;
  int grainLeft_ = 0;
  // The string of a plucked note: one period of the lowest note playable.
  static constexpr int kString = 2400;
  std::array<float, kString> string_{};
  float delay_ = 100, last_ = 0;
  int write_ = 0;
};

}  // namespace nr::audio
