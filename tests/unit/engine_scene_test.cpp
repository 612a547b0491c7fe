// The engine running the fixture scene: visibility, scheduler, tweens,
// animations, taps, sounds, music, texts, scene switches.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>

#include "engine_fixture.h"

namespace nr::test {
namespace {

// Runs an engine on fake audio and services and steps it frame by frame, 60 frames to the second,
// so times in the tests are exact frame counts. Controllers write to the shared Trace, which shows
// what ran and in what order.
class EngineScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // The trace lives outside the fixture and may still hold lines from an earlier test.
    Trace().clear();
    engine = std::make_unique<Engine>(FixtureConfig(&audio, &services));
    std::string error;
    ASSERT_TRUE(engine->LoadScene("EngineScene", &error)) << error;
    // Drops the lines that loading the scene wrote, such as Awake and Start, so a test sees just
    // what it causes.
    Trace().clear();
  }
  ElementRef At(std::string_view group, int i) { return ElementRef{engine->ElementAt(group, i)}; }
  const Element& E(ElementRef r) { return engine->tree().at(r.id); }
  // Takes the parents into account, unlike the element's own shown flag, which E gives access to.
  bool Shown(ElementRef r) { return engine->tree().EffectivelyShown(r.id); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame();
  }
  // Trace without the per-frame Update lines.
  std::vector<std::string> Steps() {
    std::vector<std::string> out;
    for (auto& s : Trace())
      if (s != "Update") out.push_back(s);
    return out;
  }

  // The fakes are declared before the engine, which holds pointers to them: members are destroyed
  // in reverse order, so they outlive it.
  FakeAudio audio;
  FakeServices services;
  std::unique_ptr<Engine> engine;
};

TEST_F(EngineScene, HidingAParentKeepsTheChildrensOwnFlags) {
  // Of the panel's children, page1 starts with its own flag off, while page2 and close have theirs
  // on.
  ElementRef panel = At("panel", 0), page1 = At("panel", 1), page2 = At("panel", 2), close = At("panel", 3);
  engine->SetElementShown(panel, true);
  EXPECT_TRUE(Shown(page2));
  EXPECT_TRUE(Shown(close));
  EXPECT_FALSE(Shown(page1));

  engine->SetElementShown(panel, false);
  EXPECT_FALSE(Shown(page2));
  EXPECT_FALSE(Shown(close));
  EXPECT_TRUE(E(page2).shown);  // its own flag is untouched

  engine->SetElementShown(panel, true);
  EXPECT_TRUE(Shown(page2));  // the page left shown is shown again
  EXPECT_FALSE(Shown(page1));
}

// At 60 frames a second 0.25 s is frame 15 and 0.5 s is frame 30. The three steps due at frame 30
// run as they were scheduled, B, A, B, neither merged nor sorted by name.
TEST_F(EngineScene, AStepScheduledTwiceRunsTwiceAndEqualDueTimesKeepTheirOrder) {
  engine->ScheduleStep("StepB", 0.5);
  engine->ScheduleStep("StepA", 0.5);
  engine->ScheduleStep("StepB", 0.5);
  engine->ScheduleStep("StepA", 0.25);
  Frames(29);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"StepA"}));
  Frames(1);  // 30 frames: 0.5 s
  EXPECT_EQ(Steps(), (std::vector<std::string>{"StepA", "StepB", "StepA", "StepB"}));
  Frames(120);
  EXPECT_EQ(Steps().size(), 4u);  // each scheduling ran once
  EXPECT_EQ(engine->PendingSteps(), 0u);
}

// Both steps fall due at frame 6. Running Chain brings on StepB, which the test does not schedule
// itself; it still runs in frame 6, but queues up behind StepA.
TEST_F(EngineScene, AStepAlreadyDueRunsInTheSameFrameAfterThoseAlreadyDue) {
  engine->ScheduleStep("Chain", 0.1);
  engine->ScheduleStep("StepA", 0.1);
  Frames(6);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"Chain", "StepA", "StepB"}));
  // And the frame's updates come after its steps.
  EXPECT_EQ(Trace().back(), "Update");
}

