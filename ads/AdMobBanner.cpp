#include "ads/AdMobBanner.h"

#include <string>

#include "core/Settings.h"

namespace nr {

template <>
const BannerRow AdMobBanner<1>::kRow = {"AdMobBanner1ON", AdPosition::Top, AdUnitIds::topBanner, false};
template <>
const BannerRow AdMobBanner<2>::kRow = {"AdMobBanner2ON", AdPosition::Bottom, AdUnitIds::bottomBanner, true};

template <int N>
void AdMobBanner<N>::Awake() {
  for (const Property& v : this->stage_.InitialValues(kType))
    if (v.name == kRow.onField) on = v.value != 0;
}

template <int N>
void AdMobBanner<N>::Start() {
  if (on) RequestBanner();
}

template <int N>
void AdMobBanner<N>::RequestBanner() {
  MobileAds& ads = this->stage_.Ads();
  // 1. At most one banner per component.
  BannerDestroy();
  // 2. The anchored adaptive size at full width.
  AdSize size = ads.CurrentOrientationAnchoredAdaptiveBannerWithWidth(MobileAds::kFullWidth);
  // 3.-4. The banner view and its events.
  bannerView = ads.NewBannerView(kRow.unitId, size, kRow.position);
  // The handlers capture this and are set before LoadAd, so that even an immediate answer finds
  // them.
  bannerView->OnAdLoaded = [this] { HandleAdLoaded(); };
  bannerView->OnAdFailedToLoad = [this](const AdError& e) { HandleAdFailedToLoad(e); };
  // 5. A default request; a failed banner is not retried.
  bannerView->LoadAd(ads.BuildRequest());
}

template <int N>
void AdMobBanner<N>::BannerDestroy() {
  if (!bannerView) return;
  bannerView->Destroy();
  bannerView.reset();
}

template <int N>
void AdMobBanner<N>::HandleAdLoaded() {}

template <int N>
void AdMobBanner<N>::HandleAdFailedToLoad(const AdError& error) {
  if (kRow.logsFailure) this->stage_.Log(std::string("バナー読み込み失敗") + error.ToString());
}

// The member bodies live in this .cpp, so each N in use needs its instantiation here to link.
template class AdMobBanner<1>;
template class AdMobBanner<2>;

}  // namespace nr
