#pragma once
// The interstitial (full-screen) ad. Showing is allowed by the scene's
// AdMobInterstitialON; a fresh interstitial is requested after every close.

#include <memory>

#include "core/AdSdk.h"
#include "core/Stage.h"

namespace nr {

class AdMobInterstitial : public StepController<AdMobInterstitial> {
 public:
  static constexpr const char* kType = "AdMobInterstitial";
  static constexpr double kDelayedShowSeconds = 2.5;

  explicit AdMobInterstitial(Stage& stage) : StepController(stage) {}

  // Controller
  void Awake() override;  // the scene's value of AdMobInterstitialON
  void Start() override;

#define NR_STEP(name) void name();
#include "ads/AdMobInterstitialSteps.def"
#undef NR_STEP
  enum class Step {
#define NR_STEP(name) name,
#include "ads/AdMobInterstitialSteps.def"
#undef NR_STEP
  };
  static constexpr StepRow<AdMobInterstitial> kSteps[] = {
#define NR_STEP(name) {#name, &AdMobInterstitial::name},
#include "ads/AdMobInterstitialSteps.def"
#undef NR_STEP
  };

  void RequestInterstitial();
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const AdError& error);
  void HandleOnAdClosed();

  std::unique_ptr<InterstitialAd> interstitial;
  bool AdMobInterstitialON = false;
};

}  // namespace nr
