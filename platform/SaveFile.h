#pragma once
// The save-data package: one entry of a SaveStorage, holding one
// controller's named properties in order:
//   {"format": 1, "properties": {"CoinScore": 120, "flag_Ans01": true, ...}}
// Writing is atomic: the new text goes durably to a temporary entry of an
// unpredictable name ("<name>.tmp-<random>", created exclusively), which then
// replaces the old entry in one step; temporaries an interrupted save left
// are removed the first time the entry is used. An entry that cannot be read
// as a save (damaged, too large or too deep, or not even examinable) is
// renamed aside to "<name>.corrupt-<time>-<random>", never over another kept
// file, and logged before anything could overwrite it; when it cannot be
// moved aside, no write replaces it.
//
// The entry is examined once: after a read, a write or a keep-aside the file
// holds what this object knows, so later save points write without reading.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Stage.h"
#include "platform/BoundedJson.h"
#include "platform/SaveStorage.h"

namespace nr {

// A save is a few kilobytes and two levels deep.
inline constexpr JsonLimits kSaveJsonLimits{1u << 20, 8};

class SaveFile {
 public:
  using LogFn = std::function<void(std::string_view)>;
  SaveFile(SaveStorage& storage, std::string name, LogFn log);

  // The properties in file order; nothing when there is no readable save.
  std::optional<std::vector<Property>> Read();
  // Replaces the entry with these properties; false (and logged) on failure,
  // in which case the old entry is untouched.
  bool Write(const std::vector<Property>& properties);
  // Removes the entry; nothing happens when there is none.
  void Delete();
  // Keeps the bytes the last Read found, exactly, in a new kept-aside entry
  // (the game had to repair what they held); logged with `why`.
  bool KeepCopyAside(std::string_view why);

  // The file's text for these properties, as Write writes it.
  static std::string TextOf(const std::vector<Property>& properties);

 private:
  enum class Parse { Ok, Missing, Damaged };
  Parse ReadEntry(std::vector<Property>* out, std::string* why);
  // Moves a damaged entry aside; false when it stays where it is.
  bool KeepAside(const std::string& why);
  // Examines the entry unless that was done: false when a write must not replace it.
  bool SafeToReplace();
  // Removes the temporaries an interrupted save left, once.
  void CleanTemporaries();

  SaveStorage& storage_;
  std::string name_;
  LogFn log_;
  bool examined_ = false;  // the entry is known: absent, ours, or kept aside
  bool cleaned_ = false;
  std::string lastRead_;   // the bytes of the last entry read
};

}  // namespace nr
