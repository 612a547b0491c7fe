#pragma once
// The storage under the save file: a few whole-file operations on names in
// one folder. The save file's rules (atomic replace, keeping a damaged file
// aside, never overwriting what could not be examined) live above it in
// SaveFile; a back-end only moves bytes. The desktop uses files
// (platform/posix/FileStorage.h); the browser build plugs in its own.

#include <cstddef>
#include <string>
#include <string_view>

namespace nr {

class SaveStorage {
 public:
  enum class Status { Ok, Missing, Failed };
  virtual ~SaveStorage() = default;

  // Reads the whole entry. Missing: there is none. Failed (with *why): it
  // could not be examined or read, or holds more than maxBytes.
  virtual Status Read(std::string_view name, size_t maxBytes, std::string* bytes, std::string* why) = 0;
  // Whether an entry exists; Failed when that cannot be told.
  virtual Status Exists(std::string_view name, std::string* why) = 0;
  // Creates or truncates the entry and writes it durably (on the medium
  // when this returns true).
  virtual bool WriteDurably(std::string_view name, std::string_view bytes, std::string* why) = 0;
  // Renames `from` to `to` in one step, replacing `to`, durably.
  virtual bool Replace(std::string_view from, std::string_view to, std::string* why) = 0;
  // Removes the entry; true when there is none afterwards.
  virtual bool Remove(std::string_view name, std::string* why) = 0;
};

}  // namespace nr
