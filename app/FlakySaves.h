#pragma once
// The monkey's save storage when saves fail at random (--failing-saves P):
// the folder's files, with P % of the writes and renames failing, and now
// and then a read that cannot be done (as a save the process may not read).
// It keeps the last good save, the one whose write last went through, so the
// monkey can check that nothing it held is ever lost: the file on disk is
// always that save, and a game that read it back resumed what it held.

#include <random>
#include <string>

#include "platform/posix/FileStorage.h"

namespace nr {

struct SaveLedger {
  bool any = false;             // a save exists (lastGood holds it)
  std::string lastGood;         // its bytes
  bool lastReadFailed = false;  // the last read of the save was made to fail
  // A save was replaced or deleted while the game had not read it since a
  // read of it failed: the game wrote over a save it could not read.
  bool overwroteUnread = false;
};

class FlakyStorage final : public SaveStorage {
 public:
  FlakyStorage(const std::string& dir, std::string saveName, int percent, uint64_t seed, SaveLedger& ledger)
      : files_(dir, false), save_(std::move(saveName)), percent_(percent), rng_(seed), ledger_(ledger) {}

  Claim ClaimFolder(std::string* why) override { return files_.ClaimFolder(why); }
  Status Read(std::string_view name, size_t maxBytes, std::string* bytes, std::string* why) override {
    if (name == save_) {
      ledger_.lastReadFailed = Roll(percent_ / 4);
      if (ledger_.lastReadFailed) {
        unread_ = true;
        *why = "cannot be read: Input/output error (made to fail)";
        return Status::Unreadable;
      }
    }
    const Status status = files_.Read(name, maxBytes, bytes, why);
    if (name == save_ && (status == Status::Ok || status == Status::Missing)) unread_ = false;
    return status;
  }
  Outcome CreateDurably(std::string_view name, std::string_view bytes, std::string* why) override {
    if (Roll(percent_)) {
      *why = "No space left on device (made to fail)";
      return Outcome::Failed;
    }
    const Outcome o = files_.CreateDurably(name, bytes, why);
    if (o == Outcome::Done) pending_.assign(bytes);
    return o;
  }
  bool Replace(std::string_view from, std::string_view to, std::string* why) override {
    if (Roll(percent_)) {
      *why = "Read-only file system (made to fail)";
      return false;
    }
    if (!files_.Replace(from, to, why)) return false;
    if (to == save_) {
      if (unread_ && ledger_.any) ledger_.overwroteUnread = true;
      ledger_.any = true;
      ledger_.lastGood = pending_;
    }
    return true;
  }
  Outcome MoveAside(std::string_view from, std::string_view to, std::string* why) override {
    const Outcome o = files_.MoveAside(from, to, why);
    if (o == Outcome::Done && from == save_) ledger_.any = false;
    return o;
  }
  bool Remove(std::string_view name, std::string* why) override {
    const bool removed = files_.Remove(name, why);
    if (removed && name == save_) {
      if (unread_ && ledger_.any) ledger_.overwroteUnread = true;
      ledger_.any = false;
    }
    return removed;
  }
  std::vector<std::string> NamesStartingWith(std::string_view prefix) override {
    return files_.NamesStartingWith(prefix);
  }

 private:
  bool Roll(int percent) { return std::uniform_int_distribution<int>(0, 99)(rng_) < percent; }
  FileStorage files_;
  std::string save_;
  int percent_;
  std::mt19937_64 rng_;
  SaveLedger& ledger_;
  std::string pending_;  // the bytes of the temporary file written last
  bool unread_ = false;  // a read of the save failed and none has succeeded since
};

}  // namespace nr
