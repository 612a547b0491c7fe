/*
 * Filters the samples through two biquads in series, squares them, and averages the squares over
 * overlapping blocks. Two gating passes then pick the blocks that count. The result is -120 for no
 * samples or when no block passes the first gate, which callers can test for.
 */
#include "platform/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nr::audio {
namespace {

// z1 and z2 carry the filter's state from sample to sample, so each measurement needs fresh
// filters.
struct Biquad {
  double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
  double Run(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two stages of the K filter, designed for any sample rate.
Biquad Shelf(int rate) {
  const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * f0 / rate), vh = std::pow(10.0, gain / 20),
               vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
          (1 - k / q + k * k) / a0};
}
Biquad HighPass(int rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * f0 / rate), a0 = 1 + k / q + k * k;
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

}  // namespace

double IntegratedLoudness(const float* samples, size_t n, int rate) {
  if (n == 0) return -120;
  Biquad a = Shelf(rate), b = HighPass(rate);
  std::vector<double> sq(n);
  for (size_t i = 0; i < n; ++i) {
    const double y = b.Run(a.Run(samples[i]));
    sq[i] = y * y;
  }
  // At 44100 Hz a block is 17640 samples and the hop 4410, so one second gives 7 blocks. The hop
  // is at least 1, or clips under 4 samples would loop forever.
  const size_t block = std::min(n, static_cast<size_t>(0.4 * rate)), hop = std::max<size_t>(1, block / 4);
  std::vector<double> blocks;
  for (size_t start = 0; start + block <= n; start += hop) {
    double sum = 0;
    for (size_t i = start; i < start + block; ++i) sum += sq[i];
    blocks.push_back(sum / block);
  }
  auto lufs = [](double z) { return -0.691 + 10 * std::log10(std::max(z, 1e-12)); };
  // Averages power, not decibels; 0 means no block passed.
  auto gatedMean = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (double z : blocks)
      if (lufs(z) > gate) sum += z, ++count;
    return count ? sum / count : 0.0;
  };
  const double absolute = gatedMean(-70);
  if (absolute <= 0) return -120;
  // With as many blocks at -20 as at -50, the first mean is about -23, the gate -33, and the
  // result -20.
  return lufs(gatedMean(lufs(absolute) - 10));
}

}  // namespace nr::audio
