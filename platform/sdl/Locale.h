#pragma once
// The game's language for the system's preferred locales.

#include <string>
#include <string_view>
#include <vector>

namespace nr::sdl {

// One of "Japanese", "English", "ChineseTraditional", "Chinese", "Korean",
// "Russian", "Spanish" for one locale ("ja", "zh-TW", "zh_Hant_HK", "es-MX"),
// or empty when the game has no texts in that language.
std::string LanguageForLocale(std::string_view locale);
// The first of the locales, most preferred first, that the game has texts
// for; "English" when there is none.
std::string LanguageForLocales(const std::vector<std::string>& locales);

}  // namespace nr::sdl
