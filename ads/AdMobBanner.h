#pragma once
// The top and bottom banners, AdMobBanner1 and AdMobBanner2: one component
// each, alike but for the row below (where the banner stands, its unit id,
// its step names and whether a failed load is logged).

#include <memory>
#include <string_view>

#include "core/AdSdk.h"
#include "core/Stage.h"

namespace nr {

struct BannerRow {
  const char* type;      // the component's type and the scene's name for its flag's owner
  const char* onField;   // the scene value: request the banner when the component starts
  AdPosition position;
  std::string_view (*unitId)();
  const char* startStep;   // Banner1Start / Banner2Start
  const char* destroyStep;  // Banner1Destroy / Banner2Destroy
  const char* onButton;     // PushButton_Banner1ON: sets the flag to false
  const char* offButton;    // PushButton_Banner1OFF: sets the flag to true
  bool logsFailure;         // the bottom banner writes its failures to the log
};

class AdMobBanner : public Controller {
 public:
  AdMobBanner(Stage& stage, const BannerRow& row) : stage_(stage), row_(row) {}

  // Controller
  void RegisterSteps(StepRegistry& registry) override;
  void Awake() override;  // the scene's value of the ON flag
  void Start() override;

  void RequestBanner();
  void BannerDestroy();
  void HandleAdLoaded();
  void HandleAdFailedToLoad(const AdError& error);

  bool on = false;  // AdMobBanner1ON / AdMobBanner2ON
  std::unique_ptr<BannerView> bannerView;

 private:
  Stage& stage_;
  const BannerRow& row_;
};

// The two rows.
extern const BannerRow kAdMobBanner1;  // top
extern const BannerRow kAdMobBanner2;  // bottom

}  // namespace nr
