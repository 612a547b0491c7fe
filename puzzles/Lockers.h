#pragma once
// The locker views of room 1A (room01A[6] ... [9]): at most one is shown.
// The lockers' openers and the opening sequences of locks 7 and 8 share them.

#include "core/Effects.h"

namespace nr {

constexpr int kFirstLockerView = 6, kLastLockerView = 9;
constexpr int kLockerViewQue01 = 6, kLockerViewAns07 = 7, kLockerViewAns08 = 8, kLockerViewQue02 = 9;

// Shows locker view `view` and hides the other three.
constexpr Effect OnlyLockerView(int view) {
  return ShowOnly(&Handles::room01A, kFirstLockerView, kLastLockerView, view);
}

}  // namespace nr
