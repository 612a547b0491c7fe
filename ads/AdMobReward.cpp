#include "ads/AdMobReward.h"

#include "core/Settings.h"

namespace nr {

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
  failed_ = false;
  rewardedAd->LoadAd(ads.BuildRequest());
}

void AdMobReward::ShowAdMobReward() {
  if (IsRewardedAdReady()) {
    rewardedAd->Show();
    return;
  }
  // None loaded: the player wants one now, so ask again (a request already
  // out is left to answer, and a video on screen is not replaced).
  if (failed_) {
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
  failed_ = true;
  if (retriesLeft_ > 0) {
    --retriesLeft_;
    Schedule(Step::RetryRewardedAd, kRetrySeconds);
  }
}

// Only while the video that failed is still the current one: a request made
// since (by the watch button, or after a close) has taken over.
void AdMobReward::RetryRewardedAd() {
  if (failed_) CreateAndLoadRewardedAd();
}

// A fresh video is requested after every showing.
void AdMobReward::HandleRewardedAdClosed() { CreateAndLoadRewardedAd(); }

void AdMobReward::HandleUserEarnedReward() { rewardeFlag = true; }

}  // namespace nr
