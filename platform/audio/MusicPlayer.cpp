/*
 * Plays scores as samples, live or from finished renderings. MusicPlayer walks one score's notes,
 * starts them on a pool of voices and mixes these through the room. MusicMixer sums the tracks
 * being played, with a fade for each, under one mutex shared by the control calls and the audio
 * thread. NextToRender names a live score, AddRendered stores its rendering, and the next
 * RenderOne switches the track over. Objects to be freed are handed to lists that outlive the
 * lock, so that freeing them does not hold up the audio.
 */
#include "platform/audio/MusicPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/PatchText.h"

namespace nr::audio {
namespace {

constexpr int kBlock = 256;
constexpr float kTailSeconds = 3;  // an ended piece rings out this long

// Leaves samples up to 0.8 alone and bends louder ones towards 1, so 1.0 becomes about 0.95. The
// curve has slope 1 where it joins, so there is no kink at 0.8.
float Saturate(float x) {
  const float a = std::abs(x);
  if (a <= 0.8f) return x;
  return std::copysign(0.8f + 0.2f * std::tanh((a - 0.8f) / 0.2f), x);
}

}  // namespace

// room_ is built from score_, so score_ must stay declared ahead of it in the class. Beats are
// turned into sample positions once, here.
MusicPlayer::MusicPlayer(std::shared_ptr<const Score> score)
    : score_(std::move(score)), room_(score_->room), dry_(kBlock), send_(kBlock), one_(kBlock) {
  const double spb = score_->SecondsPerBeat() * kRate;
  length_ = std::llround(score_->lengthBeats * spb);
  loop_ = std::llround(score_->loopBeat * spb);
  for (const ScoreNote& n : score_->notes) {
    starts_.push_back(std::llround(n.beat * spb));
    lengths_.push_back(std::max<int64_t>(1, std::llround(n.beats * spb)));
  }
  // The first note at or after the loop point, where each further pass resumes. The binary search
  // needs the score's notes in order of their start.
  loopNext_ = static_cast<size_t>(std::lower_bound(starts_.begin(), starts_.end(), loop_) - starts_.begin());
  voices_.resize(kVoices);
  voiceStart_.assign(kVoices, 0);
}

// The fade falls by an equal amount per sample; the minimum of one sample avoids a division by
// zero when seconds is 0.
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
    // The note's index is its seed, so a note gets the same seed on every pass of the loop.
    voices_[best].Start(score_->instruments[n.instrument], hz, hz, static_cast<float>(lengths_[next_]) / kRate,
                        n.velocity, static_cast<uint32_t>(next_));
    // Measured on clock_, which only grows; pos_ jumps back at the loop and would make newer
    // voices look older.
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
  // Runs even when no voice is active, so the room can ring on after the last note.
  if (room_.enabled()) room_.Process(send_.data(), dry_.data(), n);
  const float volume = score_->volume;
  for (int i = 0; i < n; ++i) {
    // Saturation comes before the fade, so fading does not change how much the sound is bent.
    out[i] += Saturate(dry_[i] * volume) * fade_;
    if (fadeStep_ != 0) fade_ = std::clamp(fade_ + fadeStep_, 0.0f, 1.0f);
  }
  if (fadeStep_ < 0 && fade_ <= 0) finished_ = true;
}

void MusicPlayer::Render(float* out, int n) {
  while (n > 0 && !finished_) {
    // With pos_ at 1000, length_ at 1200 and a note at 1100, 256 is cut to 200 and then to 100.
    // The next turn starts the note and runs 100 samples to the end.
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
        // Voices are not released here, so notes still sounding ring across the seam.
        pos_ = loop_;
        next_ = loopNext_;
      } else {
        // ended_ is both the flag and the position the tail is counted from. It cannot be 0, since
        // a step is at least one sample.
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
    // Play refuses negative indices, so the old players can no longer be taken for a track of the
    // new scene with the same number.
    p.track = -1;
    if (!p.fadingOut()) p.FadeOut(0.3f);
  }
}

