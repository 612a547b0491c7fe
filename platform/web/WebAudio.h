#pragma once
// Sound in the browser through Web Audio: clips and looped tracks are
// synthesized here on first use and played by the page, music through the
// "BGMVol" gain node and clips through the "SEVol" one. Browsers keep audio
// locked until the player's first tap; until then plays are dropped and the
// tracks wanted are started on the unlock.

#include <vector>

#include "platform/Backends.h"

namespace nr::web {

class WebAudio final : public AudioOut {
 public:
  void Load(const std::vector<SynthSound>& clips, const std::vector<MusicTrack>& music) override;
  void PlayClip(int32_t clip) override;
  void SetMusicPlaying(int32_t track, bool playing) override;
  void SetMixerParameter(std::string_view name, float decibels) override;

 private:
  std::vector<SynthSound> clips_;
  std::vector<MusicTrack> music_;
  std::vector<char> clipSent_, trackSent_;  // whose samples the page holds
};

}  // namespace nr::web