TEST_F(EngineScene, DelaysDoNotDriftOverManyFrames) {
  Frames(600);                               // 10 s in
  engine->ScheduleStep("StepA", 0.1 + 0.2);  // 0.30000000000000004
  Frames(17);
  EXPECT_TRUE(Steps().empty());
  Frames(1);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"StepA"}));
  EXPECT_DOUBLE_EQ(engine->Now(), 618.0 / 60.0);
}

TEST_F(EngineScene, UnknownStepNamesAreLoggedAndIgnored) {
  engine->ScheduleStep("NoSuchStep", 0);
  Frames(1);
  // An unknown step is dropped when it falls due, not kept for another try.
  EXPECT_EQ(engine->PendingSteps(), 0u);
  EXPECT_FALSE(engine->RunStep("NoSuchStep"));
  EXPECT_TRUE(std::any_of(services.log.begin(), services.log.end(),
                          [](auto& l) { return l.find("NoSuchStep") != std::string::npos; }));
}

TEST_F(EngineScene, CounterTextsAreDecimalWithAMinusSign) {
  ElementRef counter = At("texts", 0);
  // INT32_MIN has no positive counterpart in 32 bits, so a conversion that first flips the sign
  // would go wrong on it.
  for (auto [value, text] : {std::pair{0, "0"}, {1000, "1000"}, {-5, "-5"}, {INT32_MIN, "-2147483648"}}) {
    engine->SetCounterText(counter, value);
    EXPECT_EQ(E(counter).text, text);
  }
  engine->SetLanguage("Japanese");  // a counter is not a translated text
  EXPECT_EQ(E(counter).text, "-2147483648");
}

TEST_F(EngineScene, ATweenRestartedMidwayStartsAgainFromItsDelay) {
  TweenRef slide = engine->FindTweenById("Slide");  // the first of the two "Slide" tweens
  ElementRef mover = At("anim", 0);
  engine->RestartTween(slide);
  Frames(30);  // the 0.5 s delay: holds `from`
  EXPECT_FLOAT_EQ(E(mover).y, 0);
  Frames(30);  // halfway through the linear second
  // Frame 60 is 0.5 s of delay and 0.5 s of a one-second move from 0 to 100, which gives 50.
  EXPECT_FLOAT_EQ(E(mover).y, 50);

  engine->RestartTween(slide);
  // The restart puts the element back at its starting value at once, before another frame runs.
  EXPECT_FLOAT_EQ(E(mover).y, 0);
  Frames(30);
  EXPECT_FLOAT_EQ(E(mover).y, 0);  // the delay again
  Frames(15);
  // 45 frames after the restart: 30 of delay, then 15 of 60 frames of movement, a quarter of the
  // way to 100.
  EXPECT_FLOAT_EQ(E(mover).y, 25);
  Frames(200);
  EXPECT_FLOAT_EQ(E(mover).y, 100);  // keeps `to` after its end
}

TEST_F(EngineScene, AnimationsPlayTheirDefaultOrANamedClipFromTheStart) {
  AnimationRef anim = engine->FindAnimation(At("anim", 0));
  ASSERT_TRUE(anim.bound());
  ElementRef mover = At("anim", 0);
  engine->PlayAnimation(anim);
  Frames(30);
  EXPECT_NEAR(E(mover).x, 30, 1e-3);
  engine->PlayAnimation(anim);  // from its start again
  // Playing again applies the clip's first values immediately, without waiting for a frame.
  EXPECT_FLOAT_EQ(E(mover).x, 0);

  engine->PlayAnimationClip(anim, "Close");  // replaces the playing clip
  Frames(60);
  EXPECT_FLOAT_EQ(E(mover).alpha, 0);
  // x stays at 0, where the replay put it, because the default clip no longer moves it.
  EXPECT_FLOAT_EQ(E(mover).x, 0);

  engine->PlayAnimationClip(anim, "NoSuchClip");
  Frames(1);
  // An unknown clip name is logged and leaves the element as the last clip left it.
  EXPECT_FLOAT_EQ(E(mover).alpha, 0);
  EXPECT_TRUE(std::any_of(services.log.begin(), services.log.end(),
                          [](auto& l) { return l.find("NoSuchClip") != std::string::npos; }));
}

