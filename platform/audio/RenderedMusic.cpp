#include "platform/audio/RenderedMusic.h"

#include <cmath>
#include <cstdlib>

#include "platform/audio/MusicPlayer.h"

namespace nr::audio {
namespace {

constexpr int kChunk = 4096;
// A piece whose passes still differ after this many never settles.
constexpr int kMostPasses = 6;

// The next n samples of the player, as the device takes them.
bool RenderInto(MusicPlayer& player, int64_t n, std::vector<int16_t>& out, size_t maxSamples) {
  std::vector<float> block(kChunk);
  while (n > 0 && !player.finished()) {
    const int step = static_cast<int>(std::min<int64_t>(n, kChunk));
    std::fill(block.begin(), block.begin() + step, 0.0f);
    player.Render(block.data(), step);
    if (out.size() + step > maxSamples) return false;
    for (int i = 0; i < step; ++i) out.push_back(ToSample(block[i]));
    n -= step;
  }
  return true;
}

}  // namespace

std::shared_ptr<const RenderedTrack> RenderTrack(std::shared_ptr<const Score> score, size_t maxBytes) {
  if (!score) return nullptr;
  const double spb = score->SecondsPerBeat() * kRate;
  const int64_t length = std::llround(score->lengthBeats * spb);
  const int64_t loop = std::llround(score->loopBeat * spb);
  const int64_t pass = length - loop;
  const size_t most = maxBytes / sizeof(int16_t);
  auto track = std::make_shared<RenderedTrack>();
  track->loop = loop;
  if (length <= 0 || static_cast<size_t>(length) > 2 * most) return nullptr;
  MusicPlayer player(score);
  if (!score->loops) {
    track->head.reserve(std::min(most, static_cast<size_t>(length + 4 * kRate)));  // and its ring-out
    // Until it has rung out.
    while (!player.finished())
      if (!RenderInto(player, kChunk, track->head, most)) return nullptr;
    track->head.shrink_to_fit();
    return track;
  }
  // Pass after pass until one sounds as the one before (what rings on from
  // the opening, and from each pass into the next, has died away): from
  // there on the piece repeats. A difference of one step is rounding, not
  // sound: what the device plays then differs by no more. Each pass is sized
  // once, so making it takes no more memory than it keeps.
  std::vector<std::vector<int16_t>> passes(1);  // the first from 0, each later one from the loop point
  passes[0].reserve(static_cast<size_t>(length));
  if (!RenderInto(player, length, passes[0], 2 * most)) return nullptr;
  size_t made = passes[0].size();
  int64_t repeatsFrom = loop;  // every later sample equals the one a pass on
  bool steady = false;
  while (!steady && static_cast<int>(passes.size()) < kMostPasses) {
    std::vector<int16_t>& now = passes.emplace_back();
    now.reserve(static_cast<size_t>(pass));
    if (!RenderInto(player, pass, now, 2 * most - made)) return nullptr;
    made += now.size();
    const size_t k = passes.size() - 1;
    const std::vector<int16_t>& before = passes[k - 1];
    const size_t from = k == 1 ? static_cast<size_t>(loop) : 0;  // where the pass before reached the loop point
    steady = true;
    for (size_t j = static_cast<size_t>(pass); j-- > 0;)
      if (std::abs(now[j] - before[from + j]) > 1) {
        repeatsFrom = loop + static_cast<int64_t>(k - 1) * pass + static_cast<int64_t>(j) + 1;
        steady = false;
        break;
      }
  }
  if (!steady) return nullptr;  // it never settles: stays live
  // The opening up to where it repeats, then the last pass for every later one.
  const size_t head = static_cast<size_t>(std::max(loop, repeatsFrom));
  track->head.reserve(head);
  for (const std::vector<int16_t>& p : passes) {
    const size_t take = std::min(p.size(), head - track->head.size());
    track->head.insert(track->head.end(), p.begin(), p.begin() + static_cast<std::ptrdiff_t>(take));
    if (track->head.size() == head) break;
  }
  track->body = std::move(passes.back());
  if (track->bytes() > maxBytes) return nullptr;
  return track;
}

}  // namespace nr::audio
