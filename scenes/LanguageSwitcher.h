#pragma once
// Chooses the language of every localised text: from the system language at
// start (English for any language the game does not have), then by the
// language buttons. It applies its choice again every frame, and outlives
// scene switches, so the choice holds for the whole run; it is never saved.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Stage.h"

namespace nr {

enum class Language : int {
#define NR_LANGUAGE(value, number, name, code, traditional, startLog, step, stepLog, ...) value = number,
#include "scenes/Languages.def"
#undef NR_LANGUAGE
};

// The language a system locale selects ("ja-JP" -> JPN, "zh-Hant-TW" -> TWA,
// "zh-CN" -> CHN), or nothing when the game has none for it. Chinese without
// a script or region tells neither script apart and selects nothing.
std::optional<Language> LanguageForSystemLocale(std::string_view locale);

class LanguageSwitcher : public StepController<LanguageSwitcher> {
 public:
  static constexpr const char* kType = "LanguageSwitcher";
  static constexpr const char* kElement = "LanguageSwitcher";  // its element, kept across scenes
  explicit LanguageSwitcher(Stage& stage);

  void Start() override;
  void Update() override;

  void ChangeLanguage(Language language);
  void ChangeBySystemLanguage();

#define NR_LANGUAGE(value, number, name, code, traditional, startLog, step, stepLog, ...) void step();
#include "scenes/Languages.def"
#undef NR_LANGUAGE
  static constexpr StepRow<LanguageSwitcher> kSteps[] = {
#define NR_LANGUAGE(value, number, name, code, traditional, startLog, step, stepLog, ...) \
  {#step, &LanguageSwitcher::step},
#include "scenes/Languages.def"
#undef NR_LANGUAGE
  };

  Language currentLanguage = Language::ENG;
  std::map<Language, std::string> languageStrDict;
};

}  // namespace nr
