#pragma once
// The engine's fixed logic step. Every clock of the engine counts these
// frames: the scheduler's due times, tween and animation progress, the
// runner's waits and the windowed game loop.

namespace nr {

inline constexpr int kFramesPerSecond = 60;
// A front-end with a real clock runs at most this many logic frames at once
// after a stall (the window's and the page's), then lets the time go.
inline constexpr int kMaxCatchUpFrames = 4;

}  // namespace nr
