// The desktop ad provider behind the SDK classes, on the engine with its
// fixture scene: when answers come and in which phase, what the behaviours
// do, what a dropped object hears, and what a video pays; and the
// interstitial component's own test before it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdMobBanner.h"
#include "ads/AdMobInterstitial.h"
#include "engine_fixture.h"

namespace nr::test {
namespace {

class DesktopAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Engine>(FixtureConfig(&audio, &services));
    std::string error;
    ASSERT_TRUE(engine->LoadScene("EngineScene", &error)) << error;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame();
  }
  bool BannerShown(int i) { return engine->tree().EffectivelyShown(engine->ElementAt("AdBanner", i)); }
  bool FullScreenShown() { return engine->tree().EffectivelyShown(engine->ElementAt("AdFullScreen", 0)); }
  // A rewarded video whose events are written to `events`.
  std::unique_ptr<RewardedAd> Rewarded() {
    auto ad = engine->Ads().NewRewardedAd("unit");
    ad->OnAdLoaded = [this] { events.push_back("loaded"); };
    ad->OnAdFailedToLoad = [this](const AdError& e) { events.push_back("failed: " + e.ToString()); };
    ad->OnUserEarnedReward = [this] { events.push_back("earned"); };
    ad->OnAdClosed = [this] { events.push_back("closed"); };
    return ad;
  }

  FakeAudio audio;
  FakeServices services;
  std::unique_ptr<Engine> engine;
  std::vector<std::string> events;
};

TEST_F(DesktopAdsTest, AnswersComeInALaterFrameNeverInsideTheRequest) {
  auto ad = Rewarded();
  ad->LoadAd({});
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(ad->IsLoaded());
  Frames(29);
  EXPECT_TRUE(events.empty());
  Frames(1);  // 0.5 s
  EXPECT_EQ(events, std::vector<std::string>{"loaded"});
  EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(DesktopAdsTest, FailAndNoneAnswerAsTheyAreSetWhenTheAnswerIsDue) {
  auto a = Rewarded();
  a->LoadAd({});
  engine->AdService().SetBehaviour(AdsBehaviour::Fail);  // the request is still out
  Frames(30);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].rfind("failed: ", 0), 0u);
  EXPECT_GT(events[0].size(), std::string("failed: ").size());  // the error has a text for the log
  EXPECT_FALSE(a->IsLoaded());

  events.clear();
  engine->AdService().SetBehaviour(AdsBehaviour::None);
  auto b = Rewarded();
  b->LoadAd({});
  Frames(600);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(b->IsLoaded());
}

TEST_F(DesktopAdsTest, ADroppedOrReplacedRequestIsNeverAnswered) {
  auto ad = Rewarded();
  ad->LoadAd({});
  ad.reset();
  Frames(60);
  EXPECT_TRUE(events.empty());

  auto banner = engine->Ads().NewBannerView("unit", {}, AdPosition::Bottom);
  int answers = 0;
  banner->OnAdLoaded = [&] { ++answers; };
  banner->LoadAd({});
  Frames(10);
  banner->LoadAd({});  // the second request replaces the first
  Frames(60);
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(engine->tree().EffectivelyShown(engine->ElementAt("AdBanner", 1)));
  banner->Destroy();
  EXPECT_FALSE(engine->tree().EffectivelyShown(engine->ElementAt("AdBanner", 1)));
}

TEST_F(DesktopAdsTest, AVideoPaysOnlyWhenWatchedToTheEnd) {
  auto ad = Rewarded();
  ad->LoadAd({});
  Frames(30);
  events.clear();
  ad->Show();
  EXPECT_TRUE(FullScreenShown());
  Frames(60 * 4);
  EXPECT_EQ(engine->HitTest(0, 0), engine->ElementAt("AdFullScreen", 0));  // nothing below takes a tap
  EXPECT_TRUE(engine->RunStep(AdProvider::kCloseStep));
  EXPECT_FALSE(FullScreenShown());
  Frames(2);
  EXPECT_EQ(events, std::vector<std::string>{"closed"});
  EXPECT_FALSE(ad->IsLoaded());  // used up

  auto next = Rewarded();
  next->LoadAd({});
  Frames(30);
  events.clear();
  next->Show();
  Frames(60 * 5 + 1);
  EXPECT_EQ(events, std::vector<std::string>{"earned"});
  EXPECT_TRUE(FullScreenShown());  // the end card
  Frames(60 * 2 + 1);              // closes by itself
  EXPECT_FALSE(FullScreenShown());
  EXPECT_EQ(events, (std::vector<std::string>{"earned", "closed"}));
}

TEST_F(DesktopAdsTest, TheInterstitialShowsOnlyWhenAllowedAndLoaded) {
  AdMobInterstitial interstitial(*engine);
  interstitial.Awake();  // the fixture scene gives no AdMobInterstitialON: off
  interstitial.Start();
  interstitial.ShowAdMobInterstitial();
  EXPECT_FALSE(FullScreenShown());
  Frames(30);
  interstitial.ShowAdMobInterstitial();
  EXPECT_FALSE(FullScreenShown());
  interstitial.AdMobInterstitialON = true;
  interstitial.ShowAdMobInterstitial();
  EXPECT_TRUE(FullScreenShown());
}

// A banner whose ON flag is off in the scene waits for its start step; a
// second start replaces the first banner; destroying without one is harmless.
TEST_F(DesktopAdsTest, ABannerOffInTheSceneWaitsForItsStartStep) {
  AdMobBanner1 top(*engine);
  top.Awake();  // the fixture scene gives no AdMobBanner1ON: off
  top.Start();
  Frames(60);
  EXPECT_FALSE(top.bannerView);
  EXPECT_FALSE(BannerShown(0));
  top.BannerDestroy();
  top.RequestBanner();
  Frames(60);
  EXPECT_TRUE(BannerShown(0));

  AdMobBanner2 bottom(*engine);
  bottom.RequestBanner();
  Frames(60);
  BannerView* first = bottom.bannerView.get();
  ASSERT_TRUE(first);
  EXPECT_TRUE(BannerShown(1));
  bottom.RequestBanner();
  EXPECT_NE(bottom.bannerView.get(), nullptr);
  EXPECT_FALSE(BannerShown(1));  // the first one left the screen at once
  Frames(60);
  EXPECT_TRUE(BannerShown(1));
  // the ON and OFF steps only change the flag the start step reads
  bottom.PushButton_BannerON();
  EXPECT_FALSE(bottom.on);
  EXPECT_TRUE(BannerShown(1));
  bottom.PushButton_BannerOFF();
  EXPECT_TRUE(bottom.on);
}

}  // namespace
}  // namespace nr::test
