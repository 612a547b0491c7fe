/*
 * Turns a patch and a pitch into samples, one voice per note. Start resets the running state and
 * fixes the per-note rates; Render then walks sample by sample through pitch, Envelope, the string
 * or Oscillator, Filtered and the grain flutter, and adds the result to the caller's buffer. The
 * sample counters t_ and held_ tie the steps together: the first drives timing, the second decides
 * when sweeps stop and the release begins. Start must come first, and its patch must outlive the
 * note, since only a pointer is kept.
 */
#include "platform/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nr::audio {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
// From full level the release passes this after about twice `release`: exp(-4.6 * 2) is roughly
// 1e-4.
constexpr float kSilent = 1e-4f;

// The correction that takes the step out of a naive saw or square at a
// wrap of its phase (PolyBLEP): what keeps their overtones from folding
// back below the Nyquist frequency as audible whistles.
float Blep(float t, float dt) {
  // Just after the wrap the result runs from -1 up to 0, just before it from 0 up to 1. A saw thus
  // meets at 0 from both sides: -1 - (-1) and 1 - 1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

float Wrap(float p) { return p - std::floor(p); }

float Sine(float phase) { return std::sin(kTwoPi * phase); }

// `tri` is the caller's integrator, so each oscillator of a detuned pair needs its own.
float Wave(Patch::Wave w, float phase, float dt, float width, float& tri) {
  switch (w) {
    case Patch::Wave::Sine: return Sine(phase);
    case Patch::Wave::Saw: return 2 * phase - 1 - Blep(phase, dt);
    case Patch::Wave::Square:
    case Patch::Wave::Pulse:
    case Patch::Wave::Triangle: {
      // The clamp keeps the two edges of a pulse apart, so neither level vanishes.
      const float pw = w == Patch::Wave::Pulse ? std::clamp(width, 0.05f, 0.95f) : 0.5f;
      float sq = phase < pw ? 1.0f : -1.0f;
      sq += Blep(phase, dt);
      // The shifted phase is 0 exactly where phase equals pw, which puts the second correction on
      // the falling edge.
      sq -= Blep(Wrap(phase + 1 - pw), dt);
      if (w != Patch::Wave::Triangle) return sq * 0.8f;
      // A triangle is the integral of the band-limited square (leaky, so it
      // never drifts).
      tri = 0.999f * tri + 4 * dt * sq;
      return tri;
    }
    // Oscillator draws noise itself, as the generator's state belongs to the voice.
    case Patch::Wave::Noise: return 0;
  }
  return 0;
}

}  // namespace

void Voice::Start(const Patch& patch, float freq, float freqEnd, float length, float velocity, uint32_t seedOffset) {
  patch_ = &patch;
  active_ = true;
  t_ = 0;
  // At least a millisecond, which makes held_ 44 or more, so the division for sweep_ never meets
  // zero.
  lengthSec_ = std::max(0.001f, length);
  held_ = static_cast<int64_t>(lengthSec_ * kRate);
  freq0_ = std::clamp(freq, 10.0f, 18000.0f);
  const float f1 = std::clamp(freqEnd > 0 ? freqEnd : freq, 10.0f, 18000.0f);
  // A ratio per sample, so the pitch moves by equal intervals in equal times: 440 to 880 Hz over
  // one second multiplies by 2^(1/44100) each sample.
  sweep_ = f1 != freq0_ ? std::pow(f1 / freq0_, 1.0f / static_cast<float>(held_)) : 1.0f;
  velocity_ = velocity;
  env_ = 0;
  stage_ = 0;
  phase_ = phase2_ = modPhase_ = 0;
  tri_ = tri2_ = 0;
  ic1_ = ic2_ = 0;
  rng_ = (patch.seed * 2654435761u) ^ (seedOffset * 40503u + 0x9e3779b9u);
  // Zero is the one state an xorshift generator can't leave; it would give a constant instead of
  // noise.
  if (rng_ == 0) rng_ = 1;
  grainLevel_ = grainTarget_ = 1;
  grainLeft_ = 0;
  sweepLevel_ = dropLevel_ = fenvLevel_ = cutLevel_ = 1;
  if (patch.kind == Patch::Kind::Pluck) {
    // The period in samples: 440 Hz gives about 100.2. The upper clamp of 2398 means strings go no
    // lower than about 18.4 Hz.
    delay_ = std::clamp(kRate / freq0_, 2.0f, static_cast<float>(kString - 2));
    const int n = static_cast<int>(delay_) + 2;
    // The pluck: a burst of noise, softened by the damping (a dull pluck is a
    // finger, a bright one a plectrum).
    float lp = 0;
    // The whole buffer is written, not just the burst, so nothing of an earlier note on this voice
    // remains.
    for (int i = 0; i < kString; ++i) {
      const float x = i < n ? Noise() : 0;
      lp += (x - lp) * (1 - 0.8f * patch.damp);
      string_[i] = lp;
    }
    // Reading starts delay_ behind this point, inside the burst: with 100.2, n is 102 and the
    // first read falls near 1.8.
    write_ = n % kString;
    last_ = 0;
  }
}

