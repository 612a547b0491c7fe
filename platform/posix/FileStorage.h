#pragma once
// Save storage in a folder of the file system (POSIX): new files are created
// exclusively without following links, writes are fsynced, renames replace
// (or refuse to replace) atomically and the folder is synced after them. A
// folder that is a throwaway (a walkthrough's) skips the syncs: still atomic
// against a crash of the game, not against a power loss.

#include <string>

#include "platform/SaveStorage.h"

namespace nr {

class FileStorage final : public SaveStorage {
 public:
  explicit FileStorage(std::string dir, bool durable = true) : dir_(std::move(dir)), durable_(durable) {}

  Status Read(std::string_view name, size_t maxBytes, std::string* bytes, std::string* why) override;
  Outcome CreateDurably(std::string_view name, std::string_view bytes, std::string* why) override;
  bool Replace(std::string_view from, std::string_view to, std::string* why) override;
  Outcome MoveAside(std::string_view from, std::string_view to, std::string* why) override;
  bool Remove(std::string_view name, std::string* why) override;
  std::vector<std::string> NamesStartingWith(std::string_view prefix) override;

  std::string PathOf(std::string_view name) const;

 private:
  void SyncFolder() const;
  std::string dir_;
  bool durable_;
};

}  // namespace nr
