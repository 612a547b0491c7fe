/*
 * Reads a recipe's text into an Effect and renders one to samples. ParseEffect gives up at the
 * first fault; level and room lines set values for the whole effect, and any other non-blank line
 * must be a layer. RenderEffect sums every note of every layer into a dry buffer and, scaled by
 * the patch's room share, into a send buffer for the room. Trimming, loudness and the peak limit
 * come last because they depend on the finished mix.
 */
#include "platform/audio/Effect.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Loudness.h"
#include "platform/audio/PatchText.h"

namespace nr::audio {
namespace {

constexpr size_t kMaxLayers = 16, kMaxNotes = 64;
constexpr float kMaxSeconds = 8, kPeak = 0.89f;

}  // namespace

std::optional<Effect> ParseEffect(std::string_view text, std::string* error) {
  Effect fx;
  int line = 0;
  auto fail = [&](const std::string& what) {
    if (error) *error = "line " + std::to_string(line) + ": " + what;
    return std::nullopt;
  };
  size_t pos = 0;
  // The test is <= so that text after the last newline is read too; there nl is the text's size,
  // pos becomes one more and the loop ends. Blank lines are skipped but counted, which keeps the
  // numbers in messages right.
  while (pos <= text.size()) {
    const size_t nl = std::min(text.find('\n', pos), text.size());
    ++line;
    const std::vector<std::string_view> w = Words(text.substr(pos, nl - pos));
    pos = nl + 1;
    if (w.empty()) continue;
    if (w[0] == "level") {
      auto n = w.size() == 2 ? Number(w[1]) : std::nullopt;
      if (!n || *n < -24 || *n > 12) return fail("level takes one number of dB from -24 to 12");
      fx.level = *n;
      continue;
    }
    if (w[0] == "room") {
      for (size_t i = 1; i < w.size(); ++i) {
        std::string_view k, v;
        std::string why;
        if (!SplitKey(w[i], &k, &v)) return fail(std::string(w[i]) + " is not key=value");
        if (!ApplyRoomKey(fx.room, k, v, &why)) return fail(why);
      }
      continue;
    }
    EffectLayer layer;
    if (!StartPatch(w[0], layer.patch))
      return fail("unknown line " + std::string(w[0]) + " (level, room, or a layer: tone, noise, pluck, bell)");
    if (fx.layers.size() >= kMaxLayers) return fail("too many layers");
    bool hasLength = false;
    for (size_t i = 1; i < w.size(); ++i) {
      std::string_view k, v;
      std::string why;
      if (!SplitKey(w[i], &k, &v)) return fail(std::string(w[i]) + " is not key=value");
      // Zero passes here because a layer may start at 0; len and step refuse it themselves.
      auto seconds = [&](float* out) {
        auto n = Number(v);
        if (!n || *n < 0 || *n > kMaxSeconds) return false;
        *out = *n;
        return true;
      };
      if (k == "at") {
        if (!seconds(&layer.at)) return fail("at: " + std::string(v) + " is not 0 to 8 seconds");
      } else if (k == "len") {
        if (!seconds(&layer.length) || layer.length <= 0)
          return fail("len: " + std::string(v) + " is not 0 to 8 seconds");
        hasLength = true;
      } else if (k == "step") {
        if (!seconds(&layer.step) || layer.step <= 0) return fail("step: " + std::string(v) + " is not 0 to 8 seconds");
      } else if (k == "freq") {
        // A single value gives a steady tone: 440 sets both ends to 440, while 440>220 sweeps down
        // an octave. Each side is tried as a note name first, then as a number in Hz.
        const size_t arrow = v.find('>');
        auto hz = [](std::string_view t) -> std::optional<float> {
          if (auto m = Pitch(t)) return MidiToHz(*m);
          return Number(t);
        };
        auto a = hz(v.substr(0, arrow));
        auto b = arrow == std::string_view::npos ? a : hz(v.substr(arrow + 1));
        if (!a || !b || *a <= 0 || *b <= 0)
          return fail("freq: " + std::string(v) + " is not Hz, a note or a sweep from>to");
        layer.freq = *a;
        layer.freqEnd = *b;
      } else if (k == "notes") {
        size_t start = 0;
        while (start <= v.size()) {
          const size_t comma = std::min(v.find(',', start), v.size());
          auto m = Pitch(v.substr(start, comma - start));
          if (!m) return fail("notes: " + std::string(v.substr(start, comma - start)) + " is not a note");
          if (layer.notes.size() >= kMaxNotes) return fail("too many notes");
          layer.notes.push_back(*m);
          start = comma + 1;
        }
      } else if (!ApplyPatchKey(layer.patch, k, v, &why)) {
        return fail(why);
      }
    }
    // Checked only after all the layer's keys are read, so len, step and notes may come in any
    // order. Notes without len each last one step: with step=0.2 they follow one another every 0.2
    // s without a gap.
    if (!hasLength && layer.notes.empty()) return fail("a layer needs len=SECONDS (or notes=...)");
    if (!hasLength) layer.length = layer.step;
    fx.layers.push_back(std::move(layer));
  }
  // No single line is at fault here, so the message carries no line number.
  if (fx.layers.empty()) {
    if (error) *error = "the effect has no layers";
    return std::nullopt;
  }
  return fx;
}

std::vector<float> RenderEffect(const Effect& fx) {
  // How long it lasts: every note with its release, and the room's tail.
  float end = 0;
  for (const EffectLayer& l : fx.layers) {
    // The last note starts count - 1 steps in: four notes with step 0.1 and length 0.1 take 0.4 s.
    const float notes = l.notes.empty() ? l.length : l.step * (l.notes.size() - 1) + l.length;
    end = std::max(end, l.at + notes + std::min(2.0f, l.patch.release * 1.2f));
  }
  if (fx.room.mix > 0) end += 0.15f + 0.6f * fx.room.size;
  if (fx.room.echoMix > 0) end += fx.room.echo * 3;
  // However long the layers add up to, the buffer stops at 10 s, and play skips a note that would
  // start beyond it. The extra sample keeps the buffer from being empty.
  const size_t n = static_cast<size_t>(std::min(kMaxSeconds + 2, end) * kRate) + 1;
  std::vector<float> dry(n, 0.0f), send(n, 0.0f), one(n);
  Voice voice;
  uint32_t seedOffset = 0;
  auto play = [&](const EffectLayer& l, float at, float f0, float f1) {
    const size_t start = static_cast<size_t>(at * kRate);
    if (start >= n) return;
    std::fill(one.begin(), one.end(), 0.0f);
    // The offset counts up from 0 in each call, so notes of one patch differ in seed while a given
    // note gets the same one in every rendering.
    voice.Start(l.patch, f0, f1, l.length, 1, seedOffset++);
    voice.Render(one.data() + start, static_cast<int>(n - start));
    for (size_t i = start; i < n; ++i) {
      dry[i] += one[i];
      send[i] += one[i] * l.patch.room;
    }
  };
  for (const EffectLayer& l : fx.layers) {
    if (l.notes.empty()) play(l, l.at, l.freq, l.freqEnd);
    for (size_t k = 0; k < l.notes.size(); ++k) {
      const float hz = MidiToHz(l.notes[k]);
      play(l, l.at + l.step * k, hz, hz);
    }
  }
  Room room(fx.room);
  if (room.enabled()) room.Process(send.data(), dry.data(), static_cast<int>(n));
  float peak = 0;
  for (float x : dry) peak = std::max(peak, std::abs(x));
  // A silent mix is returned at full length, before the division by peak below.
  if (peak <= 0) return dry;
  // What is left once the sound has fallen 60 dB below its peak is cut (it
  // only costs memory), and the end faded over 10 ms, so a cut never clicks.
  size_t last = n;
  while (last > 0 && std::abs(dry[last - 1]) < peak * 1e-3f) --last;
  dry.resize(std::min(n, last + static_cast<size_t>(0.005f * kRate)));
  const size_t fade = std::min(dry.size(), static_cast<size_t>(0.01f * kRate));
  // The last sample is multiplied by 0 and the gain rises going backwards from the end.
  for (size_t i = 0; i < fade; ++i) dry[dry.size() - 1 - i] *= static_cast<float>(i) / fade;
  const double loudness = IntegratedLoudness(dry, kRate);
  if (loudness < -100) return dry;
  // A mix at -26 with level 0 needs 6 dB, a gain of about 2. If its peak is 0.6, the limit 0.89 /
  // 0.6 = 1.48 wins and the effect stays quieter than its target. The peak was taken before the
  // cut and fade, which can only lower it, so the limit still holds.
  float gain = static_cast<float>(std::pow(10.0, (kEffectLoudness + fx.level - loudness) / 20));
  gain = std::min(gain, kPeak / peak);
  for (float& x : dry) x *= gain;
  return dry;
}

}  // namespace nr::audio