// A picture track shows its frames in turn, each held until the next key.
TEST_F(EngineScene, APictureTrackHoldsEachFrameUntilTheNext) {
  AnimationRef anim = engine->FindAnimation(At("anim", 0));
  ElementRef mover = At("anim", 0);
  const int32_t before = E(mover).picture;
  engine->PlayAnimationClip(anim, "Frames");
  Frames(1);
  const int32_t first = E(mover).picture;
  EXPECT_NE(first, before);
  EXPECT_GE(first, 0);
  Frames(27);  // 0.47 s: still the first frame, not a blend
  EXPECT_EQ(E(mover).picture, first);
  Frames(3);
  EXPECT_NE(E(mover).picture, first);
  EXPECT_GE(E(mover).picture, 0);
}

TEST_F(EngineScene, AnimationKeysCallStepsAndAnAnimationPlaysEachTimeItsElementShows) {
  ElementRef beacon = engine->FindElementByName("beacon");
  // The clip would have called both steps within these 60 frames if it ran while hidden.
  Frames(60);  // hidden: nothing plays
  EXPECT_TRUE(Steps().empty());
  engine->SetElementShown(beacon, true);
  Frames(29);
  EXPECT_TRUE(Steps().empty());
  Frames(1);  // 0.5 s
  EXPECT_EQ(Steps(), (std::vector<std::string>{"StepA"}));
  Frames(30);  // 1 s, the clip's end
  EXPECT_EQ(Steps(), (std::vector<std::string>{"StepA", "StepB"}));
  Frames(60);
  // The clip does not loop: a further second adds no step.
  EXPECT_EQ(Steps().size(), 2u);
  // Shown again: from the start again.
  engine->SetElementShown(beacon, false);
  Frames(1);
  engine->SetElementShown(beacon, true);
  Frames(30);
  // Half a second after the second showing StepA has run again; StepB is due at 1 s, which has not
  // been reached.
  EXPECT_EQ(Steps(), (std::vector<std::string>{"StepA", "StepB", "StepA"}));
}

// Small idle life: a looping clip starts over at its length, calls its keys
// each time round, and waits (without keeping the game awake) while its
// element is not on screen.
TEST_F(EngineScene, ALoopingClipRunsOnlyWhileItsElementIsShown) {
  ElementRef idler = engine->FindElementByName("idler");
  ElementRef parked = engine->FindElementByName("parked");  // shown, but off the canvas
  Frames(60);
  EXPECT_FALSE(engine->Animating());
  EXPECT_FLOAT_EQ(E(parked).alpha, 1);
  EXPECT_TRUE(Steps().empty());
  engine->SetElementShown(idler, true);
  Frames(15);  // a quarter of the way
  EXPECT_NEAR(E(idler).x, 325, 1e-3);
  EXPECT_TRUE(engine->Animating());
  EXPECT_EQ(engine->FramesUntilDue(), 1);  // it moves every frame
  Frames(60);                              // round once: at a quarter again
  EXPECT_NEAR(E(idler).x, 325, 1e-3);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"StepA"}));
  Frames(15);  // its key again, in the second round
  EXPECT_EQ(Steps(), (std::vector<std::string>{"StepA", "StepA"}));
  EXPECT_TRUE(engine->Animating());
  engine->SetElementShown(idler, false);
  Frames(1);
  const float x = E(idler).x;
  Frames(120);  // off screen: it holds where it is and lets the game sleep
  EXPECT_FLOAT_EQ(E(idler).x, x);
  EXPECT_FALSE(engine->Animating());
  EXPECT_EQ(engine->FramesUntilDue(), -1);
  EXPECT_EQ(Steps().size(), 2u);
}

