#include "ads/AdMobBanner.h"

#include <string>

#include "core/Settings.h"

namespace nr {

const BannerRow kAdMobBanner1 = {
    "AdMobBanner1", "AdMobBanner1ON", AdPosition::Top, [] { return AdUnitIds::topBanner; },
    "Banner1Start", "Banner1Destroy", "PushButton_Banner1ON", "PushButton_Banner1OFF", false};
const BannerRow kAdMobBanner2 = {
    "AdMobBanner2", "AdMobBanner2ON", AdPosition::Bottom, [] { return AdUnitIds::bottomBanner; },
    "Banner2Start", "Banner2Destroy", "PushButton_Banner2ON", "PushButton_Banner2OFF", true};

void AdMobBanner::RegisterSteps(StepRegistry& registry) {
  registry.AddStep(row_.startStep, [this] { RequestBanner(); });
  registry.AddStep(row_.destroyStep, [this] { BannerDestroy(); });
  // The ON and OFF buttons change only the flag the start step reads.
  registry.AddStep(row_.onButton, [this] { on = false; });
  registry.AddStep(row_.offButton, [this] { on = true; });
}

void AdMobBanner::Awake() {
  for (const Property& v : stage_.InitialValues(row_.type))
    if (v.name == row_.onField) on = v.value != 0;
}

void AdMobBanner::Start() {
  if (on) RequestBanner();
}

void AdMobBanner::RequestBanner() {
  MobileAds& ads = stage_.Ads();
  // 1. At most one banner per component.
  BannerDestroy();
  // 2. The anchored adaptive size at full width.
  AdSize size = ads.CurrentOrientationAnchoredAdaptiveBannerWithWidth(MobileAds::kFullWidth);
  // 3.-4. The banner view and its events.
  bannerView = ads.NewBannerView(row_.unitId(), size, row_.position);
  bannerView->OnAdLoaded = [this] { HandleAdLoaded(); };
  bannerView->OnAdFailedToLoad = [this](const AdError& e) { HandleAdFailedToLoad(e); };
  // 5. A default request; a failed banner is not retried.
  bannerView->LoadAd(ads.BuildRequest());
}

void AdMobBanner::BannerDestroy() {
  if (!bannerView) return;
  bannerView->Destroy();
  bannerView.reset();
}

void AdMobBanner::HandleAdLoaded() {}

void AdMobBanner::HandleAdFailedToLoad(const AdError& error) {
  if (row_.logsFailure) stage_.Log(std::string("バナー読み込み失敗") + error.ToString());
}

}  // namespace nr
