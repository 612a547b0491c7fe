// Synthesized placeholder sounds and the SDL_mixer output.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/sdl/Audio.h"
#include "platform/Synth.h"

namespace nr::sdl {
namespace {

// Tests the sample generator by measuring its output, then the SDL_mixer wrapper by asking the
// mixer what is playing and how loud. Small builders make sounds and tracks, which are either
// synthesized and scanned for their peak or loaded into SdlAudio. The playback test is one long
// sequence on a single audio object, so its channel counts depend on the calls before them. It is
// skipped where no audio driver opens.
float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  float peak = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(s[i]));
  return peak;
}

using W = SynthSound::Wave;

// Equal start and end frequencies give a steady pitch; different ones make a sweep.
SynthSound Clip(W wave, float length, float freq = 440, float freqEnd = 440) {
  SynthSound s;
  s.wave = wave;
  s.length = length;
  s.freq = freq;
  s.freqEnd = freqEnd;
  return s;
}
SynthSound WithEnvelope(SynthSound s, float attack, float release) {
  s.attack = attack;
  s.release = release;
  return s;
}
SynthSound WithNotes(SynthSound s, std::vector<float> notes) {
  s.notes = std::move(notes);
  return s;
}
SynthSound WithVolume(SynthSound s, float volume) {
  s.volume = volume;
  return s;
}
MusicTrack Track(std::vector<float> notes, float noteLength = 0.3f, float volume = 0.15f) {
  MusicTrack t;
  t.notes = std::move(notes);
  t.noteLength = noteLength;
  t.volume = volume;
  return t;
}

TEST(SdlSynth, ClipsHaveTheirLengthAndAreAudible) {
  struct Case {
    SynthSound sound;
    float seconds;
  };
  const Case cases[] = {
      {Clip(W::Sine, 0.1f), 0.1f},
      {Clip(W::Square, 0.25f, 880, 220), 0.25f},                    // a sweep
      {WithEnvelope(Clip(W::Triangle, 0.05f), 0.2f, 0.2f), 0.05f},  // envelope longer than the clip
      {Clip(W::Saw, 0.12f), 0.12f},
      {Clip(W::Noise, 0.4f), 0.4f},
      {WithNotes(Clip(W::Sine, 0.1f), {60, 64, 67}), 0.3f},
  };
  for (const Case& c : cases) {
    const auto samples = Synthesize(c.sound);
    SCOPED_TRACE(static_cast<int>(c.sound.wave));
    EXPECT_NEAR(samples.size(), c.seconds * kSampleRate, 3);
    EXPECT_GT(Peak(samples), 0.1f * c.sound.volume);
    EXPECT_LE(Peak(samples), 1.0f);
    // The envelope starts and ends at silence, so a clip never clicks.
    EXPECT_LT(std::abs(samples.front()), 0.01f);
    EXPECT_LT(std::abs(samples.back()), 0.05f);
  }
}

TEST(SdlSynth, VolumeScalesAndBadValuesStayBounded) {
  const SynthSound loud = WithVolume(Clip(W::Sine, 0.1f), 1);
  const SynthSound quiet = WithVolume(Clip(W::Sine, 0.1f), 0.25f);
  // Both clips share wave and envelope, so the ratio of their peaks leaves only the volume.
  EXPECT_NEAR(Peak(Synthesize(quiet)) / Peak(Synthesize(loud)), 0.25f, 0.02f);
  // Length, both frequencies and volume are all out of range at once; the result must stay within
  // ten seconds and full scale.
  const auto s = Synthesize(WithVolume(Clip(W::Sine, 1e9f, -5, NAN), 7));
  EXPECT_LE(s.size(), static_cast<size_t>(10 * kSampleRate));
  EXPECT_LE(Peak(s), 1.0f);
  // Peak cannot find a NaN, since std::max keeps the old peak when the comparison with NaN is
  // false, so finiteness needs its own check.
  EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
}

TEST(SdlSynth, MusicLoopsHaveRestsAndOneNoteLengthPerNote) {
  const auto s = SynthesizeLoop(Track({60, 0, 67, 64}, 0.25f, 0.5f));
  const size_t note = static_cast<size_t>(0.25f * kSampleRate);
  ASSERT_NEAR(s.size(), 4 * note, 4);
  EXPECT_GT(Peak(s, 0, note), 0.2f);
  // Note 0 is silence, not a very low pitch, so the samples are exactly zero.
  EXPECT_EQ(Peak(s, note, 2 * note), 0.0f);  // the rest
  EXPECT_GT(Peak(s, 2 * note, 3 * note), 0.2f);
  EXPECT_TRUE(SynthesizeLoop(MusicTrack{}).empty());
  EXPECT_FLOAT_EQ(MidiToHz(69), 440);
  // Nine semitones below 440 Hz: 440 * 2^(-9/12) is about 261.63.
  EXPECT_NEAR(MidiToHz(60), 261.63f, 0.01f);
}

TEST(SdlAudio, DecibelsToGain) {
  EXPECT_FLOAT_EQ(DecibelsToGain(0), 1);
  EXPECT_NEAR(DecibelsToGain(-20), 0.1f, 1e-5);
  EXPECT_NEAR(DecibelsToGain(-6), 0.501f, 1e-3);
  // The formula 10^(dB/20) would give 0.0001 here, but -80 dB and below count as fully silent.
  EXPECT_EQ(DecibelsToGain(-80), 0);
  EXPECT_EQ(DecibelsToGain(-200), 0);
  EXPECT_EQ(DecibelsToGain(NAN), 0);
  EXPECT_FLOAT_EQ(DecibelsToGain(12), 1);  // never louder than full
}

