#pragma once
// The sounds of a scene as the back-ends make them: a clip from its effect
// recipe (platform/audio/Effect.h), or from a short description in the
// scene file (one oscillator, a sweep, an envelope, optional notes); a track
// as the score the music mixer plays (platform/audio/MusicPlayer.h), a short
// description turned into a one-instrument score. Samples are mono floats
// in -1 .. 1.

#include <memory>
#include <vector>

#include "platform/Backends.h"
#include "platform/audio/Score.h"

namespace nr {

inline constexpr int kSampleRate = 44100;

// The clip, played once.
std::vector<float> Synthesize(const SynthSound& sound, int sampleRate = kSampleRate);
// One pass of a described track's notes (rests silent), to be looped.
std::vector<float> SynthesizeLoop(const MusicTrack& track, int sampleRate = kSampleRate);
// For each clip, the first clip of the list made from the same recipe (a
// table's default repeated, a sound two tables share): the back-ends make
// and keep its samples once.
std::vector<int32_t> FirstOfSameSound(const std::vector<SynthSound>& clips);
// What the music mixer plays for the track; nullptr when it has no notes.
// The same score text gives the same score while one is held.
std::shared_ptr<const audio::Score> TrackScore(const MusicTrack& track);

// Frequency of a MIDI note (69 is A 440 Hz).
float MidiToHz(float note);

}  // namespace nr
