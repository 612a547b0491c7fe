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
  MusicPlayer player(score);
  std::vector<int16_t>& all = track->head;
  if (!score->loops) {
    // Until it has rung out.
    while (!player.finished())
      if (!RenderInto(player, kChunk, all, most)) return nullptr;
    return track;
  }
  // Pass after pass until one sounds as the one before (what rings on from
  // the opening, and from each pass into the next, has died away): from
  // there on the piece repeats. A difference of one step is rounding, not
  // sound: what the device plays then differs by no more.
  if (!RenderInto(player, length, all, 2 * most)) return nullptr;
  int64_t repeatsFrom = loop;  // every later sample equals the one a pass on
  bool steady = false;
  for (int passes = 2; passes <= kMostPasses && !steady; ++passes) {
    const int64_t start = static_cast<int64_t>(all.size());
    if (!RenderInto(player, pass, all, 2 * most)) return nullptr;
    steady = true;
    for (int64_t i = start + pass - 1; i >= start; --i)
      if (std::abs(all[static_cast<size_t>(i)] - all[static_cast<size_t>(i - pass)]) > 1) {
        repeatsFrom = i - pass + 1;
        steady = false;
        break;
      }
  }
  if (!steady) return nullptr;  // it never settles: stays live
  // The last pass is every later one; before it, what differs from it.
  track->body.assign(all.end() - pass, all.end());
  all.resize(static_cast<size_t>(std::max(loop, repeatsFrom)));
  all.shrink_to_fit();
  if (track->bytes() > maxBytes) return nullptr;
  return track;
}

}  // namespace nr::audio
