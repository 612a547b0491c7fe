#pragma once
// The interstitial (full-screen) ad. Showing is allowed by the scene's
// AdMobInterstitialON; a fresh interstitial is requested after every close.

#include <memory>

#include "core/AdSdk.h"
#include "core/Stage.h"

namespace nr {

class AdMobInterstitial : public Controller {
 public:
  static constexpr const char* kType = "AdMobInterstitial";
  static constexpr double kDelayedShowSeconds = 2.5;

  explicit AdMobInterstitial(Stage& stage) : stage_(stage) {}

  // Controller
  void RegisterSteps(StepRegistry& registry) override;
  void Awake() override;  // the scene's value of AdMobInterstitialON
  void Start() override;

  void RequestInterstitial();
  void ShowAdMobInterstitial();
  void ShowAdMobInterstitial_END();
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const AdError& error);
  void HandleOnAdClosed();

  std::unique_ptr<InterstitialAd> interstitial;
  bool AdMobInterstitialON = false;

 private:
  Stage& stage_;
};

}  // namespace nr
