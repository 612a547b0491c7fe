#pragma once
// Music made while it plays: a score rendered block by block into the
// output, looping at its loop point with every sounding note and the room's
// echo carried across, so the seam is as smooth as any other moment. What
// it holds does not grow with the length of the piece (a few voices, the
// room's lines), so any number of tracks costs no memory until it plays.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/Room.h"
#include "platform/audio/Score.h"
#include "platform/audio/Voice.h"

namespace nr::audio {

class MusicPlayer {
 public:
  explicit MusicPlayer(std::shared_ptr<const Score> score);
  // Adds the next n samples into out.
  void Render(float* out, int n);
  // Fades to silence over `seconds`, then is finished.
  void FadeOut(float seconds);
  bool finished() const { return finished_; }
  bool fadingOut() const { return fadeStep_ < 0; }
  static constexpr int kVoices = 24;

 private:
  void StartDue(int64_t upTo);
  void RenderVoices(float* out, int n);

  std::shared_ptr<const Score> score_;
  std::vector<int64_t> starts_, lengths_;  // per note, in samples
  int64_t pos_ = 0, length_ = 0, loop_ = 0, ended_ = 0;
  int64_t clock_ = 0;  // samples rendered, loops and all (which voice is oldest)
  size_t next_ = 0, loopNext_ = 0;
  std::vector<Voice> voices_;
  std::vector<int64_t> voiceStart_;
  Room room_;
  std::vector<float> dry_, send_, one_;
  float fade_ = 1, fadeStep_ = 0;
  bool finished_ = false;
};

// The music of one scene: its tracks by index, the players of those that
// play, and the music volume. Safe to call from the game thread while the
// audio thread renders.
class MusicMixer {
 public:
  void SetTracks(std::vector<std::shared_ptr<const Score>> scores);
  void Play(int track, bool playing);
  void SetGain(float gain);
  // Writes (not adds) the mixed music into out.
  void Render(float* out, int n);
  // Tracks that are playing or fading out now.
  int Sounding();

 private:
  struct Playing {
    int track;
    std::unique_ptr<MusicPlayer> player;
  };

  std::mutex mutex_;
  std::vector<std::shared_ptr<const Score>> scores_;
  std::vector<Playing> playing_;
  float gain_ = 1;
};

// A whole pass of the piece and, for a looping one, the loop once more and
// a short tail: what a composer listens to (and the seam can be heard in).
std::vector<float> RenderPiece(std::shared_ptr<const Score> score, int loopPasses = 1);

}  // namespace nr::audio