// Idle life inside a room that is not on screen at the start runs once the
// room shows, though nothing turns its own flag on.
TEST_F(EngineScene, ALoopingClipInAHiddenRoomStartsWhenTheRoomShows) {
  ElementRef inside = engine->FindElementByName("idler_inside");
  Frames(30);
  EXPECT_FALSE(engine->Animating());
  EXPECT_FLOAT_EQ(E(inside).y, 0);
  engine->SetElementShown(engine->FindElementByName("idle_room"), true);
  Frames(15);
  EXPECT_TRUE(engine->Animating());
  EXPECT_NEAR(E(inside).y, 25, 1e-3);
}

TEST_F(EngineScene, ATapWithSeveralHandlersCallsThemInOrder) {
  int32_t pair = engine->FindElementByName("pair").id;
  WorldRect r = engine->tree().WorldRectOf(pair);
  // TapNow returns the id of the element that took the tap, here hit at its centre.
  EXPECT_EQ(engine->TapNow(r.cx, r.cy), pair);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"StepA", "StepB"}));
  auto withB = engine->ElementsWithHandler("StepB");
  // The element is also found by its second handler, not just by its first.
  EXPECT_NE(std::find(withB.begin(), withB.end(), pair), withB.end());
}

TEST_F(EngineScene, ATapOnAButtonUnderABlockingPanelDoesNotReachIt) {
  ElementRef button = At("buttons", 0), cover = At("covers", 0);
  WorldRect r = engine->tree().WorldRectOf(button.id);
  EXPECT_EQ(engine->TapNow(r.cx, r.cy), button.id);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"PushButton_Under"}));

  engine->SetElementShown(cover, true);
  // The cover takes the tap itself although no step runs, so the button below gets nothing.
  EXPECT_EQ(engine->TapNow(r.cx, r.cy), cover.id);
  engine->QueueTap(r.cx, r.cy);
  // A queued tap is handled within the next frame, where the cover must block it just as it does
  // for TapNow.
  Frames(1);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"PushButton_Under"}));  // still once

  // A hidden panel blocks nothing; the hidden panel's own buttons take no taps.
  engine->SetElementShown(cover, false);
  WorldRect close = engine->tree().WorldRectOf(At("panel", 3).id);
  // -1 means that no element took the tap.
  EXPECT_EQ(engine->TapNow(close.cx, close.cy), -1);
  EXPECT_EQ(engine->TapNow(r.cx, r.cy), button.id);
}

TEST_F(EngineScene, SoundsAreRecordedByTableAndIndex) {
  ClipTable se = engine->FindSoundTable("SE_UI");
  ASSERT_EQ(se.size(), 3);
  engine->PlaySound(se[2]);
  engine->PlaySound(se[0]);
  // The table has three clips, so index 7 gives an unbound clip. It reaches neither the record nor
  // the audio, which counts 2 below.
  engine->PlaySound(se[7]);  // unbound: ignored
  EXPECT_EQ(engine->TakePlayedClips(), (std::vector<std::string>{"SE_UI[2]", "SE_UI[0]"}));
  // Taking the clips also empties the record, so each sound is reported once.
  EXPECT_TRUE(engine->TakePlayedClips().empty());
  EXPECT_EQ(audio.clipsPlayed.size(), 2u);
  EXPECT_TRUE(engine->FindSoundSource("Tester").bound());
}

