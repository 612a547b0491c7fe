#pragma once
// The parsed command line of `ninerooms` (app/CommandLine.cpp parses it).

#include <optional>
#include <string>

namespace nr {

struct AppOptions {
  // Headless runner.
  bool headless = false;
  std::string script;                 // --script FILE
  std::string saveDir;                // --save-dir DIR (empty: the player's data folder)
  std::string scene;                  // --scene NAME (empty: the scene the game starts in)
  std::string language;               // --lang NAME (empty: the system language)
  bool scratchSave = false;           // --scratch-save: the save folder is a throwaway (no fsync)
  std::string ads;                    // --ads load|fail|none (empty: the build's setting)
  long monkeyTaps = 0;                // --monkey TAPS (0: no monkey)
  unsigned long long monkeySeed = 1;  // --seed S
  int failingSaves = 0;               // --failing-saves PERCENT: the monkey's saves fail at random

  // Window.
  int windowW = 0, windowH = 0;   // --window WxH (0: a default that fits the screen)
  bool fullscreen = false;        // --fullscreen
  std::string renderer = "auto";  // --renderer auto|software|accelerated
  long quitAfterFrames = -1;      // --quit-after-frames N (-1: run until closed)

  // --canvas-height N: the canvas's height in canvas units for the runner and
  // the screenshot (0: the scene's own; a window takes its own aspect).
  float canvasHeight = 0;

  // One offscreen frame: --screenshot FILE --at SECONDS.
  std::string screenshot;
  double screenshotAt = 0;

  std::string assetDir;  // --assets DIR (default: the build's assets folder)
  std::string fontPath;  // --font FILE (default: the WenQuanYi Micro Hei path)
  // Where the pages shipped with the game open (set by the front-end: the
  // installed pages folder as a file:// address; empty: "./", beside the
  // web page, as the runner notes them).
  std::string shippedPages;

  bool testerTools = false;  // --tester-tools: the top-up button on screen

  // --render-sound NAME --out FILE.wav (NAME all: every sound into the folder --out).
  std::string renderSound, renderOut;
};

}  // namespace nr
