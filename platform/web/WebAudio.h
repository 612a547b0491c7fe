#pragma once
// Sound in the browser through Web Audio: clips are synthesized here on
// first use and played by the page through the "SEVol" gain node; music is
// rendered here by the music mixer a block at a time, each frame keeping a
// little over half a second queued ahead of what the page plays, through the
// "BGMVol" gain node. Browsers keep audio locked until the player's first
// tap; until then clips are dropped and no music is rendered, and the
// tracks wanted start with the first frame after the unlock, whatever way
// the page was unlocked.

#include <vector>

#include "platform/Backends.h"
#include "platform/audio/MusicPlayer.h"

namespace nr::web {

class WebAudio final : public AudioOut {
 public:
  void Load(const std::vector<SynthSound>& clips, const std::vector<MusicTrack>& music) override;
  void PlayClip(int32_t clip) override;
  void SetMusicPlaying(int32_t track, bool playing) override;
  void SetMixerParameter(std::string_view name, float decibels) override;
  // Once a frame: tops up the music queued in the page.
  void Pump();

 private:
  std::vector<SynthSound> clips_;
  std::vector<char> clipSent_;  // whose samples the page holds
  std::vector<int32_t> same_;   // per clip: the clip whose samples it plays
  audio::MusicMixer music_;
  std::vector<float> block_;
};

}  // namespace nr::web
