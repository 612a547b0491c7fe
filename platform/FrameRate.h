#pragma once
// The engine's fixed logic step. Every clock of the engine counts these
// frames: the scheduler's due times, tween and animation progress, the
// runner's waits and the windowed game loop.

namespace nr {

inline constexpr int kFramesPerSecond = 60;

}  // namespace nr
