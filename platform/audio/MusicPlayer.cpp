#include "platform/audio/MusicPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/PatchText.h"

namespace nr::audio {
namespace {

constexpr int kBlock = 256;
constexpr float kTailSeconds = 3;  // an ended piece rings out this long

float Saturate(float x) {
  const float a = std::abs(x);
  if (a <= 0.8f) return x;
  return std::copysign(0.8f + 0.2f * std::tanh((a - 0.8f) / 0.2f), x);
}

}  // namespace

MusicPlayer::MusicPlayer(std::shared_ptr<const Score> score)
    : score_(std::move(score)), room_(score_->room), dry_(kBlock), send_(kBlock), one_(kBlock) {
  const double spb = score_->SecondsPerBeat() * kRate;
  length_ = std::llround(score_->lengthBeats * spb);
  loop_ = std::llround(score_->loopBeat * spb);
  for (const ScoreNote& n : score_->notes) {
    starts_.push_back(std::llround(n.beat * spb));
    lengths_.push_back(std::max<int64_t>(1, std::llround(n.beats * spb)));
  }
  loopNext_ = static_cast<size_t>(std::lower_bound(starts_.begin(), starts_.end(), loop_) - starts_.begin());
  voices_.resize(kVoices);
  voiceStart_.assign(kVoices, 0);
}

void MusicPlayer::FadeOut(float seconds) { fadeStep_ = -1.0f / std::max(1.0f, seconds * kRate); }

void MusicPlayer::StartDue(int64_t upTo) {
  while (next_ < starts_.size() && starts_[next_] < upTo) {
    const ScoreNote& n = score_->notes[next_];
    // A free voice, else the one that has sounded longest gives way.
    int best = 0;
    for (int v = 0; v < kVoices; ++v) {
      if (!voices_[v].active()) {
        best = v;
        break;
      }
      if (voiceStart_[v] < voiceStart_[best]) best = v;
    }
    const float hz = MidiToHz(n.midi);
    voices_[best].Start(score_->instruments[n.instrument], hz, hz, static_cast<float>(lengths_[next_]) / kRate,
                        n.velocity, static_cast<uint32_t>(next_));
    voiceStart_[best] = clock_;
    ++next_;
  }
}

void MusicPlayer::RenderVoices(float* out, int n) {
  std::fill(dry_.begin(), dry_.begin() + n, 0.0f);
  std::fill(send_.begin(), send_.begin() + n, 0.0f);
  for (Voice& v : voices_) {
    if (!v.active()) continue;
    std::fill(one_.begin(), one_.begin() + n, 0.0f);
    v.Render(one_.data(), n);
    const float room = v.patch()->room;
    for (int i = 0; i < n; ++i) {
      dry_[i] += one_[i];
      send_[i] += one_[i] * room;
    }
  }
  if (room_.enabled()) room_.Process(send_.data(), dry_.data(), n);
  const float volume = score_->volume;
  for (int i = 0; i < n; ++i) {
    out[i] += Saturate(dry_[i] * volume) * fade_;
    if (fadeStep_ != 0) fade_ = std::clamp(fade_ + fadeStep_, 0.0f, 1.0f);
  }
  if (fadeStep_ < 0 && fade_ <= 0) finished_ = true;
}

void MusicPlayer::Render(float* out, int n) {
  while (n > 0 && !finished_) {
    int step = std::min(n, kBlock);
    if (!ended_) {
      // Stop the block at the end of the piece, so the loop's first notes
      // start on their very sample.
      if (pos_ + step > length_) step = static_cast<int>(std::max<int64_t>(1, length_ - pos_));
      // Notes start at block boundaries of 32 samples at most off: split at
      // each start instead.
      if (next_ < starts_.size() && starts_[next_] > pos_ && starts_[next_] < pos_ + step)
        step = static_cast<int>(starts_[next_] - pos_);
      StartDue(pos_ + 1);
    }
    RenderVoices(out, step);
    out += step;
    n -= step;
    pos_ += step;
    clock_ += step;
    if (!ended_ && pos_ >= length_) {
      if (score_->loops) {
        pos_ = loop_;
        next_ = loopNext_;
      } else {
        ended_ = pos_;
        for (Voice& v : voices_) v.Release();
      }
    } else if (ended_ && pos_ - ended_ > static_cast<int64_t>(kTailSeconds * kRate)) {
      finished_ = true;
    }
  }
}

void MusicMixer::SetTracks(std::vector<std::shared_ptr<const Score>> scores) {
  std::lock_guard lock(mutex_);
  scores_ = std::move(scores);
  // What the last scene played fades out under the new scene's first moments
  // (each player holds its own score); it belongs to no track any more.
  for (Playing& p : playing_) {
    p.track = -1;
    if (!p.player->fadingOut()) p.player->FadeOut(0.3f);
  }
}

void MusicMixer::Play(int track, bool playing) {
  std::unique_ptr<MusicPlayer> fresh;
  std::vector<Playing> dead;
  {
    std::lock_guard lock(mutex_);
    if (track < 0 || track >= static_cast<int>(scores_.size()) || !scores_[track]) return;
    for (auto it = playing_.begin(); it != playing_.end();)
      if (it->player->finished()) {
        dead.push_back(std::move(*it));
        it = playing_.erase(it);
      } else {
        ++it;
      }
    for (Playing& p : playing_)
      if (p.track == track && !p.player->fadingOut()) {
        if (!playing) p.player->FadeOut(0.3f);
        return;
      }
    if (!playing) return;
  }
  // Made outside the lock: the audio thread never waits for an allocation.
  fresh = std::make_unique<MusicPlayer>(scores_[track]);
  std::lock_guard lock(mutex_);
  playing_.push_back({track, std::move(fresh)});
}

void MusicMixer::SetGain(float gain) {
  std::lock_guard lock(mutex_);
  gain_ = gain;
}

void MusicMixer::Render(float* out, int n) {
  std::fill(out, out + n, 0.0f);
  std::lock_guard lock(mutex_);
  for (Playing& p : playing_)
    if (!p.player->finished()) p.player->Render(out, n);
  if (gain_ != 1)
    for (int i = 0; i < n; ++i) out[i] *= gain_;
}

int MusicMixer::Sounding() {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(playing_.begin(), playing_.end(), [](const Playing& p) { return !p.player->finished(); }));
}

std::vector<float> RenderPiece(std::shared_ptr<const Score> score, int loopPasses) {
  const double spb = score->SecondsPerBeat() * kRate;
  int64_t total = std::llround(score->lengthBeats * spb);
  if (score->loops) total += std::llround((score->lengthBeats - score->loopBeat) * spb) * std::max(0, loopPasses);
  total += static_cast<int64_t>(kTailSeconds * kRate);
  std::vector<float> out(static_cast<size_t>(total), 0.0f);
  MusicPlayer player(score);
  const int64_t fadeAt = total - static_cast<int64_t>(kTailSeconds * kRate);
  for (int64_t i = 0; i < total; i += 4096) {
    if (score->loops && i >= fadeAt && !player.fadingOut()) player.FadeOut(2);
    player.Render(out.data() + i, static_cast<int>(std::min<int64_t>(4096, total - i)));
  }
  return out;
}

}  // namespace nr::audio
