#include "platform/sdl/Locale.h"

#include <algorithm>
#include <cctype>

namespace nr::sdl {
namespace {

struct LanguageRow {
  std::string_view code;  // ISO 639-1
  std::string_view language;
};
constexpr LanguageRow kLanguages[] = {
    {"ja", "Japanese"}, {"en", "English"}, {"zh", "Chinese"},  {"ko", "Korean"},
    {"ru", "Russian"},  {"es", "Spanish"},
};
// Chinese written in traditional characters: by script, or by region.
constexpr std::string_view kTraditionalChinese[] = {"hant", "tw", "hk", "mo"};

std::vector<std::string> Subtags(std::string_view locale) {
  std::vector<std::string> tags(1);
  for (char c : locale) {
    if (c == '.' || c == '@') break;  // "zh_TW.UTF-8", "sr@latin"
    if (c == '-' || c == '_') {
      tags.emplace_back();
      continue;
    }
    tags.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return tags;
}

}  // namespace

std::string LanguageForLocale(std::string_view locale) {
  const auto tags = Subtags(locale);
  for (const LanguageRow& row : kLanguages) {
    if (tags[0] != row.code) continue;
    if (row.code == "zh")
      for (size_t i = 1; i < tags.size(); ++i)
        if (std::find(std::begin(kTraditionalChinese), std::end(kTraditionalChinese), tags[i]) !=
            std::end(kTraditionalChinese))
          return "ChineseTraditional";
    return std::string(row.language);
  }
  return {};
}

std::string LanguageForLocales(const std::vector<std::string>& locales) {
  for (const std::string& locale : locales)
    if (std::string language = LanguageForLocale(locale); !language.empty()) return language;
  return "English";
}

}  // namespace nr::sdl
