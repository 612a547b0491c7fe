#pragma once
// The top and bottom banners, AdMobBanner1 and AdMobBanner2: one component
// each, alike but for the row below (where the banner stands, its unit id,
// its flag's name and whether a failed load is logged) and their step names
// (ads/AdMobBannerSteps.def).

#include <memory>
#include <string_view>

#include "core/AdSdk.h"
#include "core/Stage.h"

namespace nr {

struct BannerRow {
  const char* onField;  // the scene value: request the banner when the component starts
  AdPosition position;
  std::string_view unitId;
  bool logsFailure;  // the bottom banner writes its failures to the log
};

// N: 1 the top banner, 2 the bottom one.
template <int N>
class AdMobBanner : public StepController<AdMobBanner<N>> {
  using Base = StepController<AdMobBanner<N>>;

 public:
  static const BannerRow kRow;
  static constexpr const char* kType = N == 1 ? "AdMobBanner1" : "AdMobBanner2";

  explicit AdMobBanner(Stage& stage) : Base(stage) {}

  // Controller
  void Awake() override;  // the scene's value of the ON flag
  void Start() override;

  void RequestBanner();
  void BannerDestroy();
  void PushButton_BannerON() { on = false; }
  void PushButton_BannerOFF() { on = true; }
  void HandleAdLoaded();
  void HandleAdFailedToLoad(const AdError& error);

  static constexpr StepRow<AdMobBanner> kSteps[] = {
#define NR_BANNER_STEP(top, bottom, method) {N == 1 ? #top : #bottom, &AdMobBanner::method},
#include "ads/AdMobBannerSteps.def"
#undef NR_BANNER_STEP
  };

  bool on = false;  // AdMobBanner1ON / AdMobBanner2ON
  std::unique_ptr<BannerView> bannerView;
};

// Each banner's row, defined in AdMobBanner.cpp; declared before any use.
template <>
const BannerRow AdMobBanner<1>::kRow;
template <>
const BannerRow AdMobBanner<2>::kRow;

using AdMobBanner1 = AdMobBanner<1>;
using AdMobBanner2 = AdMobBanner<2>;
extern template class AdMobBanner<1>;
extern template class AdMobBanner<2>;

}  // namespace nr
