/*
 * Matches the system locale against the rows of Languages.def and keeps the texts in the chosen
 * language. The locale is split into lower-case tags, the tags select a row, and ChangeLanguage
 * records the choice in currentLanguage, which Update hands back to it each frame. The button
 * steps take the same path, so the latest call decides.
 */
#include "scenes/LanguageSwitcher.h"

#include <cctype>
#include <vector>

namespace nr {

namespace {

struct LanguageRow {
  Language value;
  const char* name;
  std::string_view code;
  bool traditional;
  const char* startLog;
};
constexpr LanguageRow kLanguages[] = {
#define NR_LANGUAGE(value, number, name, code, traditional, startLog, step, stepLog, ...) \
  {Language::value, name, code, traditional, startLog},
#include "scenes/Languages.def"
#undef NR_LANGUAGE
};

// "zh_Hant-TW.UTF-8" gives {"zh", "hant", "tw"}. The list starts with one empty tag, so element 0
// exists even for an empty locale.
std::vector<std::string> Subtags(std::string_view locale) {
  std::vector<std::string> tags(1);
  for (char c : locale) {
    if (c == '.' || c == '@') break;  // "zh_TW.UTF-8"
    if (c == '-' || c == '_') {
      tags.emplace_back();
      continue;
    }
    // tolower is undefined for negative values, which a plain char can hold, hence the cast.
    tags.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return tags;
}

// The search starts at 1 to skip the language code, so a locale whose language is "my" is not
// taken for the region "my".
bool HasTag(const std::vector<std::string>& tags, std::initializer_list<std::string_view> wanted) {
  for (size_t i = 1; i < tags.size(); ++i)
    for (std::string_view w : wanted)
      if (tags[i] == w) return true;
  return false;
}

}  // namespace

std::optional<Language> LanguageForSystemLocale(std::string_view locale) {
  const auto tags = Subtags(locale);
  const std::string& code = tags[0];
  // Chinese: the script decides where it is given; otherwise the region.
  std::optional<bool> traditional;
  // "zh-Hans-HK" stops at "hans" and counts as simplified, although its region alone would make it
  // traditional.
  if (HasTag(tags, {"hant"}))
    traditional = true;
  else if (HasTag(tags, {"hans"}))
    traditional = false;
  else if (HasTag(tags, {"tw", "hk", "mo"}))
    traditional = true;
  else if (HasTag(tags, {"cn", "sg", "my"}))
    traditional = false;
  for (const LanguageRow& row : kLanguages) {
    if (row.code != code) continue;
    if (code != "zh") return row.value;
    if (traditional && *traditional == row.traditional) return row.value;
  }
  return std::nullopt;
}

LanguageSwitcher::LanguageSwitcher(Stage& stage) : StepController(stage) {
  for (const LanguageRow& row : kLanguages) languageStrDict[row.value] = row.name;
}

void LanguageSwitcher::Start() {
  stage_.KeepAcrossScenes(stage_.FindElementByName(kElement));
  ChangeBySystemLanguage();
}

void LanguageSwitcher::Update() { ChangeLanguage(currentLanguage); }

void LanguageSwitcher::ChangeLanguage(Language language) {
  currentLanguage = language;
  // operator[] would insert an empty name for a missing language; the constructor has already
  // filled in every row.
  const std::string& name = languageStrDict[language];
  // A language the texts lack is not applied: the texts stay as they are,
  // and the next frame tries again.
  if (stage_.HasLanguage(name)) stage_.SetCurrentLanguage(name);
}

void LanguageSwitcher::ChangeBySystemLanguage() {
  std::optional<Language> chosen = LanguageForSystemLocale(stage_.SystemLocale());
  if (!chosen) {
    ChangeLanguage(Language::ENG);
    return;
  }
  ChangeLanguage(*chosen);
  for (const LanguageRow& row : kLanguages)
    if (row.value == *chosen) stage_.Log(row.startLog);
}

#define NR_LANGUAGE(value, number, name, code, traditional, startLog, step, stepLog, ...) \
  void LanguageSwitcher::step() {                                                         \
    ChangeLanguage(Language::value);                                                      \
    stage_.Log(stepLog);                                                                  \
  }
#include "scenes/Languages.def"
#undef NR_LANGUAGE

}  // namespace nr
