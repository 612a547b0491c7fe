#pragma once
// A language the game has texts for, as the game hands it down: its name (the
// folder under assets/texts/) and the locale that chooses it.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace nr {

struct LanguageName {
  std::string_view name;            // "Japanese", "ChineseTraditional" ...
  std::string_view code;            // ISO 639-1 of the system locale: "ja", "zh" ...
  bool traditionalChinese = false;  // chosen by a Hant script or a TW/HK/MO region
};

using Languages = std::span<const LanguageName>;

inline bool HasLanguage(Languages languages, std::string_view name) {
  return std::any_of(languages.begin(), languages.end(), [&](const LanguageName& l) { return l.name == name; });
}

// A system locale that chooses the language ("ja", "zh-Hant", "zh-Hans"), or
// empty for a language not in the list.
inline std::string LocaleOf(Languages languages, std::string_view name) {
  for (const auto& l : languages)
    if (l.name == name) return std::string(l.code) + (l.code != "zh" ? "" : l.traditionalChinese ? "-Hant" : "-Hans");
  return {};
}

// "Japanese, English, ..." for messages.
inline std::string LanguageList(Languages languages) {
  std::string list;
  for (const auto& l : languages) list += (list.empty() ? "" : ", ") + std::string(l.name);
  return list;
}

}  // namespace nr
