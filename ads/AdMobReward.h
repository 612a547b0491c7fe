#pragma once
// The rewarded-video component on the element "AdMobManager". Its per-frame
// step turns the SDK's earned-reward callback (rewardeFlag) into `reward`,
// which the game's frame refresh reads and clears.

#include "core/Stage.h"

namespace nr {

class AdMobReward : public Controller {
 public:
  static constexpr const char* kType = "AdMobReward";
  explicit AdMobReward(Stage& stage) : stage_(stage) {}

  void Update() override {
    if (rewardeFlag) {
      rewardeFlag = false;
      reward = true;
    }
  }

  bool rewardeFlag = false;  // set by the SDK's earned-reward callback
  bool reward = false;       // read and cleared by the frame refresh

 private:
  [[maybe_unused]] Stage& stage_;
};

}  // namespace nr
