#pragma once
// Placeholder sounds made from their short descriptions: one oscillator
// (sine, square, triangle, saw or noise), a frequency sweep, an attack and
// release envelope and an optional sequence of notes. Samples are mono floats
// in -1 .. 1.

#include <vector>

#include "platform/Backends.h"

namespace nr {

inline constexpr int kSampleRate = 44100;

// The clip, played once.
std::vector<float> Synthesize(const SynthSound& sound, int sampleRate = kSampleRate);
// One pass of the track's notes (rests silent), to be looped.
std::vector<float> SynthesizeLoop(const MusicTrack& track, int sampleRate = kSampleRate);

// Frequency of a MIDI note (69 is A 440 Hz).
float MidiToHz(float note);

}  // namespace nr
