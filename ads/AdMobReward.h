#pragma once
// The rewarded-video component on the element "AdMobManager". It loads a video
// through the advertising SDK, shows it when the player agrees, and carries the
// reward in three hand-offs: the SDK's earned-reward event sets rewardeFlag,
// this component's per-frame step moves it to `reward`, and the game's frame
// refresh reads and clears `reward`.
//
// A failed load is not the end of hints: the watch button asks for a new video
// when it finds none loaded, and a failed load is retried a few times, a while
// apart, so a player who was offline for a moment gets videos again.

#include <memory>
#include <string>

#include "core/AdSdk.h"
#include "core/RewardSource.h"
#include "core/Stage.h"

namespace nr {

class AdMobReward : public StepController<AdMobReward>, public RewardSource {
 public:
  static constexpr std::string_view kType = RewardSource::kControllerType;
  static constexpr int kLoadRetries = 3;         // after a failed load
  static constexpr double kRetrySeconds = 10.0;  // between two of them

  explicit AdMobReward(Stage& stage) : StepController(stage) {}

  // Controller
  void Start() override;
  void Update() override;

  // ShowAdMobReward, wired to the watch button of the ad check dialog, shows
  // the loaded video, or asks for a new one when the last one failed.
#define NR_STEP(name) void name();
#include "ads/AdMobRewardSteps.def"
#undef NR_STEP
  enum class Step {
#define NR_STEP(name) name,
#include "ads/AdMobRewardSteps.def"
#undef NR_STEP
  };
  static constexpr StepRow<AdMobReward> kSteps[] = {
#define NR_STEP(name) {#name, &AdMobReward::name},
#include "ads/AdMobRewardSteps.def"
#undef NR_STEP
  };

  void CreateAndLoadRewardedAd();
  // Whether the watch button would show a video now.
  bool IsRewardedAdReady() const;

  // RewardSource
  bool IsRewardReady() const override { return IsRewardedAdReady(); }
  bool TakeReward() override {
    const bool paid = reward;
    reward = false;
    return paid;
  }

  // SDK events.
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const AdError& error);
  void HandleRewardedAdClosed();
  void HandleUserEarnedReward();

  bool rewardeFlag = false;  // set by the SDK's earned-reward event
  bool reward = false;       // read and cleared by the frame refresh
  std::unique_ptr<RewardedAd> rewardedAd;
  std::string adUnitId;

 private:
  bool loading_ = false;  // a request is out and unanswered
  bool failed_ = false;   // the current video failed to load
  int retriesLeft_ = kLoadRetries;
};

}  // namespace nr
