#pragma once
// The save-data package: one file, <saveDir>/<saveFileName>, holding one
// controller's named properties in order:
//   {"format": 1, "properties": {"CoinScore": 120, "flag_Ans01": true, ...}}
// Writing is atomic (a temporary file in the same folder, flushed and synced,
// then renamed over the old one). A file that cannot be read as a save is
// renamed aside to "<name>.corrupt" (or ".corrupt.N") and logged before
// anything could overwrite it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Stage.h"

namespace nr {

class SaveFile {
 public:
  using LogFn = std::function<void(std::string_view)>;
  SaveFile(std::string dir, std::string name, LogFn log);

  // The properties in file order; nothing when there is no readable save.
  std::optional<std::vector<Property>> Read();
  // Replaces the file with these properties; false (and logged) on failure,
  // in which case the old file is untouched.
  bool Write(const std::vector<Property>& properties);
  // Removes the file; nothing happens when there is none.
  void Delete();

  std::string path() const;

 private:
  enum class Parse { Ok, Missing, Damaged };
  Parse ReadFile(std::vector<Property>* out, std::string* why);
  void KeepAside(const std::string& why);

  std::string dir_, name_;
  LogFn log_;
};

}  // namespace nr
