#pragma once
// Music made while it plays: a score rendered block by block into the
// output, looping at its loop point with every sounding note and the room's
// echo carried across, so the seam is as smooth as any other moment. What
// it holds does not grow with the length of the piece (a few voices, the
// room's lines), so any number of tracks costs no memory until it plays.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/RenderedMusic.h"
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
  // Samples rendered so far, loops and all.
  int64_t rendered() const { return clock_; }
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
//
// With rendering enabled, a track that plays is synthesised live only until
// its rendering (RenderTrack, made by the back-end's worker: NextToRender,
// AddRendered) is ready; from the next buffer on it is copied from that,
// carrying on from the very sample the live player reached. Renderings are
// kept for later plays, the least recently played given up first when they
// would hold more than the bound.
class MusicMixer {
 public:
  void SetTracks(std::vector<std::shared_ptr<const Score>> scores);
  void Play(int track, bool playing);
  void SetGain(float gain);
  // Writes (not adds) the mixed music into out.
  void Render(float* out, int n);
  // Tracks that are playing or fading out now.
  int Sounding();

  // Renderings are made and kept, in all up to maxBytes of samples.
  void EnableRendering(size_t maxBytes);
  // A score that plays live and has no rendering yet (nullptr: none).
  std::shared_ptr<const Score> NextToRender();
  // Its rendering; nullptr: it stays live (too long for the bound).
  void AddRendered(const std::shared_ptr<const Score>& score, std::shared_ptr<const RenderedTrack> rendered);
  // Bytes of rendered samples kept.
  size_t renderedBytes();
  // Whether what sounds goes on sounding until told otherwise: no track
  // fades out or plays to its end.
  bool Steady();
  // Tracks sounding from their rendering.
  int playingRendered();

 private:
  struct Playing {
    int track;
    std::shared_ptr<const Score> score;
    std::unique_ptr<MusicPlayer> live;  // until the rendering is ready
    std::shared_ptr<const RenderedTrack> rendered;
    int64_t at = 0;  // samples played
    float fade = 1, fadeStep = 0;
    bool finished = false;
    void FadeOut(float seconds) { fadeStep = -1.0f / std::max(1.0f, seconds * kRate); }
    bool fadingOut() const { return fadeStep < 0; }
  };
  struct Kept {
    std::shared_ptr<const RenderedTrack> rendered;  // nullptr: not to be rendered
    uint64_t used = 0;
  };
  void RenderOne(Playing& p, float* out, int n);
  void DropFinished(std::vector<Playing>* dead);
  void Trim(std::vector<std::shared_ptr<const RenderedTrack>>* gone);

  std::mutex mutex_;
  std::vector<std::shared_ptr<const Score>> scores_;
  std::vector<Playing> playing_;
  std::vector<std::unique_ptr<MusicPlayer>> retired_;  // live players replaced on the audio thread
  float gain_ = 1;
  size_t maxBytes_ = 0, keptBytes_ = 0;
  uint64_t uses_ = 0;
  std::map<std::shared_ptr<const Score>, Kept> kept_;
  static constexpr int kRenderChunk = 1024;
  std::vector<float> one_ = std::vector<float>(kRenderChunk);  // one track's samples, on the audio thread
};

// A whole pass of the piece and, for a looping one, the loop once more and
// a short tail: what a composer listens to (and the seam can be heard in).
std::vector<float> RenderPiece(std::shared_ptr<const Score> score, int loopPasses = 1);

}  // namespace nr::audio