TEST(SdlAudio, PlaysOverlappingClipsAndLoopsMusicOnTheDummyDevice) {
  std::vector<std::string> log;
  SdlAudio audio([&log](std::string_view line) { log.emplace_back(line); }, true, 1e9);  // never asleep
  if (audio.silent()) GTEST_SKIP() << "no audio driver at all";
  // Clips longer than a buffer of the dummy device's (it mixes the music's
  // long buffer in one go), so they still sound when they are counted.
  audio.Load({Clip(W::Sine, 3.0f), Clip(W::Noise, 3.0f)}, {Track({60, 62}), Track({48})});
  audio.PlayClip(0);
  audio.PlayClip(0);
  audio.PlayClip(1);
  audio.PlayClip(7);  // no such clip: nothing
  audio.PlayClip(-1);
  EXPECT_EQ(Mix_Playing(-1), 3);
  // Music plays on an audio thread, never on an effect channel.
  audio.SetMusicPlaying(1, true);
  audio.SetMusicPlaying(1, true);  // already playing: not started twice
  EXPECT_EQ(audio.musicSounding(), 1);
  EXPECT_EQ(Mix_Playing(-1), 3);
  audio.SetMusicPlaying(1, false);  // fades out, then is gone
  audio.SetMusicPlaying(0, true);
  EXPECT_LE(audio.musicSounding(), 2);
  audio.SetMusicPlaying(0, false);

  // More clips than channels: the oldest give way, nothing is refused.
  for (int i = 0; i < SdlAudio::kEffectChannels + 5; ++i) audio.PlayClip(0);
  EXPECT_EQ(Mix_Playing(-1), SdlAudio::kEffectChannels);

  audio.SetMixerParameter("SEVol", -80);
  audio.SetMixerParameter("BGMVol", -20);
  EXPECT_EQ(Mix_Volume(2, -1), 0);
  EXPECT_NEAR(audio.musicGain(), 0.1f, 1e-5);
  audio.SetMixerParameter("SEVol", 0);
  EXPECT_EQ(Mix_Volume(2, -1), MIX_MAX_VOLUME);
  audio.SetMixerParameter("Nope", 0);
  EXPECT_FALSE(log.empty());
}

// Polls `done` for up to 10 s (a loaded machine can be slow to switch).
template <typename F>
bool Eventually(F done) {
  for (int i = 0; i < 1000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

// Silence closes the device (no audio thread waking for buffers of
// nothing); whatever is to be heard next opens it and is heard from its
// start: a clip asked for while it slept, music started, music unmuted.
TEST(SdlAudio, SleepsWhileSilentAndWakesForTheNextSound) {
  SdlAudio audio(nullptr, true, 0.05);
  if (audio.silent()) GTEST_SKIP() << "no audio driver at all";
  audio.Load({Clip(W::Sine, 2.0f)}, {Track({60, 62})});
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  auto deviceOpen = [&] { return Mix_QuerySpec(&frequency, &format, &channels) != 0; };
  ASSERT_TRUE(Eventually([&] { return audio.asleep(); }));
  EXPECT_FALSE(deviceOpen());

  audio.PlayClip(0);  // the first sound after a sleep is not lost
  ASSERT_TRUE(Eventually([&] { return audio.clipsPlaying() == 1; }));
  EXPECT_TRUE(deviceOpen());
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);             // the channels set up again
  ASSERT_TRUE(Eventually([&] { return audio.asleep(); }));  // after the clip

  audio.SetMixerParameter("BGMVol", -80);
  audio.SetMusicPlaying(0, true);  // music nobody hears keeps it asleep
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(audio.asleep());
  audio.SetMixerParameter("BGMVol", 0);
  ASSERT_TRUE(Eventually([&] { return !audio.asleep(); }));
  EXPECT_EQ(audio.musicSounding(), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(audio.asleep());  // music playing keeps it awake
  audio.SetMusicPlaying(0, false);
  EXPECT_TRUE(Eventually([&] { return audio.asleep(); }));  // once its fade is over
}

// A track is rendered once, on a worker, and played from its rendering
// from then on, in the next scene with the same music too.
TEST(SdlAudio, MusicIsRenderedOnceAndFoundAgainByTheNextScene) {
  SdlAudio audio(nullptr, true, 1e9);
  if (audio.silent()) GTEST_SKIP() << "no audio driver at all";
  MusicTrack track;
  track.score = "tempo 240\ninstrument a tone release=0.2\na: c4 e4 g4 c5\n";
  audio.Load({}, {track});
  audio.SetMusicPlaying(0, true);
  audio.WaitUntilMusicRendered();
  EXPECT_GT(audio.musicBytes(), 0u);
  EXPECT_TRUE(Eventually([&] { return audio.musicRendered() == 1; }));  // from the next buffer on
  const size_t bytes = audio.musicBytes();
  audio.Load({}, {track});
  audio.SetMusicPlaying(0, true);
  EXPECT_EQ(audio.musicRendered(), audio.musicSounding());  // the old one fading, the new one: both rendered
  audio.WaitUntilMusicRendered();
  EXPECT_EQ(audio.musicBytes(), bytes);  // not rendered again
}

}  // namespace
}  // namespace nr::sdl
