#pragma once
// No sound device, for the headless runner and the monkey: the engine itself
// records what was played (for `expect played`) and the mixer's values.

#include "platform/Engine.h"

namespace nr {

class SilentAudio final : public AudioOut {
 public:
  void Load(const std::vector<SynthSound>&, const std::vector<MusicTrack>&) override {}
  void PlayClip(int32_t) override {}
  void SetMusicPlaying(int32_t, bool) override {}
  void SetMixerParameter(std::string_view, float) override {}
};

}  // namespace nr
