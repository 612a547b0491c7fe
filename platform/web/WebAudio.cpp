#include "platform/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Synth.h"

namespace nr::web {
namespace {

// The bodies below are JavaScript, which clang-format would mangle (it splits ===).
// clang-format off
EM_JS(void, nr_js_audio_reset, (), { Module.page.audio.reset(); });
EM_JS(void, nr_js_audio_samples, (int index, const float* samples, int count, int rate), {
  Module.page.audio.samples(index, HEAPF32.subarray(samples >> 2, (samples >> 2) + count), rate);
});
EM_JS(void, nr_js_audio_play, (int index), { Module.page.audio.play(index); });
EM_JS(double, nr_js_audio_ahead, (), { return Module.page.audio.ahead(); });
EM_JS(void, nr_js_audio_stream, (const float* samples, int count, int rate), {
  Module.page.audio.stream(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), rate);
});
EM_JS(void, nr_js_audio_gain, (const char* name, float gain), { Module.page.audio.gain(UTF8ToString(name), gain); });
// clang-format on

// A block of 93 ms; the page plays a little over half a second behind what
// is rendered, enough for a slow frame, short enough that a track stops soon.
constexpr int kBlock = 4096;
constexpr double kAhead = 0.55;
constexpr int kMaxBlocksPerFrame = 8;

float DecibelsToGain(float decibels) {
  // Written as a negation so that NaN also ends as silence. Above the limit, -20 dB gives 0.1 and
  // 0 dB gives 1; positive values are capped at 1.
  if (!(decibels > -80)) return 0;
  return std::min(1.0f, std::pow(10.0f, decibels / 20));
}

}  // namespace

void WebAudio::Load(const std::vector<SynthSound>& clips, const std::vector<MusicTrack>& music) {
  clips_ = clips;
  clipSent_.assign(clips.size(), 0);
  same_ = FirstOfSameSound(clips);
  std::vector<std::shared_ptr<const audio::Score>> scores;
  for (const MusicTrack& t : music) scores.push_back(TrackScore(t));
  music_.SetTracks(std::move(scores));
  nr_js_audio_reset();
}

void WebAudio::PlayClip(int32_t clip) {
  if (clip < 0 || clip >= static_cast<int32_t>(clips_.size())) return;
  clip = same_[clip];
  if (!clipSent_[clip]) {
    const std::vector<float> samples = Synthesize(clips_[clip]);
    nr_js_audio_samples(clip, samples.data(), static_cast<int>(samples.size()), kSampleRate);
    clipSent_[clip] = 1;
  }
  nr_js_audio_play(clip);
}

void WebAudio::SetMusicPlaying(int32_t track, bool playing) { music_.Play(track, playing); }

void WebAudio::Pump() {
  double ahead = nr_js_audio_ahead();
  if (ahead < 0 || music_.Sounding() == 0) return;  // locked, or nothing to play
  block_.resize(kBlock);
  for (int n = 0; ahead < kAhead && n < kMaxBlocksPerFrame; ++n) {
    music_.Render(block_.data(), kBlock);
    nr_js_audio_stream(block_.data(), kBlock, kSampleRate);
    ahead += static_cast<double>(kBlock) / kSampleRate;
  }
}

void WebAudio::SetMixerParameter(std::string_view name, float decibels) {
  const std::string n(name);
  nr_js_audio_gain(n.c_str(), DecibelsToGain(decibels));
}

}  // namespace nr::web