// Xorshift; the top 24 bits, which a float holds exactly, are scaled to -1 up to just under 1.
// Waveform, string and grain share this one sequence, so adding or reordering a call changes the
// noise that follows.
float Voice::Noise() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ >> 8) * (2.0f / 16777216.0f) - 1;
}

float Voice::Envelope() {
  const Patch& p = *patch_;
  // Also cuts an attack short; the release then falls from whatever level was reached.
  if (held_ <= 0 && stage_ < 2) {
    stage_ = 2;
    releaseFrom_ = env_;
  }
  switch (stage_) {
    case 0:
      env_ += 1.0f / std::max(1.0f, p.attack * kRate);
      if (env_ >= 1) {
        env_ = 1;
        stage_ = 1;
      }
      break;
    case 1: {
      // Exponential fall toward the sustain level: about 99 % of the way in `decay`.
      const float k = 1 - std::exp(-4.6f / std::max(1.0f, p.decay * kRate));
      env_ += (p.sustain - env_) * k;
      break;
    }
    default: {
      const float k = std::exp(-4.6f / std::max(1.0f, p.release * kRate));
      env_ *= k;
      // Only the release ends a voice. A note with sustain 0 stays active, though silent, until
      // its hold runs out.
      if (env_ < kSilent) active_ = false;
    }
  }
  return env_;
}

float Voice::Oscillator(float freq) {
  const Patch& p = *patch_;
  const float dt = std::min(0.5f, freq / kRate);
  float x = 0;
  if (p.kind == Patch::Kind::Bell) {
    const float seconds = static_cast<float>(t_) / kRate;
    // The depth falls by a factor of e every indexDecay seconds, so the overtones fade and the
    // tone nears a plain sine.
    const float depth = p.index * std::exp(-seconds / std::max(0.01f, p.indexDecay));
    x = std::sin(kTwoPi * phase_ + depth * Sine(modPhase_));
    modPhase_ = Wrap(modPhase_ + dt * p.ratio);
  } else if (p.wave == Patch::Wave::Noise) {
    x = Noise();
  } else {
    x = Wave(p.wave, phase_, dt, p.width, tri_);
    if (p.detune != 0) {
      // 1200 cents make an octave: 12 cents turn 440 Hz into about 443, which beats three times a
      // second.
      const float dt2 = std::min(0.5f, dt * std::exp2(p.detune / 1200));
      x = 0.5f * (x + Wave(p.wave, phase2_, dt2, p.width, tri2_));
      phase2_ = Wrap(phase2_ + dt2);
    }
    if (p.noise > 0) x = x * (1 - p.noise) + Noise() * p.noise;
  }
  phase_ = Wrap(phase_ + dt);
  return x;
}

float Voice::Filtered(float x, float cutoff) {
  const Patch& p = *patch_;
  if (p.filter == Patch::Filter::None) return x;
  // Coefficients every 16 samples: tan is dear, and the cutoff moves slowly.
  if ((t_ & 15) == 0) {
    // Stopping short of half the sample rate keeps tan away from its pole.
    const float fc = std::clamp(cutoff, 20.0f, 0.45f * kRate);
    fg_ = std::tan(std::numbers::pi_v<float> * fc / kRate);
    fk_ = 1 / std::max(0.3f, p.q);
    fa1_ = 1 / (1 + fg_ * (fg_ + fk_));
    fa2_ = fg_ * fa1_;
    fa3_ = fg_ * fa2_;
  }
  const float v3 = x - ic2_;
  const float v1 = fa1_ * ic1_ + fa2_ * v3;
  const float v2 = ic2_ + fa2_ * ic1_ + fa3_ * v3;
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  switch (p.filter) {
    case Patch::Filter::Low: return v2;
    case Patch::Filter::High: return x - fk_ * v1 - v2;
    // Scaled by fk_ so the peak stays at 1 whatever q is.
    case Patch::Filter::Band: return v1 * fk_;
    default: return x;
  }
}

