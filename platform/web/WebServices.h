#pragma once
// Operating-system services in the browser: outside pages in a new tab,
// the browser's preferred languages, the console for the log.

#include "platform/Backends.h"

namespace nr::web {

class WebServices final : public SystemServices {
 public:
  bool OpenUrl(std::string_view address) override;
  std::vector<std::string> PreferredLocales() override;
  void Log(std::string_view line) override;
};

}  // namespace nr::web
