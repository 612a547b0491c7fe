#pragma once
// Operating-system services through SDL: outside pages, the system's
// preferred languages, the debug log.

#include <string>

#include "platform/Backends.h"

namespace nr::sdl {

class SdlServices final : public SystemServices {
 public:
  // Only https addresses without spaces or control characters are handed to
  // the system; anything else is refused and logged.
  bool OpenUrl(std::string_view address) override;
  std::vector<std::string> PreferredLocales() override;
  void Log(std::string_view line) override;
};

// The player's data folder, where the save file lives ("" when the system
// has none).
std::string PlayerDataFolder();

// Whether an address may be given to the system's browser.
bool IsOpenableAddress(std::string_view address);

}  // namespace nr::sdl
