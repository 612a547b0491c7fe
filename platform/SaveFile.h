#pragma once
// The save-data package: one entry of a SaveStorage, holding one
// controller's named properties in order:
//   {"format": 1, "properties": {"CoinScore": 120, "flag_Ans01": true, ...}}
// Writing is atomic: the new text goes durably to a temporary entry of an
// unpredictable name ("<name>.tmp-<random>", created exclusively), which then
// replaces the old entry in one step; temporaries an interrupted save left
// are removed the first time the entry is used. An entry read whole that is
// not a save (damaged, too large or too deep) is renamed aside to
// "<name>.corrupt-<time>-<random>", never over another kept file, and logged
// before anything could overwrite it; when it cannot be moved aside, no write
// replaces it.
//
// The rules the same on every back-end:
// - One game per save: the folder is claimed before the first use; while
//   another game holds it, nothing is written (the player is told).
// - Only an entry read whole and found damaged is kept aside. One that
//   cannot be read now (permission, an I/O error, a special file) is left
//   where it is and no write replaces it, until a later read succeeds.
// - A failed write is retried at the next save point (each writes the whole
//   record) and never blocks the ones after it.
// - The player is told once when progress cannot be saved, and once when it
//   can again (TakeNotice; the engine shows the notice in the scene).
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

// What the player is told about the save, in the order of a play.
enum class SaveNotice {
  CannotSave,      // a write failed; the next save point tries again
  SavingAgain,     // a write succeeded after one failed
  SaveUnreadable,  // the save cannot be read now; it is left as it is, nothing replaces it
  SaveKeptAside,   // the save was damaged; it is kept aside and a new game begins
  OpenElsewhere,   // another game holds the save; nothing here is saved
  TakenOver,       // another game took the save over; nothing here is saved any more
  NoStorage,       // this back-end can keep nothing (a browser mode without storage)
};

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

  // Collects how the back-end's late writes ended (called once a frame).
  void Poll();
  // What the player should be told now, once; nothing when all is as before.
  std::optional<SaveNotice> TakeNotice();
  bool HasNotice() const { return notice_.has_value(); }
  // Whether this game may write the save now.
  bool Writable() const { return block_ == Block::None; }
  // The storage lets the player take the save over from another game.
  bool CanTakeOver() const { return block_ == Block::Elsewhere && storage_.CanTakeOver(); }
  void TakeOver() {
    if (CanTakeOver()) storage_.TakeOver();
  }

 private:
  enum class Parse { Ok, Missing, Damaged, Unreadable };
  // Why nothing may be written now.
  enum class Block { None, Unreadable, Elsewhere, TakenOver, NoStorage };
  // Claims the folder before its first use.
  void Claim();
  void Tell(SaveNotice notice) { notice_ = notice; }
  // A write ended: tells the player when that changes whether saving works.
  void Settle(bool saved, const std::string& why);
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
  bool claimed_ = false;
  Block block_ = Block::None;
  bool failing_ = false;  // the last write failed; the player was told
  std::optional<SaveNotice> notice_;
  std::string lastRead_;  // the bytes of the last entry read
};

}  // namespace nr
