#pragma once
// The game's language for the system's preferred locales.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Languages.h"

namespace nr::sdl {

// The language of `languages` for one locale ("ja", "zh-TW", "zh_Hant_HK",
// "es-MX"), or empty when the game has no texts in that language. Chinese
// written in traditional characters is told by script (Hant) or region (TW,
// HK, MO).
std::string LanguageForLocale(std::string_view locale, Languages languages);
// The first of the locales, most preferred first, that the game has texts
// for; "English" when there is none.
std::string LanguageForLocales(const std::vector<std::string>& locales, Languages languages);

}  // namespace nr::sdl
