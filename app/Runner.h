#pragma once
// The headless runner: plays a walkthrough script (tests/walkthroughs/README.md)
// against the real engine with a virtual clock, no window and no sound. It
// stops at the first command that fails, printing "file:line: expected X,
// found Y", and returns 1; 0 when every command passed; 2 when the script
// cannot be read whole or holds no command.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppOptions.h"
#include "platform/Engine.h"

namespace nr {

// Renders the engine's current frame to a PNG; false with a message.
using ScreenshotFn = std::function<bool(const Engine&, const std::string& path, std::string* error)>;

// What the runner needs from the game layer, without the engine knowing it.
struct RunnerHooks {
  // The same engine configuration the window builds (controllers, pages, languages).
  EngineConfigFn engineConfig;
  std::string startScene;  // where a script starts without --scene
  std::string gameScene;   // what `reload` loads

  // The game state record of the running scene, by field name.
  enum class FieldKind { Int, Bool };
  std::function<std::optional<FieldKind>(std::string_view field)> fieldKind;
  // False when the running scene has no record.
  std::function<bool(Engine&, std::string_view field, int32_t* value)> getField;
  std::function<bool(Engine&, std::string_view field, int32_t value)> setField;

  ScreenshotFn screenshot;  // may be empty: `screenshot` then fails as not available
  // The player's data folder, for a script run without --save-dir ("" when
  // there is none).
  std::function<std::string()> playerDataFolder;
  // Called after every frame the script runs (tests and benchmarks watch
  // the frames with it); may be empty.
  std::function<void(Engine&)> afterFrame;
};

int RunScript(const AppOptions& options, const RunnerHooks& hooks);

}  // namespace nr
