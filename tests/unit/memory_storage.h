/*
 * Keeps each save entry as a name and its bytes in one map, beside public switches that tests set
 * to decide how calls end. Creating and moving aside refuse a name already in use, whereas Replace
 * overwrites its target. MoveAside works through Replace, so lockedRenames stops both. Claims and
 * settled writes do not touch the map; they hand back what the test has put in.
 */
#pragma once
// A save storage in memory, for tests and the save fuzzer: entries can be
// made unreadable, renames and creations can be made to fail, reads are
// counted, the folder can be held elsewhere, and writes can be made to end
// later (as the browser's do).

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/SaveStorage.h"

namespace nr {

class MemoryStorage final : public SaveStorage {
 public:
  Status Read(std::string_view name, size_t maxBytes, std::string* bytes, std::string* why) override {
    // Counted before the outcome is known, so failed reads count too.
    ++reads;
    // Comes before the lookup: a marked name is Unreadable even with no entry behind it.
    if (unreadable.count(std::string(name))) {
      *why = "cannot be read: input/output error";
      return Status::Unreadable;
    }
    auto it = entries.find(std::string(name));
    if (it == entries.end()) return Status::Missing;
    // A size equal to the limit passes: with maxBytes 10, ten bytes are read and eleven are not.
    if (it->second.size() > maxBytes) {
      *why = "is too large to be a save";
      return Status::TooLarge;
    }
    *bytes = it->second;
    return Status::Ok;
  }
  Outcome CreateDurably(std::string_view name, std::string_view bytes, std::string* why) override {
    if (failCreates) {
      *why = "no space left on device";
      return Outcome::Failed;
    }
    // emplace leaves an existing entry as it was, so a taken name keeps its old bytes.
    if (!entries.emplace(std::string(name), std::string(bytes)).second) return Outcome::Taken;
    return Outcome::Done;
  }
  bool Replace(std::string_view from, std::string_view to, std::string* why) override {
    if (lockedRenames) {
      *why = "read-only";
      return false;
    }
    auto it = entries.find(std::string(from));
    if (it == entries.end()) return false;
    entries[std::string(to)] = it->second;
    entries.erase(it);
    // The mark moves with the entry: an unreadable save moved aside stays unreadable under its new
    // name.
    if (unreadable.erase(std::string(from))) unreadable.insert(std::string(to));
    return true;
  }
  Outcome MoveAside(std::string_view from, std::string_view to, std::string* why) override {
    // Checked before the rename, so a taken name gives Taken even while renames are locked.
    if (entries.count(std::string(to))) return Outcome::Taken;
    return Replace(from, to, why) ? Outcome::Done : Outcome::Failed;
  }
  bool Remove(std::string_view name, std::string*) override {
    entries.erase(std::string(name));
    return true;
  }
  std::vector<std::string> NamesStartingWith(std::string_view prefix) override {
    std::vector<std::string> names;
    // The map is sorted, so the names come back in ascending order.
    for (const auto& [name, bytes] : entries)
      if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
    return names;
  }

  Claim ClaimFolder(std::string* why) override {
    *why = "the folder is " + std::string(claim == Claim::Elsewhere ? "held elsewhere" : "as it is");
    return claim;
  }
  bool CanTakeOver() const override { return takeOverOffered; }
  // Only counts the call; claim stays as the test set it.
  void TakeOver() override { ++takeOvers; }
  Settled TakeSettled(std::string* why) override {
    if (settled.empty()) return Settled::Nothing;
    const Settled s = settled.front();
    // Each outcome is reported once, then Nothing follows.
    settled.erase(settled.begin());
    *why = "the quota is exceeded";
    return s;
  }

  std::map<std::string, std::string> entries;
  Claim claim = Claim::Held;
  bool takeOverOffered = false;
  int takeOvers = 0;
  std::vector<Settled> settled;  // what TakeSettled reports next, in order
  std::set<std::string> unreadable;
  bool lockedRenames = false;
  bool failCreates = false;
  int reads = 0;
};

}  // namespace nr
