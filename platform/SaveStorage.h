#pragma once
// The storage under the save file: a few whole-file operations on names in
// one folder. The save file's rules (atomic replace, keeping a damaged file
// aside, never overwriting what could not be examined, retrying a failed
// write at the next save point, telling the player) live above it in
// SaveFile; a back-end only moves bytes and says what happened. The desktop
// uses files (platform/posix/FileStorage.h); the browser build plugs in its
// own (platform/web/WebStorage.h).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nr {

class SaveStorage {
 public:
  // Of a read. Unreadable: the entry is there but cannot be read now (no
  // permission, an I/O error, an interruption, a special file): it may be a
  // good save, so it must stay where it is. TooLarge: a plain entry larger
  // than any save, so certainly not one.
  enum class Status { Ok, Missing, Unreadable, TooLarge };
  // Of an operation that must not touch an entry that exists already.
  enum class Outcome { Done, Taken, Failed };
  // Of claiming the folder for this game (one game per save). Elsewhere:
  // another game holds it; this one must not write. Unavailable: the
  // back-end can keep nothing at all (a browser mode without storage).
  // Unsupported: there is no lock to take; the game goes on without one.
  enum class Claim { Held, Elsewhere, Unavailable, Unsupported };
  // Of writes a back-end finishes after they returned (the browser's).
  enum class Settled { Nothing, Saved, Failed, Lost };
  virtual ~SaveStorage() = default;

  // Claims the folder for as long as this object lives; called once,
  // before the first read. The default: there is nothing to claim.
  virtual Claim ClaimFolder(std::string* why) {
    (void)why;
    return Claim::Unsupported;
  }
  // Whether the player may take the save over from the game holding it (a
  // browser tab may; the desktop's other copy holds it until it ends), and
  // doing so (the back-end restarts the game on the save as it is then).
  virtual bool CanTakeOver() const { return false; }
  virtual void TakeOver() {}
  // Reads the whole entry, never blocking on one that is not a file.
  // Missing: there is none. Otherwise see Status (with *why).
  virtual Status Read(std::string_view name, size_t maxBytes, std::string* bytes, std::string* why) = 0;
  // Creates a new entry and writes it durably (on the medium when this
  // returns Done, or, for a back-end that finishes later, on its way there:
  // see TakeSettled). Taken when anything of that name exists, a link
  // included: an existing entry is never opened, truncated or followed.
  virtual Outcome CreateDurably(std::string_view name, std::string_view bytes, std::string* why) = 0;
  // Renames `from` to `to` in one step, replacing `to`, durably.
  virtual bool Replace(std::string_view from, std::string_view to, std::string* why) = 0;
  // Renames `from` to `to` in one step unless `to` exists (Taken), durably.
  virtual Outcome MoveAside(std::string_view from, std::string_view to, std::string* why) = 0;
  // Removes the entry; true when there is none afterwards.
  virtual bool Remove(std::string_view name, std::string* why) = 0;
  // The names of the entries that begin with `prefix`.
  virtual std::vector<std::string> NamesStartingWith(std::string_view prefix) = 0;
  // How the writes that returned since the last call ended, for a back-end
  // that finishes them later: Saved when all reached the medium, Failed
  // (with *why) when one did not (the next write carries everything again),
  // Lost when another game took the folder over; Nothing: no news.
  virtual Settled TakeSettled(std::string* why) {
    (void)why;
    return Settled::Nothing;
  }
};

}  // namespace nr