void MusicMixer::DropFinished(std::vector<Playing>* dead) {
  for (auto it = playing_.begin(); it != playing_.end();)
    if (it->finished) {
      dead->push_back(std::move(*it));
      it = playing_.erase(it);
    } else {
      ++it;
    }
}

// Asking for a track that already plays changes nothing. One that is fading out does not count as
// playing, so a new start begins from the top while the old one dies away.
void MusicMixer::Play(int track, bool playing) {
  std::vector<Playing> dead;
  std::vector<std::unique_ptr<MusicPlayer>> retired;
  std::vector<std::shared_ptr<const RenderedTrack>> gone;  // freed outside the lock
  Playing fresh;
  {
    std::lock_guard lock(mutex_);
    if (track < 0 || track >= static_cast<int>(scores_.size()) || !scores_[track]) return;
    DropFinished(&dead);
    Trim(&gone);
    // Takes over the live players that RenderOne set aside; they are freed when this call returns.
    retired.swap(retired_);
    retired_.reserve(playing_.size() + 1);  // the audio thread only moves into it
    for (Playing& p : playing_)
      if (p.track == track && !p.fadingOut()) {
        if (!playing) p.FadeOut(0.3f);
        return;
      }
    if (!playing) return;
    fresh.track = track;
    fresh.score = scores_[track];
    if (auto it = kept_.find(fresh.score); it != kept_.end() && it->second.rendered) {
      fresh.rendered = it->second.rendered;
      it->second.used = ++uses_;
    }
  }
  // Made outside the lock: the audio thread never waits for an allocation.
  if (!fresh.rendered) fresh.live = std::make_unique<MusicPlayer>(fresh.score);
  // Declared last, this lock is released before the lists above are destroyed.
  std::lock_guard lock(mutex_);
  playing_.push_back(std::move(fresh));
}

void MusicMixer::SetGain(float gain) {
  std::lock_guard lock(mutex_);
  gain_ = gain;
}

// One track added into out, faded as it fades.
void MusicMixer::RenderOne(Playing& p, float* out, int n) {
  if (p.live && maxBytes_ > 0)
    if (auto it = kept_.find(p.score); it != kept_.end() && it->second.rendered) {
      // The rendering goes on from the sample the live player reached.
      p.rendered = it->second.rendered;
      // Must be read before live is moved away. The track's own fade lives in Playing, so it
      // carries on through the switch.
      p.at = p.live->rendered();
      retired_.push_back(std::move(p.live));
    }
  float* one = one_.data();
  if (p.live) {
    std::fill(one, one + n, 0.0f);
    p.live->Render(one, n);
    if (p.live->finished()) p.finished = true;
  } else {
    bool ended = false;
    for (int i = 0; i < n; ++i) one[i] = static_cast<float>(p.rendered->At(p.at + i, &ended)) / 32767;
    p.at += n;
    if (ended) p.finished = true;
  }
  for (int i = 0; i < n; ++i) {
    out[i] += one[i] * p.fade;
    if (p.fadeStep != 0) p.fade = std::clamp(p.fade + p.fadeStep, 0.0f, 1.0f);
  }
  if (p.fadeStep < 0 && p.fade <= 0) p.finished = true;
}

// Overwrites out, unlike RenderOne, which adds. Work goes in chunks because one_ must hold a whole
// step. Finished tracks are skipped, not erased, which leaves their freeing to another call.
void MusicMixer::Render(float* out, int n) {
  std::fill(out, out + n, 0.0f);
  std::lock_guard lock(mutex_);
  for (int done = 0; done < n; done += kRenderChunk) {
    const int step = std::min(kRenderChunk, n - done);
    for (Playing& p : playing_)
      if (!p.finished) RenderOne(p, out + done, step);
  }
  if (gain_ != 1)
    for (int i = 0; i < n; ++i) out[i] *= gain_;
}

int MusicMixer::Sounding() {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(playing_.begin(), playing_.end(), [](const Playing& p) { return !p.finished; }));
}

