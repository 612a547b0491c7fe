#include "inventory/CounterGains.h"

#include "core/GameContext.h"

namespace nr {

void CounterGains::Bind() {
  Stage& stage = game_.stage();
  for (Counter& c : counters_) {
    c.plateRef = stage.FindElementByName(c.plate);
    c.valueRef = stage.FindElementByName(c.value);
    c.rise = stage.FindAnimation(c.plateRef);
    c.bounceRef = stage.FindTweenById(c.bounce);
  }
  bound_ = true;
}

void CounterGains::Refresh() {
  if (!bound_) Bind();
  for (Counter& c : counters_) Refresh(c);
}

// A gain while the last one still shows adds to it: two pays in a row read
// as their sum, never as a number that flickers between them. A loss (a
// purchase) shows nothing and ends no pop-up.
void CounterGains::Refresh(Counter& c) {
  const int32_t now = game_.*c.score;
  if (c.seen < 0 || now < 0) {
    c.seen = now;
    return;
  }
  if (now > c.seen) {
    c.gain = (c.framesLeft > 0 ? c.gain : 0) + (now - c.seen);
    c.framesLeft = kShownFrames;
    game_.stage().SetCounterText(c.valueRef, c.gain);
    game_.Show(c.plateRef);
    game_.Play(c.rise);
    game_.Restart(c.bounceRef);
  } else if (c.framesLeft > 0 && --c.framesLeft == 0) {
    game_.Hide(c.plateRef);
  }
  c.seen = now;
}

}  // namespace nr
