/*
 * Reads the JSON text files of a language into one table and looks texts up by key. Load fills a
 * table for the chosen language and one for English; Resolve tries them in that order and falls
 * back to the key itself.
 */
#include "platform/Localisation.h"

#include <algorithm>
#include <vector>

#include "platform/ContentLimits.h"
#include "platform/JsonCheck.h"
#include "platform/ReadFile.h"

namespace nr {

// Problems are logged file by file and cost only the entry or file concerned; the rest still
// loads.
Localisation::Table Localisation::ReadLanguage(const std::string& assetDir, std::string_view language,
                                               const LogFn& log) {
  Table table;
  std::map<std::string, std::string> firstFile;
  const std::string dir = assetDir + "/texts/" + std::string(language);
  std::vector<std::string> files;
  for (std::string& name : FolderEntries(dir))
    if (IsJsonFileName(name)) files.push_back(std::move(name));
  std::sort(files.begin(), files.end());  // a stable order, so messages repeat
  for (const auto& file : files) {
    std::string shown = "texts/" + std::string(language) + "/" + file;
    Problems problems;
    auto doc = ReadJsonFile(dir + "/" + file, shown, problems);
    if (doc && !doc->is_object()) problems.Add({shown, ""}, "must hold an object of \"key\": \"text\"");
    if (doc && doc->is_object())
      for (const auto& [key, value] : doc->items()) {
        if (!value.is_string()) {
          problems.Add({shown, Quoted(key)}, "must be a string");
          continue;
        }
        if (value.get_ref<const std::string&>().size() > kMaxTextBytes) {
          problems.Add({shown, Quoted(key)}, "is " + std::to_string(value.get_ref<const std::string&>().size()) +
                                                 " bytes long, more than " + std::to_string(kMaxTextBytes) +
                                                 "; not used");
          continue;
        }
        // The first file in sorted order wins: a key in both a.json and b.json keeps the text of
        // a.json. Entries rejected above never get here, so a later file can still supply their
        // key.
        auto [it, fresh] = firstFile.emplace(key, shown);
        if (!fresh) {
          problems.Add({shown, Quoted(key)}, "is also given in " + it->second);
          continue;
        }
        table.emplace(key, value.get<std::string>());
      }
    for (const auto& line : problems.lines()) log(line);
  }
  return table;
}

void Localisation::Load(const std::string& assetDir, std::string_view language, const LogFn& log) {
  language_ = std::string(language);
  english_ = ReadLanguage(assetDir, "English", log);
  current_ = language == "English" ? english_ : ReadLanguage(assetDir, language, log);
  // Forgetting the reported keys lets a key missing in the new language be logged again.
  reported_.clear();
}

// An empty text counts as found and does not fall through to English. A key is logged only when
// its insertion into reported_ is new, so drawing it repeatedly does not flood the log.
std::string Localisation::Resolve(const std::string& key, const LogFn& log) {
  if (auto it = current_.find(key); it != current_.end()) return it->second;
  if (auto it = english_.find(key); it != english_.end()) return it->second;
  if (reported_.insert(key).second) log("text " + Quoted(key) + " is missing in " + language_ + " and English");
  return key;
}

}  // namespace nr
