#pragma once
// What the game scene needs of the rewarded video: whether the watch button
// would show one now, and the reward it has paid out, taken once. The ad
// component (ads/AdMobReward.h) implements it; the frame refresh and the ad
// check dialog see only this.

#include <string_view>

namespace nr {

class RewardSource {
 public:
  // The controller type the scene file puts on the ad element.
  static constexpr std::string_view kControllerType = "AdMobReward";

  // Whether the watch button would show a video now.
  virtual bool IsRewardReady() const = 0;
  // True once for each reward paid out; it is cleared by the taking.
  virtual bool TakeReward() = 0;

 protected:
  ~RewardSource() = default;
};

}  // namespace nr
