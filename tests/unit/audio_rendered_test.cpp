// Music rendered once and played back by copying: what is played must be
// what live synthesis plays, across the seam, the switch from live to
// rendered, fades and the memory bound.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/audio/MusicPlayer.h"
#include "platform/audio/RenderedMusic.h"
#include "platform/audio/Score.h"

namespace nr::audio {
namespace {

std::shared_ptr<const Score> Parse(const std::string& text) {
  std::string error;
  auto s = ParseScore(text, &error);
  EXPECT_TRUE(s) << error;
  return s ? std::make_shared<const Score>(std::move(*s)) : nullptr;
}

// Two bars at 120: a pass of four seconds. Long releases, a big room and
// an echo ring on over the seam, and on into the pass after.
const char* kRinging =
    "tempo 120\nroom mix=0.5 size=0.95 damping=0.3 echo=0.75 echofb=0.45 echomix=0.3\n"
    "instrument a tone wave=saw cutoff=1800 release=1.5 room=0.6\n"
    "instrument b pluck room=0.4\n"
    "a: | c4:2 e4 | g4:3 c5:1 |\n"
    "b: | c3:1 r g2 r | c3 r g2:2 |\n";
// An opening bar, then the loop from bar 2.
const char* kWithOpening =
    "tempo 150\nloop 2\nroom mix=0.2 size=0.5\ninstrument a bell room=0.3\n"
    "a: | c5:4 | e5:1 g5 c6 g5 | e5:2 c5 |\n";

std::vector<int16_t> Live(const std::shared_ptr<const Score>& score, size_t n) {
  MusicPlayer player(score);
  std::vector<float> block(1000);  // any block size renders the same
  std::vector<int16_t> out;
  while (out.size() < n && !player.finished()) {
    std::fill(block.begin(), block.end(), 0.0f);
    player.Render(block.data(), 1000);
    for (float x : block) out.push_back(ToSample(x));
  }
  out.resize(std::min(out.size(), n));
  return out;
}

TEST(AudioRenderedMusic, PlaysWhatLiveSynthesisPlaysPassAfterPass) {
  for (const char* text : {kRinging, kWithOpening}) {
    SCOPED_TRACE(text);
    const auto score = Parse(text);
    const auto r = RenderTrack(score, 64u << 20);
    ASSERT_TRUE(r);
    ASSERT_FALSE(r->body.empty());
    const size_t pass = r->body.size();
    const std::vector<int16_t> live = Live(score, r->head.size() + 4 * pass);
    int worst = 0;
    bool ended = false;
    for (size_t i = 0; i < live.size(); ++i) {
      const int d = std::abs(live[i] - r->At(static_cast<int64_t>(i), &ended));
      if (i < r->head.size()) {
        ASSERT_EQ(d, 0) << "at " << i;  // the opening as it was rendered
      }
      worst = std::max(worst, d);
    }
    EXPECT_FALSE(ended);
    EXPECT_LE(worst, 1);  // later passes: a rounding step at most (what still rings from long ago)
    // Only what differs from the repeating pass is kept before it.
    EXPECT_LT(r->head.size(), static_cast<size_t>(r->loop) + 4 * pass);
    EXPECT_EQ(r->bytes(), (r->head.size() + pass) * sizeof(int16_t));
  }
}

TEST(AudioRenderedMusic, APieceThatEndsIsRenderedToItsEndAndTooLongStaysLive) {
  const auto ending = Parse("tempo 120\nend\ninstrument a tone release=0.2 room=0.3\nroom mix=0.3\na: c4:2 e4:2\n");
  const auto r = RenderTrack(ending, 64u << 20);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->body.empty());
  const std::vector<int16_t> live = Live(ending, 100 * kRate);
  // It ends where its ring-out ends, to a block (silence by then).
  ASSERT_NEAR(static_cast<double>(r->head.size()), static_cast<double>(live.size()), 4096);
  const size_t both = std::min(r->head.size(), live.size());
  EXPECT_TRUE(std::equal(live.begin(), live.begin() + both, r->head.begin()));
  bool ended = false;
  r->At(static_cast<int64_t>(r->head.size()), &ended);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(RenderTrack(Parse(kRinging), 100000));  // over the bound
  EXPECT_FALSE(RenderTrack(nullptr, 1u << 20));
}

// A mixer that switches to the rendering mid-play sounds as one that stays
// live, through the switch, a volume change and the fade-out.
TEST(AudioRenderedMusic, TheMixerSwitchesToTheRenderingWithoutASeam) {
  const auto score = Parse(kRinging);
  MusicMixer live, rendered;
  rendered.EnableRendering(64u << 20);
  for (MusicMixer* m : {&live, &rendered}) {
    m->SetTracks({score});
    m->Play(0, true);
  }
  EXPECT_EQ(live.NextToRender(), nullptr);  // not enabled: it stays live
  ASSERT_EQ(rendered.NextToRender(), score);
  std::vector<float> a(5000), b(5000);
  int worst = 0;
  auto both = [&](int chunks) {
    for (int c = 0; c < chunks; ++c) {
      live.Render(a.data(), 5000);
      rendered.Render(b.data(), 5000);
      for (int i = 0; i < 5000; ++i) worst = std::max(worst, std::abs(ToSample(a[i]) - ToSample(b[i])));
    }
  };
  both(7);
  EXPECT_EQ(worst, 0);
  rendered.AddRendered(score, RenderTrack(score, 64u << 20));
  EXPECT_EQ(rendered.NextToRender(), nullptr);
  both(60);  // the switch, then passes round the seam
  EXPECT_EQ(rendered.playingRendered(), 1);
  EXPECT_LE(worst, 1);
  for (MusicMixer* m : {&live, &rendered}) m->SetGain(0.3f);
  both(5);
  for (MusicMixer* m : {&live, &rendered}) m->Play(0, false);
  both(5);  // past the 0.3 s fade
  EXPECT_LE(worst, 1);
  EXPECT_EQ(live.Sounding(), 0);
  EXPECT_EQ(rendered.Sounding(), 0);
  // Played again, it starts from its rendering at once.
  rendered.Play(0, true);
  EXPECT_EQ(rendered.playingRendered(), 1);
  EXPECT_EQ(rendered.NextToRender(), nullptr);
  EXPECT_TRUE(rendered.Steady());
}

// Over the bound the rendering played longest ago goes, never one that sounds.
TEST(AudioRenderedMusic, KeepsRenderingsWithinItsBound) {
  const auto one = Parse(kRinging), two = Parse(kWithOpening);
  const auto r1 = RenderTrack(one, 64u << 20), r2 = RenderTrack(two, 64u << 20);
  ASSERT_TRUE(r1 && r2);
  MusicMixer m;
  m.EnableRendering(std::max(r1->bytes(), r2->bytes()) + 1000);
  m.SetTracks({one, two});
  std::vector<float> out(kRate);
  m.Play(0, true);
  m.Play(1, true);
  m.AddRendered(one, r1);
  m.AddRendered(two, r2);  // over the bound, but both sound
  EXPECT_EQ(m.renderedBytes(), r1->bytes() + r2->bytes());
  m.Play(0, false);
  EXPECT_FALSE(m.Steady());  // a fade is under way
  m.Render(out.data(), kRate);
  EXPECT_TRUE(m.Steady());
  m.Play(1, true);  // the next play gives up what no longer sounds
  EXPECT_EQ(m.renderedBytes(), r2->bytes());
  m.Play(0, true);
  EXPECT_EQ(m.NextToRender(), one);
}

}  // namespace
}  // namespace nr::audio