// The window never takes the played clips: without a taker nothing is kept.
TEST_F(EngineScene, PlayedClipsAreKeptOnlyForATaker) {
  EngineConfig c = FixtureConfig(&audio, &services);
  c.recordPlayedClips = false;
  Engine quiet(std::move(c));
  ASSERT_TRUE(quiet.LoadScene("EngineScene", nullptr));
  ClipTable se = quiet.FindSoundTable("SE_UI");
  for (int i = 0; i < 1000; ++i) quiet.PlaySound(se[1]);
  EXPECT_TRUE(quiet.TakePlayedClips().empty());
  // Recording is off, yet the sounds themselves still reach the audio.
  EXPECT_EQ(audio.clipsPlayed.size(), 1000u);
}

TEST_F(EngineScene, MixerParametersReachTheAudioAndStayAcrossScenes) {
  EXPECT_FALSE(engine->MixerParameter("BGMVol"));
  engine->SetMixerParameter("BGMVol", -80);
  engine->SetMixerParameter("BGMVol", -6.5f);
  // A value that is not a number is neither stored nor passed on, as the two checks on SEVol and
  // the audio's list show.
  engine->SetMixerParameter("SEVol", std::nanf(""));  // refused
  ASSERT_TRUE(engine->LoadScene("OtherScene", nullptr));
  EXPECT_EQ(engine->MixerParameter("BGMVol"), -6.5f);
  EXPECT_FALSE(engine->MixerParameter("SEVol"));
  // Both settings are passed to the audio in order, not just the last one.
  EXPECT_EQ(audio.mixer, (std::vector<std::pair<std::string, float>>{{"BGMVol", -80}, {"BGMVol", -6.5f}}));
}

// Visibility is compared once at the end of a frame, so changes that cancel out within a frame
// cause no call to the audio. That is why the count of calls stays at 1 after the two pairs below.
TEST_F(EngineScene, MusicFollowsVisibilityAtTheEndOfEachFrame) {
  Frames(1);
  EXPECT_TRUE(engine->IsMusicPlaying("tune"));
  EXPECT_FALSE(engine->IsMusicPlaying("other"));
  ASSERT_EQ(audio.musicCalls.size(), 1u);

  // Hidden and shown again within one frame: keeps playing, nothing restarts.
  engine->SetElementShown(At("music", 0), false);
  engine->SetElementShown(At("music", 0), true);
  // Shown and hidden again within one frame: never starts.
  engine->SetElementShown(At("music", 2), true);
  engine->SetElementShown(At("music", 2), false);
  Frames(1);
  EXPECT_EQ(audio.musicCalls.size(), 1u);

  engine->SetElementShown(At("music", 0), false);  // the root stops every track below it
  Frames(1);
  EXPECT_FALSE(engine->IsMusicPlaying("tune"));
  EXPECT_EQ(audio.musicCalls.back(), (std::pair<int32_t, bool>{0, false}));
}

TEST_F(EngineScene, TextsFollowTheLanguageWithAnEnglishFallback) {
  ElementRef greeting = At("texts", 1), counter = At("texts", 0);
  EXPECT_EQ(E(greeting).text, "Hello");
  engine->SetLanguage("Japanese");
  EXPECT_EQ(E(greeting).text, "こんにちは");
  EXPECT_EQ(E(counter).text, "Coins");  // not in Japanese: the English text
  engine->SetLanguage("Klingon");       // not a language of the game: nothing changes
  EXPECT_EQ(engine->Language(), "Japanese");
}

TEST_F(EngineScene, ASceneSwitchEndsTheOldControllersAndDropsTheirSteps) {
  engine->ScheduleStep("StepA", 1);
  // Run directly, the step switches the scene before RunStep returns, so the new name can be
  // checked without a frame.
  ASSERT_TRUE(engine->RunStep("ToOther"));
  EXPECT_EQ(engine->SceneName(), "OtherScene");
  EXPECT_EQ(Steps(), (std::vector<std::string>{"ToOther", "~Tester"}));
  // The StepA scheduled above, due in a second, went with the old scene; its controller is gone
  // too, as "~Tester" shows.
  EXPECT_EQ(engine->PendingSteps(), 0u);
  EXPECT_EQ(engine->FrameCount(), 0);
  // The other scene switches back from a tap inside a frame.
  engine->QueueTap(0, 0);
  engine->Frame();
  EXPECT_EQ(engine->SceneName(), "EngineScene");
  // The switch happens while the frame is still being worked on, and the fresh controller has had
  // both Awake and Start by the end of it.
  EXPECT_EQ(Steps(), (std::vector<std::string>{"ToOther", "~Tester", "Awake", "Start"}));
}

