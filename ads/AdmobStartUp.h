#pragma once
// Starts the advertising SDK when its scene starts. The other ad components
// do not wait for it.

#include <functional>

#include "core/Stage.h"

namespace nr {

class AdmobStartUp : public Controller {
 public:
  static constexpr const char* kType = "AdmobStartUp";
  explicit AdmobStartUp(Stage& stage) : stage_(stage) {}

  void Start() override {
    // One completion callback, made once and reused; it has nothing to do.
    if (!onInitialized_) onInitialized_ = [] {};
    stage_.Ads().Initialize(onInitialized_);
  }

 private:
  Stage& stage_;
  std::function<void()> onInitialized_;
};

}  // namespace nr
