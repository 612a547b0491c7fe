// The language switcher: the system language picks the language at start
// (English, without a log line, for any other), the buttons change it, and a
// language the texts lack changes the choice but not the texts.
#include <gtest/gtest.h>

#include <set>

#include "game_fake_stage.h"
#include "scenes/LanguageSwitcher.h"

namespace nr {
namespace {

// An empty result means no match; the fallback to English belongs to LanguageSwitcher, as the
// start test below shows.
TEST(LanguageForSystemLocale, PicksTheLanguageOfTheLocale) {
  struct Case {
    const char* locale;
    std::optional<Language> language;
  };
  // Hyphen and underscore both separate, and a suffix such as ".UTF-8" is ignored. For Chinese the
  // script decides before the region, so zh-Hans-HK is CHN; without a script the region decides,
  // and a bare zh matches nothing.
  const Case cases[] = {
      {"ja-JP", Language::JPN}, {"en_GB.UTF-8", Language::ENG}, {"ko", Language::KOR},    {"ru-RU", Language::RUS},
      {"es-MX", Language::SPA}, {"zh-Hant-HK", Language::TWA},  {"zh_TW", Language::TWA}, {"zh-Hans", Language::CHN},
      {"zh-CN", Language::CHN}, {"zh-Hans-HK", Language::CHN},  {"zh", std::nullopt},     {"fr-FR", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageForSystemLocale(c.locale), c.language) << c.locale;
}

// A stage whose localisation holds the languages given, and a system locale.
struct LanguageStage : testing::FakeStage {
  std::string locale;
  // Starts with all seven languages; a test erases one to make the texts lack it.
  std::set<std::string> have = {"Japanese", "English", "ChineseTraditional", "Chinese", "Korean", "Russian", "Spanish"};
  // Each language applied, in order, so the last entry is the one in force.
  std::vector<std::string> applied;
  int keptAlive = 0;
  std::string SystemLocale() override { return locale; }
  bool HasLanguage(std::string_view name) override { return have.count(std::string(name)) > 0; }
  void SetCurrentLanguage(std::string_view name) override { applied.emplace_back(name); }
  void KeepAcrossScenes(ElementRef) override { ++keptAlive; }
};

// The logs are compared as a whole, so an empty list demands silence.
struct StartCase {
  const char* locale;
  Language chosen;
  const char* applied;
  std::vector<std::string> logs;
};

TEST(LanguageSwitcher, StartsFromTheSystemLanguage) {
  // fr-FR and en-US both end in English, but only en-US, a real match, writes a line. That is how
  // the fallback can be told from a choice.
  const StartCase cases[] = {
      {"fr-FR", Language::ENG, "English", {}},       {"zh", Language::ENG, "English", {}},
      {"en-US", Language::ENG, "English", {"英語"}}, {"zh-Hant-TW", Language::TWA, "ChineseTraditional", {"台湾語"}},
      {"ja", Language::JPN, "Japanese", {"日本語"}}, {"es", Language::SPA, "Spanish", {"スペイン語"}},
  };
  for (const StartCase& c : cases) {
    LanguageStage stage;
    stage.locale = c.locale;
    LanguageSwitcher switcher(stage);
    switcher.Start();
    EXPECT_EQ(stage.keptAlive, 1);
    EXPECT_EQ(switcher.currentLanguage, c.chosen) << c.locale;
    // back() on an empty vector is undefined, so the test must stop here first.
    ASSERT_FALSE(stage.applied.empty()) << c.locale;
    EXPECT_EQ(stage.applied.back(), c.applied) << c.locale;
    EXPECT_EQ(stage.logs, c.logs) << c.locale;
  }
}

TEST(LanguageSwitcher, AButtonAppliesItsLanguageAtOnceAndEveryFrameAgain) {
  LanguageStage stage;
  stage.locale = "en";
  LanguageSwitcher switcher(stage);
  switcher.Start();
  // Drops the line written by Start, leaving only the button's own.
  stage.logs.clear();
  switcher.PushButton_ChangeLanguag_KOR();
  EXPECT_EQ(switcher.currentLanguage, Language::KOR);
  EXPECT_EQ(stage.applied.back(), "Korean");
  EXPECT_EQ(stage.logs, std::vector<std::string>{"韓国語選択"});
  // Emptied so that the single entry afterwards can only come from Update.
  stage.applied.clear();
  switcher.Update();
  EXPECT_EQ(stage.applied, std::vector<std::string>{"Korean"});
}

TEST(LanguageSwitcher, ALanguageTheTextsLackIsChosenButNotApplied) {
  LanguageStage stage;
  stage.locale = "ko";
  // Removed before Start, while the system language, Korean, stays available.
  stage.have.erase("Spanish");
  LanguageSwitcher switcher(stage);
  switcher.Start();
  switcher.PushButton_ChangeLanguag_SPA();
  switcher.Update();
  EXPECT_EQ(switcher.currentLanguage, Language::SPA);
  // The one entry is from Start. Neither the button nor Update applied anything, so the choice is
  // now Spanish while the texts stay Korean.
  EXPECT_EQ(stage.applied, std::vector<std::string>{"Korean"});
  EXPECT_EQ(stage.logs.back(), "スペイン語選択");
}

}  // namespace
}  // namespace nr
