#pragma once
// The storage under the save file: a few whole-file operations on names in
// one folder. The save file's rules (atomic replace, keeping a damaged file
// aside, never overwriting what could not be examined, the names of
// temporary and kept files) live above it in SaveFile; a back-end only moves
// bytes. The desktop uses files (platform/posix/FileStorage.h); the browser
// build plugs in its own.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nr {

class SaveStorage {
 public:
  enum class Status { Ok, Missing, Failed };
  // Of an operation that must not touch an entry that exists already.
  enum class Outcome { Done, Taken, Failed };
  virtual ~SaveStorage() = default;

  // Reads the whole entry. Missing: there is none. Failed (with *why): it
  // could not be examined or read, or holds more than maxBytes.
  virtual Status Read(std::string_view name, size_t maxBytes, std::string* bytes, std::string* why) = 0;
  // Creates a new entry and writes it durably (on the medium when this
  // returns Done). Taken when anything of that name exists, a link included:
  // an existing entry is never opened, truncated or followed.
  virtual Outcome CreateDurably(std::string_view name, std::string_view bytes, std::string* why) = 0;
  // Renames `from` to `to` in one step, replacing `to`, durably.
  virtual bool Replace(std::string_view from, std::string_view to, std::string* why) = 0;
  // Renames `from` to `to` in one step unless `to` exists (Taken), durably.
  virtual Outcome MoveAside(std::string_view from, std::string_view to, std::string* why) = 0;
  // Removes the entry; true when there is none afterwards.
  virtual bool Remove(std::string_view name, std::string* why) = 0;
  // The names of the entries that begin with `prefix`.
  virtual std::vector<std::string> NamesStartingWith(std::string_view prefix) = 0;
};

}  // namespace nr
