/*
 * Splits a locale into lower-case subtags, matches the first with a language's code and uses the
 * rest only to tell the two ways of writing Chinese apart; a list of locales is tried in order
 * until one matches.
 */
#include "platform/sdl/Locale.h"

#include <algorithm>
#include <cctype>

namespace nr::sdl {
namespace {

// Chinese written in traditional characters: by script, or by region.
constexpr std::string_view kTraditionalChinese[] = {"hant", "tw", "hk", "mo"};

// "zh_TW.UTF-8" gives "zh", "tw". The list starts with one empty tag, so tags[0] exists even for
// an empty locale.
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

bool IsTraditional(const std::vector<std::string>& tags) {
  // Starts after the language itself, so only script, region and later subtags count.
  for (size_t i = 1; i < tags.size(); ++i)
    if (std::find(std::begin(kTraditionalChinese), std::end(kTraditionalChinese), tags[i]) !=
        std::end(kTraditionalChinese))
      return true;
  return false;
}

}  // namespace

std::string LanguageForLocale(std::string_view locale, Languages languages) {
  const auto tags = Subtags(locale);
  // Stays false outside Chinese, so "en-HK" still matches an English row whose flag is false.
  const bool traditional = tags[0] == "zh" && IsTraditional(tags);
  for (const LanguageName& row : languages)
    if (tags[0] == row.code && row.traditionalChinese == traditional) return std::string(row.name);
  return {};
}

std::string LanguageForLocales(const std::vector<std::string>& locales, Languages languages) {
  for (const std::string& locale : locales)
    if (std::string language = LanguageForLocale(locale, languages); !language.empty()) return language;
  return "English";
}

}  // namespace nr::sdl
