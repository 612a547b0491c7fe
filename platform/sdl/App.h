#pragma once
// The desktop front-end: a resizable portrait window played with mouse or
// touch, and one-frame offscreen screenshots. It knows no game: what the
// game supplies comes in WindowOptions.

#include <string>

#include "platform/Engine.h"
#include "platform/sdl/RendererChoice.h"

namespace nr::sdl {

struct WindowOptions {
  EngineConfigFn engineConfig;  // the game's engine for the parts made here
  Languages languages;          // the game's languages, for the system's locales
  std::string startScene;       // the scene the window opens with
  std::string saveDir;          // empty: the player's data folder
  std::string language;         // empty: from the system's preferred locales

  int windowW = 0, windowH = 0;  // 0: a default that fits the screen
  bool fullscreen = false;
  RendererKind renderer = RendererKind::Auto;  // auto: software where there is no GPU
  long quitAfterFrames = -1;                   // frames shown, drawn or unchanged; -1: run until closed

  std::string screenshot;  // one offscreen frame at screenshotAt seconds instead of a window
  double screenshotAt = 0;
  float canvasHeight = 0;  // of the screenshot's canvas (0: the scene's own)

  std::string assetDir;    // empty: the build's assets folder
  std::string pictureDir;  // the built pictures; empty: the build's pictures folder
  std::string fontPath;    // empty: the build's font
  std::string iconPath;    // the window's icon, a PNG (empty or missing: the system's)
};

// Runs the game in a window until it is closed (or, with a screenshot file,
// writes that one frame and returns). Returns the process exit code.
int RunWindowed(const WindowOptions& options);

// Plays the start scene without a window up to the screenshot time and
// writes the frame as a PNG.
int RunScreenshot(const WindowOptions& options);

}  // namespace nr::sdl