TEST_F(EngineScene, OnlyListedHttpsPagesAreOpened) {
  EngineConfig c = FixtureConfig(&audio, &services);
  // Being listed is not enough: a page must be on the list and use https. One entry here fails the
  // second test, and the last call below fails the first.
  c.allowedPages = {"https://example.org/game", "http://example.org/plain"};
  Engine e(std::move(c));
  e.OpenExternalPage("https://example.org/game");
  e.OpenExternalPage("http://example.org/plain");  // listed, but not https
  e.OpenExternalPage("https://example.org/other");
  EXPECT_EQ(services.opened, (std::vector<std::string>{"https://example.org/game"}));
}

// A page shipped with the game opens from its folder, in the game's language;
// only a plain NAME.html#part that the build lists gets there.
TEST_F(EngineScene, ShippedPagesOpenFromTheirFolderInTheGamesLanguage) {
  EngineConfig c = FixtureConfig(&audio, &services);
  c.shippedPages = "file:///usr/share/ninerooms/pages/";
  static constexpr LanguageName kTwo[] = {{"English", "en"}, {"Spanish", "es"}};
  c.language = "Spanish";
  c.languages = kTwo;
  c.allowedPages = {"about.html#games", "about.html", "../etc/x.html", "about.html#a?b", "javascript:x.html", ""};
  Engine e(std::move(c));
  for (const char* a :
       {"about.html#games", "about.html", "../etc/x.html", "about.html#a?b", "javascript:x.html", "", "other.html"})
    e.OpenExternalPage(a);
  EXPECT_EQ(services.opened,
            (std::vector<std::string>{"file:///usr/share/ninerooms/pages/about.html?lang=Spanish#games",
                                      "file:///usr/share/ninerooms/pages/about.html?lang=Spanish"}));
  // Without a folder for them, none opens.
  EngineConfig none = FixtureConfig(&audio, &services);
  none.allowedPages = {"about.html#games"};
  services.opened.clear();
  Engine n(std::move(none));
  n.OpenExternalPage("about.html#games");
  EXPECT_TRUE(services.opened.empty());
}

// A link to a page the build has no address for is not shown, nor tapped.
TEST_F(EngineScene, HiddenButtonsAreNotShownAsTheirSceneLoads) {
  EngineConfig c = FixtureConfig(&audio, &services);
  c.hiddenButtons = {"StepA"};
  Engine e(std::move(c));
  ASSERT_TRUE(e.LoadScene("EngineScene", nullptr));
  const int32_t pair = e.ElementNamed("pair");
  EXPECT_FALSE(e.tree().EffectivelyShown(pair));
  EXPECT_TRUE(e.tree().EffectivelyShown(e.ElementNamed("button")));
  EXPECT_NE(e.HitTest(400, -600), pair);
}

TEST_F(EngineScene, InitialValuesKeepTheirKinds) {
  auto values = engine->InitialValues("Tester");
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].name, "Coins");
  EXPECT_EQ(values[0].kind, Property::Kind::Int);
  EXPECT_EQ(values[0].value, 7);
  // The kind tells a true from an integer 1, since both are stored as the number 1.
  EXPECT_EQ(values[1].kind, Property::Kind::Bool);
  EXPECT_EQ(values[1].value, 1);
  // A controller name the scene does not know gives an empty list, not an error.
  EXPECT_TRUE(engine->InitialValues("Nobody").empty());
}

}  // namespace
}  // namespace nr::test
