#include "ads/AdMobInterstitial.h"

#include <string>

#include "core/Settings.h"

namespace nr {

void AdMobInterstitial::Awake() {
  for (const Property& v : stage_.InitialValues(kType))
    if (v.name == "AdMobInterstitialON") AdMobInterstitialON = v.value != 0;
}

void AdMobInterstitial::Start() {
  RequestInterstitial();
  stage_.Ads().SetiOSAppPauseOnBackground(true);
}

void AdMobInterstitial::RequestInterstitial() {
  MobileAds& ads = stage_.Ads();
  // 1. The previous interstitial, if any, was destroyed by the close handler.
  interstitial = ads.NewInterstitialAd(AdUnitIds::interstitial);
  // 2. Its events.
  interstitial->OnAdLoaded = [this] { HandleOnAdLoaded(); };
  interstitial->OnAdFailedToLoad = [this](const AdError& e) { HandleOnAdFailedToLoad(e); };
  interstitial->OnAdClosed = [this] { HandleOnAdClosed(); };
  // 3. A default request.
  interstitial->LoadAd(ads.BuildRequest());
}

void AdMobInterstitial::ShowAdMobInterstitial() {
  if (AdMobInterstitialON && interstitial && interstitial->IsLoaded()) interstitial->Show();
}

// The show step runs later and makes its own test then.
void AdMobInterstitial::ShowAdMobInterstitial_END() { Schedule(Step::ShowAdMobInterstitial, kDelayedShowSeconds); }

void AdMobInterstitial::HandleOnAdLoaded() {}

void AdMobInterstitial::HandleOnAdFailedToLoad(const AdError& error) {
  stage_.Log(std::string("インタースティシャル読み込み失敗") + error.ToString());
}

void AdMobInterstitial::HandleOnAdClosed() {
  interstitial->Destroy();
  RequestInterstitial();
}

}  // namespace nr
