#pragma once
// Loudness as a listener hears it: K-weighted (a high shelf for the head,
// a high-pass below the bass), mean square over 400 ms blocks gated at
// -70 and then at 10 below their average, in LUFS. A clip shorter than a
// block is one block. Used to bring every effect to one level, and by the
// measurements.

#include <cstddef>
#include <vector>

namespace nr::audio {

double IntegratedLoudness(const float* samples, size_t n, int rate);
inline double IntegratedLoudness(const std::vector<float>& s, int rate) {
  return IntegratedLoudness(s.data(), s.size(), rate);
}

}  // namespace nr::audio
