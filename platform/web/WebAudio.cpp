/*
 * Passes the engine's sound calls to the page, naming each sound by its index in the lists given
 * to Load. The sent flags make sure a sound is synthesized and handed over once per Load, just
 * before it is first needed. Until Load has filled the lists, every index is out of range and
 * ignored.
 */
#include "platform/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Synth.h"

namespace nr::web {
namespace {

EM_JS(void, nr_js_audio_reset, (), { Module.page.audio.reset(); });
// The pointer is a byte address, and shifting it by 2 gives the index of a 4-byte float: address
// 4096 is element 1024. The subarray is a view of the program's memory, not a copy.
EM_JS(void, nr_js_audio_samples, (int kind, int index, const float* samples, int count, int rate), {
  Module.page.audio.samples(kind, index, HEAPF32.subarray(samples >> 2, (samples >> 2) + count), rate);
});
EM_JS(void, nr_js_audio_play, (int index), { Module.page.audio.play(index); });
EM_JS(void, nr_js_audio_music, (int index, int playing), { Module.page.audio.music(index, playing); });
EM_JS(void, nr_js_audio_gain, (const char* name, float gain), { Module.page.audio.gain(UTF8ToString(name), gain); });

constexpr int kClip = 0, kTrack = 1;

float DecibelsToGain(float decibels) {
  // Written as a negation so that NaN also ends as silence. Above the limit, -20 dB gives 0.1 and
  // 0 dB gives 1; positive values are capped at 1.
  if (!(decibels > -80)) return 0;
  return std::min(1.0f, std::pow(10.0f, decibels / 20));
}

void Send(int kind, int index, const std::vector<float>& samples) {
  nr_js_audio_samples(kind, index, samples.data(), static_cast<int>(samples.size()), kSampleRate);
}

}  // namespace

void WebAudio::Load(const std::vector<SynthSound>& clips, const std::vector<MusicTrack>& music) {
  clips_ = clips;
  music_ = music;
  clipSent_.assign(clips.size(), 0);
  trackSent_.assign(music.size(), 0);
  nr_js_audio_reset();
}

void WebAudio::PlayClip(int32_t clip) {
  if (clip < 0 || clip >= static_cast<int32_t>(clips_.size())) return;
  if (!clipSent_[clip]) {
    Send(kClip, clip, Synthesize(clips_[clip]));
    clipSent_[clip] = 1;
  }
  nr_js_audio_play(clip);
}

void WebAudio::SetMusicPlaying(int32_t track, bool playing) {
  if (track < 0 || track >= static_cast<int32_t>(music_.size())) return;
  // Stopping a track that was never sent does not synthesize it.
  if (playing && !trackSent_[track]) {
    Send(kTrack, track, SynthesizeLoop(music_[track]));
    trackSent_[track] = 1;
  }
  nr_js_audio_music(track, playing ? 1 : 0);
}

void WebAudio::SetMixerParameter(std::string_view name, float decibels) {
  const std::string n(name);
  nr_js_audio_gain(n.c_str(), DecibelsToGain(decibels));
}

}  // namespace nr::web
