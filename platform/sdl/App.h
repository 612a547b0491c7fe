#pragma once
// The desktop front-end: a resizable portrait window played with mouse or
// touch, and one-frame offscreen screenshots.

#include "app/AppOptions.h"
#include "platform/Engine.h"

namespace nr::sdl {

// Runs the game in a window until it is closed (or, with --screenshot, writes
// that one frame and returns). Returns the process exit code. `game` carries
// what the game layer supplies (controllers, field check, outside pages); the
// front-end fills in the rest (folders, language, audio, services).
int RunWindowed(const AppOptions& options, const EngineConfig& game);

// --screenshot FILE --at SECONDS: plays the start scene without a window up
// to that game time and writes the frame as a PNG.
int RunScreenshot(const AppOptions& options, const EngineConfig& game);

}  // namespace nr::sdl
