#pragma once
// A sound effect as written in a recipe file (assets/sound/SCORE_FORMAT.md):
// layers of voices, each starting at its own moment, in a room, brought to
// the loudness every effect shares.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Room.h"
#include "platform/audio/Voice.h"

namespace nr::audio {

struct EffectLayer {
  Patch patch;
  float at = 0, length = 0.1f;     // seconds
  float freq = 440, freqEnd = -1;  // Hz (a sweep when freqEnd is set)
  std::vector<float> notes;        // MIDI notes one after another, `step` apart
  float step = 0.1f;
};

struct Effect {
  std::vector<EffectLayer> layers;
  RoomSettings room;
  float level = 0;  // dB from the shared effect loudness
};

// Every effect is made this loud (integrated, K-weighted) before its level.
inline constexpr float kEffectLoudness = -20;

std::optional<Effect> ParseEffect(std::string_view text, std::string* error);
// The effect, mono at kRate, normalised to kEffectLoudness + level and
// kept below -1 dBFS.
std::vector<float> RenderEffect(const Effect& effect);

}  // namespace nr::audio
