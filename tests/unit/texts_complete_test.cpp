// Every language holds exactly the keys English holds: a text the game shows
// in English must exist in the other six, and a key only some language has is
// a leftover or a typo.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

const char* const kLanguages[] = {"Japanese", "English", "ChineseTraditional", "Chinese", "Korean",
                                  "Russian",  "Spanish"};

// key -> the file of the language that gives it
std::map<std::string, std::string> KeysOf(const std::string& language) {
  std::map<std::string, std::string> keys;
  fs::path dir = fs::path(NR_ASSET_DIR) / "texts" / language;
  if (!fs::is_directory(dir)) return keys;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    auto doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    EXPECT_TRUE(doc.is_object()) << entry.path() << " is not a JSON object";
    if (!doc.is_object()) continue;
    for (const auto& [key, value] : doc.items()) {
      EXPECT_TRUE(value.is_string() && !value.get<std::string>().empty())
          << entry.path() << ": \"" << key << "\" must be a non-empty text";
      keys.emplace(key, entry.path().filename().string());
    }
  }
  return keys;
}

TEST(Texts, EveryLanguageHasExactlyTheEnglishKeys) {
  const auto english = KeysOf("English");
  ASSERT_FALSE(english.empty());
  for (const char* language : kLanguages) {
    const auto keys = KeysOf(language);
    std::set<std::string> missing, extra;
    for (const auto& [key, file] : english)
      if (!keys.count(key)) missing.insert(file + ": " + key);
    for (const auto& [key, file] : keys)
      if (!english.count(key)) extra.insert(file + ": " + key);
    std::string report;
    for (const auto& m : missing) report += "\n  missing " + m;
    for (const auto& e : extra) report += "\n  not in English " + e;
    EXPECT_TRUE(report.empty()) << language << ":" << report;
  }
}

}  // namespace
