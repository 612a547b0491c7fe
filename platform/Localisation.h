#pragma once
// Localised texts: every assets/texts/<Language>/*.json file of a language,
// merged, with English as the fallback; a key missing everywhere shows the
// key itself and is logged once.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace nr {

class Localisation {
 public:
  using LogFn = std::function<void(std::string_view)>;

  // Loads the language's texts and the English ones; problems go to the log.
  void Load(const std::string& assetDir, std::string_view language, const LogFn& log);
  const std::string& language() const { return language_; }

  std::string Resolve(const std::string& key, const LogFn& log);

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  static Table ReadLanguage(const std::string& assetDir, std::string_view language, const LogFn& log);

  std::string language_;
  Table current_, english_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace nr
