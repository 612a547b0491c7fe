#pragma once
// The coin and soul counters' "+N": a gain shows beside its counter, rises
// and fades over a second while the counter's icon bounces. The counters'
// digits stay the record's own, written by the frame refresh; this only
// adds the pop-up beside them.

#include <cstdint>

#include "core/GameHandles.h"
#include "core/GameRecord.h"

namespace nr {

class GameContext;

class CounterGains {
 public:
  explicit CounterGains(GameContext& game) : game_(game) {}

  // Once a frame, after the counters are written. The first call takes the
  // record as it is: what a resume loads is no gain.
  void Refresh();

 private:
  // The refreshes a pop-up stays shown: its rise-and-fade clip's second, at
  // the game's fixed 60 steps a second.
  static constexpr int kShownFrames = 60;

  // One counter's record field, and its pop-up's elements and tween (bound
  // at the first refresh).
  struct Counter {
    int32_t GameRecord::*score;
    const char* plate;
    const char* value;
    const char* bounce;
    ElementRef plateRef, valueRef;
    AnimationRef rise;
    TweenRef bounceRef;
    int32_t seen = -1;
    int32_t gain = 0;
    int framesLeft = 0;
  };

  void Bind();
  void Refresh(Counter& c);

  GameContext& game_;
  bool bound_ = false;
  Counter counters_[2] = {
      {&GameRecord::CoinScore, "status_coins_gain", "status_coins_gain_value", "CoinGain_Bounce", {}, {}, {}, {}},
      {&GameRecord::SoulScore, "status_souls_gain", "status_souls_gain_value", "SoulGain_Bounce", {}, {}, {}, {}},
  };
};

}  // namespace nr