// Adds rather than overwrites, so several voices can share a buffer that the caller has cleared.
// When the note ends inside the block, the rest of `out` is left untouched.
bool Voice::Render(float* out, int n) {
  if (!active_) return false;
  const Patch& p = *patch_;
  const float dropK = p.drop != 0 ? std::exp(-1.0f / std::max(1.0f, p.dropTime * kRate)) : 0;
  const float fdecayK = std::exp(-1.0f / std::max(1.0f, p.fdecay * kRate));
  const float gain = p.gain * velocity_;
  const bool sweepCut = p.cutoffEnd >= 0;
  const float cutRatio =
      sweepCut ? std::pow(std::max(20.0f, p.cutoffEnd) / std::max(20.0f, p.cutoff), 1.0f / lengthSec_ / kRate) : 1;
  for (int i = 0; i < n; ++i) {
    const float seconds = static_cast<float>(t_) / kRate;
    // Stops with the hold, so the release rings on at the pitch reached.
    if (held_ > 0) sweepLevel_ *= sweep_;
    float freq = freq0_ * sweepLevel_;
    if (p.drop != 0) {
      // With drop 12 the note starts an octave up; after dropTime seconds about 4.4 semitones
      // remain.
      freq *= std::exp2(p.drop / 12 * dropLevel_);
      dropLevel_ *= dropK;
    }
    if (p.vibrato != 0)
      freq *= std::exp2(p.vibrato / 1200 * Sine(Wrap(seconds * p.vibratoRate)) * std::min(1.0f, seconds * 3));
    const float env = Envelope();
    float x;
    if (p.kind == Patch::Kind::Pluck) {
      // Karplus-Strong: the string's period read back (fractional delay),
      // averaged with its neighbour and fed back a little damped.
      float pos = static_cast<float>(write_) - delay_;
      if (pos < 0) pos += kString;
      const int i0 = static_cast<int>(pos), i1 = (i0 + 1) % kString;
      const float f = pos - static_cast<float>(i0);
      const float y = string_[i0] + (string_[i1] - string_[i0]) * f;
      // Averaging makes high overtones die first. The factor is the loss per period: at 440 Hz it
      // alone leaves about 80 % after a second with damp 0, and about 14 % with damp 1.
      const float fb = 0.5f * (y + last_) * (0.9995f - 0.004f * p.damp);
      last_ = y;
      string_[write_] = fb;
      write_ = (write_ + 1) % kString;
      x = y;
    } else {
      x = Oscillator(freq);
    }
    float cutoff = p.cutoff;
    if (sweepCut && held_ > 0) cutLevel_ *= cutRatio;
    cutoff *= cutLevel_;
    if (p.fenv != 0) {
      cutoff *= 1 + p.fenv * fenvLevel_;
      fenvLevel_ *= fdecayK;
    }
    x = Filtered(x, cutoff);
    if (p.grain > 0) {
      if (--grainLeft_ <= 0) {
        // Noise() + 1 spans 0 to 2, so the gap is 0.5 to 1.5 times the mean: grain 20 gives about
        // 1100 to 3300 samples.
        grainLeft_ = std::max(1, static_cast<int>(kRate / p.grain * (0.5f + 0.5f * (Noise() + 1))));
        grainTarget_ = 1 - p.grainDepth * 0.5f * (Noise() + 1);
      }
      // Gliding 1 % of the way each sample avoids a click at every new target.
      grainLevel_ += (grainTarget_ - grainLevel_) * 0.01f;
      x *= grainLevel_;
    }
    out[i] += x * env * gain;
    ++t_;
    --held_;
    if (!active_) return false;
  }
  return true;
}

}  // namespace nr::audio
