// The synthesizer of platform/audio: scores and recipes as text, the music
// player's loop, band-limited oscillators, effect loudness, and the game's
// own scores and recipes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "platform/audio/Effect.h"
#include "platform/audio/Loudness.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/Score.h"
#include "platform/Synth.h"

namespace nr::audio {
namespace {

namespace fs = std::filesystem;

std::shared_ptr<const Score> Parse(const std::string& text) {
  std::string error;
  auto s = ParseScore(text, &error);
  EXPECT_TRUE(s) << error;
  return s ? std::make_shared<const Score>(std::move(*s)) : nullptr;
}

// The level of one frequency in a signal (Goertzel), as an amplitude.
double Level(const std::vector<float>& x, double hz) {
  const double w = 2 * std::numbers::pi * hz / kRate, c = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (float v : x) {
    const double s0 = v + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return std::sqrt(s1 * s1 + s2 * s2 - c * s1 * s2) * 2 / x.size();
}

TEST(AudioScore, ReadsNotesChordsRepeatsAndHolds) {
  auto s = Parse(
      "tempo 120\nbar 4\nloop 2\ninstrument a tone\ninstrument d noise pitch=c2\n"
      "a: | c4:1 e4+g4 [ r:1/2 a4 ]*2 | c5:2 _ |\n"
      "d: | [ x:1 ]*4 | x:4 |\n");
  ASSERT_TRUE(s);
  EXPECT_DOUBLE_EQ(s->lengthBeats, 8);
  EXPECT_DOUBLE_EQ(s->loopBeat, 4);
  EXPECT_TRUE(s->loops);
  const auto a = std::count_if(s->notes.begin(), s->notes.end(), [](const ScoreNote& n) { return n.instrument == 0; });
  EXPECT_EQ(a, 6);  // c4, e4, g4, two a4, c5
  const auto c5 = std::find_if(s->notes.begin(), s->notes.end(), [](const ScoreNote& n) { return n.midi == 72; });
  ASSERT_NE(c5, s->notes.end());
  EXPECT_DOUBLE_EQ(c5->beats, 4);       // held by _
  EXPECT_EQ(s->notes.back().midi, 36);  // x is the instrument's pitch
}

TEST(AudioScore, MistakesNameTheirLine) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"instrument a tone\na: | c4:3 |\n", "line 2: bar line at beat 3"},
      {"instrument a tone\nb: c4\n", "line 2: b is not an instrument"},
      {"instrument a tone\na: h4\n", "line 2: h4 is not a note"},
      {"instrument a tone\ninstrument b tone\na: c4:4\nb: c4:2\n", "part b lasts 2"},
      {"loop 3\ninstrument a tone\na: c4:4\n", "loop starts after the end"},
      {"instrument a tone cutoff=x\n", "line 1: cutoff x"},
      {"instrument a organ\n", "line 1: organ is not tone"},
      {"tempo 1000\n", "line 1: tempo takes one number"},
      {"instrument a tone\na: [ c4 \n", "[ without its ]"},
      {"", "no notes"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseScore(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
  }
}

// A note held across the loop point rings on through the seam: the step
// there is no larger than the piece's own steps elsewhere.
TEST(AudioMusicPlayer, LoopsWithoutASeamAndEndsWhenTold) {
  auto looped = Parse(
      "tempo 120\ninstrument a tone wave=saw cutoff=2000 release=0.5 room=0.3\nroom mix=0.3\n"
      "a: | c4:1 e4 g4 c5 | a4:2 f4 |\n");
  const std::vector<float> x = RenderPiece(looped, 2);
  const size_t seam = static_cast<size_t>(4.0 * kRate);  // 8 beats at 120
  float atSeam = 0, elsewhere = 0;
  for (size_t i = 1; i < x.size(); ++i) {
    const float step = std::abs(x[i] - x[i - 1]);
    if (i > seam - 4 && i < seam + 4)
      atSeam = std::max(atSeam, step);
    else
      elsewhere = std::max(elsewhere, step);
  }
  EXPECT_GT(elsewhere, 0);
  EXPECT_LE(atSeam, elsewhere);
  // Notes go on sounding after the seam: the second pass is not silent.
  float second = 0;
  for (size_t i = seam; i < seam + kRate; ++i) second = std::max(second, std::abs(x[i]));
  EXPECT_GT(second, 0.05f);

  auto ending = Parse("tempo 120\nend\ninstrument a tone release=0.2\na: c4:4\n");
  MusicPlayer player(ending);
  std::vector<float> block(4096);
  int blocks = 0;
  while (!player.finished() && blocks < 1000) player.Render(block.data(), 4096), ++blocks;
  EXPECT_TRUE(player.finished());
  EXPECT_LT(blocks, 100);  // two seconds and the ring-out
}

// Many tracks in the mixer cost nothing until they play; a stopped one fades out.
TEST(AudioMusicPlayer, MixerPlaysOnlyWhatIsWantedAndFollowsItsGain) {
  auto s = Parse("instrument a tone\na: c4:4\n");
  MusicMixer mixer;
  mixer.SetTracks({s, s, s, nullptr});
  std::vector<float> out(2048);
  mixer.Render(out.data(), 2048);
  EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0);
  mixer.Play(3, true);  // no score: nothing
  mixer.Play(7, true);
  mixer.Play(1, true);
  mixer.Play(1, true);
  EXPECT_EQ(mixer.Sounding(), 1);
  mixer.Render(out.data(), 2048);
  const float loud = *std::max_element(out.begin(), out.end());
  EXPECT_GT(loud, 0.05f);
  mixer.SetGain(0.5f);
  mixer.Render(out.data(), 2048);
  EXPECT_NEAR(*std::max_element(out.begin(), out.end()), loud / 2, loud * 0.1);
  mixer.Play(1, false);
  for (int i = 0; i < 10; ++i) mixer.Render(out.data(), 2048);  // past the fade
  EXPECT_EQ(mixer.Sounding(), 0);
  // A new scene's tracks: the old one fades out under them, not cut off.
  mixer.Play(0, true);
  mixer.SetTracks({s});
  EXPECT_EQ(mixer.Sounding(), 1);
  for (int i = 0; i < 10; ++i) mixer.Render(out.data(), 2048);
  EXPECT_EQ(mixer.Sounding(), 0);
}

// A saw or square high up has overtones past the Nyquist frequency; drawn
// naively they fold back as whistles at frequencies no harmonic has.
TEST(AudioVoice, OscillatorsAreBandLimited) {
  for (const char* wave : {"saw", "square"}) {
    std::string error;
    auto fx = ParseEffect(std::string("tone len=0.5 freq=5000 attack=0.01 release=0.01 wave=") + wave, &error);
    ASSERT_TRUE(fx) << error;
    const std::vector<float> x = RenderEffect(*fx);
    const double fundamental = Level(x, 5000);
    // Harmonic 9 (45 kHz) folds to 900 Hz, harmonic 11 (55 kHz) to 10.9 kHz.
    for (double alias : {900.0, 10900.0})
      EXPECT_LT(20 * std::log10(Level(x, alias) / fundamental), -30) << wave << " at " << alias;
  }
}

TEST(AudioEffect, EveryEffectIsBroughtToOneLoudnessAndNoiseIsSeeded) {
  std::string error;
  auto quiet = ParseEffect("noise len=0.3 gain=0.01 filter=bp cutoff=1000 seed=1", &error);
  auto loud = ParseEffect("tone len=0.3 gain=1 wave=square freq=300\nlevel -2", &error);
  auto other = ParseEffect("noise len=0.3 gain=0.01 filter=bp cutoff=1000 seed=2", &error);
  ASSERT_TRUE(quiet && loud && other) << error;
  const auto q = RenderEffect(*quiet), l = RenderEffect(*loud), o = RenderEffect(*other);
  EXPECT_NEAR(IntegratedLoudness(q, kRate), kEffectLoudness, 0.5);
  EXPECT_NEAR(IntegratedLoudness(l, kRate), kEffectLoudness - 2, 0.5);
  for (const auto* x : {&q, &l}) EXPECT_LE(*std::max_element(x->begin(), x->end()), 0.9f);
  EXPECT_EQ(q, RenderEffect(*quiet));  // the same recipe, the same samples
  double dot = 0, qq = 0, oo = 0;
  for (size_t i = 0; i < std::min(q.size(), o.size()); ++i) dot += q[i] * o[i], qq += q[i] * q[i], oo += o[i] * o[i];
  EXPECT_LT(std::abs(dot) / std::sqrt(qq * oo), 0.2);  // another seed, another noise

  for (const char* bad :
       {"", "level 40\ntone len=1", "tone", "tone len=1 freq=-3", "drum len=1", "tone len=1 notes=c4,zz"})
    EXPECT_FALSE(ParseEffect(bad, &error)) << bad;
}

// A table's default repeated, or one sound in two tables, is made once.
TEST(AudioEffect, ClipsOfOneRecipeShareTheirSamples) {
  std::vector<SynthSound> clips(5);
  clips[0].recipe = clips[2].recipe = clips[4].recipe = "tone len=0.1";
  clips[3].recipe = "noise len=0.1";
  EXPECT_EQ(FirstOfSameSound(clips), (std::vector<int32_t>{0, 1, 0, 3, 0}));  // clip 1 is described, not a recipe
}

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The game's music: every track 20 to 40 seconds a pass, looping unless it
// is an ending's; every recipe reads.
TEST(AudioAssets, EveryScoreAndRecipeOfTheGameReads) {
  const fs::path sound = fs::path(NR_ASSET_DIR) / "sound";
  int scores = 0, recipes = 0;
  for (const auto& f : fs::directory_iterator(sound / "music")) {
    std::string error;
    auto s = ParseScore(Read(f.path()), &error);
    ASSERT_TRUE(s) << f.path() << ": " << error;
    const double seconds = (s->lengthBeats - s->loopBeat) * s->SecondsPerBeat();
    const bool ending = f.path().stem().string().starts_with("bgm_end");
    EXPECT_EQ(s->loops, !ending) << f.path();
    EXPECT_GE(seconds, 20) << f.path();
    EXPECT_LE(seconds, 40) << f.path();
    ++scores;
  }
  for (const auto& f : fs::directory_iterator(sound / "effects")) {
    std::string error;
    EXPECT_TRUE(ParseEffect(Read(f.path()), &error)) << f.path() << ": " << error;
    ++recipes;
  }
  EXPECT_EQ(scores, 17);
  EXPECT_GE(recipes, 78);
}

}  // namespace
}  // namespace nr::audio