// With 0, NextToRender offers nothing and RenderOne keeps its live players.
void MusicMixer::EnableRendering(size_t maxBytes) {
  std::lock_guard lock(mutex_);
  maxBytes_ = maxBytes;
}

std::shared_ptr<const Score> MusicMixer::NextToRender() {
  std::lock_guard lock(mutex_);
  if (maxBytes_ == 0) return nullptr;
  // A score with any entry in kept_ is passed over, even one whose rendering is null, so it is not
  // offered again and again.
  for (const Playing& p : playing_)
    if (p.live && !p.finished && !p.fadingOut() && !kept_.contains(p.score)) return p.score;
  return nullptr;
}

void MusicMixer::AddRendered(const std::shared_ptr<const Score>& score, std::shared_ptr<const RenderedTrack> rendered) {
  std::vector<std::shared_ptr<const RenderedTrack>> gone;  // freed outside the lock
  std::lock_guard lock(mutex_);
  Kept& k = kept_[score];
  // A replaced rendering's bytes come off first, or they would be counted twice.
  if (k.rendered) keptBytes_ -= k.rendered->bytes();
  k.rendered = std::move(rendered);
  k.used = ++uses_;
  if (k.rendered) keptBytes_ += k.rendered->bytes();
  Trim(&gone);
}

// Over the bound, the renderings played longest ago are given up (none that
// is sounding: its player holds it anyway).
void MusicMixer::Trim(std::vector<std::shared_ptr<const RenderedTrack>>* gone) {
  // With a bound of 10 and two silent renderings of 6, the one used longer ago goes and 6 remain.
  // If all that are left are sounding, the total stays over the bound until a later call.
  while (keptBytes_ > maxBytes_) {
    auto oldest = kept_.end();
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
      if (!it->second.rendered) continue;
      const bool sounding = std::any_of(playing_.begin(), playing_.end(),
                                        [&](const Playing& p) { return !p.finished && p.score == it->first; });
      if (!sounding && (oldest == kept_.end() || it->second.used < oldest->second.used)) oldest = it;
    }
    if (oldest == kept_.end()) return;
    keptBytes_ -= oldest->second.rendered->bytes();
    gone->push_back(std::move(oldest->second.rendered));
    kept_.erase(oldest);
  }
}

size_t MusicMixer::renderedBytes() {
  std::lock_guard lock(mutex_);
  return keptBytes_;
}

// True when nothing is due to end by itself or by a fade, which includes when nothing plays.
bool MusicMixer::Steady() {
  std::lock_guard lock(mutex_);
  return std::all_of(playing_.begin(), playing_.end(),
                     [](const Playing& p) { return p.finished || (p.score->loops && !p.fadingOut()); });
}

int MusicMixer::playingRendered() {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(playing_.begin(), playing_.end(), [](const Playing& p) { return !p.finished && p.rendered; }));
}

std::vector<float> RenderPiece(std::shared_ptr<const Score> score, int loopPasses) {
  const double spb = score->SecondsPerBeat() * kRate;
  // A piece of 32 beats looping from beat 8 with 2 passes gives 32 + 2 * 24 = 80 beats, plus the
  // tail.
  int64_t total = std::llround(score->lengthBeats * spb);
  if (score->loops) total += std::llround((score->lengthBeats - score->loopBeat) * spb) * std::max(0, loopPasses);
  total += static_cast<int64_t>(kTailSeconds * kRate);
  std::vector<float> out(static_cast<size_t>(total), 0.0f);
  MusicPlayer player(score);
  const int64_t fadeAt = total - static_cast<int64_t>(kTailSeconds * kRate);
  for (int64_t i = 0; i < total; i += 4096) {
    // Checked once per 4096 samples, so the fade may begin up to that much late; its 2 s still end
    // within the 3 s tail. A piece that does not loop rings out by itself.
    if (score->loops && i >= fadeAt && !player.fadingOut()) player.FadeOut(2);
    player.Render(out.data() + i, static_cast<int>(std::min<int64_t>(4096, total - i)));
  }
  return out;
}

}  // namespace nr::audio
