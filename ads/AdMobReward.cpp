#include "ads/AdMobReward.h"

#include "core/Settings.h"

namespace nr {

namespace {
constexpr const char* kRetryStep = "AdMobReward_Retry";
}

void AdMobReward::RegisterSteps(StepRegistry& registry) {
  registry.AddStep("ShowAdMobReward", [this] { ShowAdMobReward(); });
  registry.AddStep(kRetryStep, [this] { RetryRewardedAd(); });
}

void AdMobReward::Start() {
  adUnitId = std::string(AdUnitIds::rewarded);
  CreateAndLoadRewardedAd();
  stage_.Ads().SetiOSAppPauseOnBackground(true);
}

void AdMobReward::Update() {
  if (rewardeFlag) {
    rewardeFlag = false;
    reward = true;
  }
}

void AdMobReward::CreateAndLoadRewardedAd() {
  MobileAds& ads = stage_.Ads();
  // The old video, if any, is dropped here; nothing more is heard from it.
  rewardedAd = ads.NewRewardedAd(adUnitId);
  rewardedAd->OnAdLoaded = [this] { HandleRewardedAdLoaded(); };
  rewardedAd->OnAdFailedToLoad = [this](const AdError& e) { HandleRewardedAdFailedToLoad(e); };
  rewardedAd->OnAdClosed = [this] { HandleRewardedAdClosed(); };
  rewardedAd->OnUserEarnedReward = [this] { HandleUserEarnedReward(); };
  loading_ = true;
  rewardedAd->LoadAd(ads.BuildRequest());
}

void AdMobReward::ShowAdMobReward() {
  if (IsRewardedAdReady()) {
    rewardedAd->Show();
    return;
  }
  // None loaded: the player wants one now, so ask again (once; a request
  // already out is left to answer).
  if (!loading_) {
    retriesLeft_ = kLoadRetries;
    CreateAndLoadRewardedAd();
  }
}

bool AdMobReward::IsRewardedAdReady() const { return rewardedAd && rewardedAd->IsLoaded(); }

void AdMobReward::HandleRewardedAdLoaded() {
  loading_ = false;
  retriesLeft_ = kLoadRetries;
}

void AdMobReward::HandleRewardedAdFailedToLoad(const AdError&) {
  loading_ = false;
  if (retriesLeft_ > 0) {
    --retriesLeft_;
    stage_.ScheduleStep(kRetryStep, kRetrySeconds);
  }
}

void AdMobReward::RetryRewardedAd() {
  if (!loading_ && !IsRewardedAdReady()) CreateAndLoadRewardedAd();
}

// A fresh video is requested after every showing.
void AdMobReward::HandleRewardedAdClosed() { CreateAndLoadRewardedAd(); }

void AdMobReward::HandleUserEarnedReward() { rewardeFlag = true; }

}  // namespace nr
