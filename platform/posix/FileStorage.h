#pragma once
// Save storage in a folder of the file system (POSIX): new files are created
// exclusively without following links, writes are fsynced, renames replace
// (or refuse to replace) atomically and the folder is synced after them. A
// folder that is a throwaway (a walkthrough's) skips the syncs: still atomic
// against a crash of the game, not against a power loss. One game at a time
// holds the folder: ClaimFolder takes an exclusive lock (flock) on a lock
// file in it, released when this object ends or the process does.

#include <memory>
#include <string>
#include <utility>

#include "platform/SaveStorage.h"

namespace nr {

class FileStorage final : public SaveStorage {
 public:
  explicit FileStorage(std::string dir, bool durable = true) : dir_(std::move(dir)), durable_(durable) {}
  ~FileStorage() override;
  FileStorage(FileStorage&& other) noexcept
      : dir_(std::move(other.dir_)), durable_(other.durable_), lockFd_(std::exchange(other.lockFd_, -1)) {}
  FileStorage& operator=(FileStorage&& other) noexcept {
    std::swap(dir_, other.dir_);
    std::swap(durable_, other.durable_);
    std::swap(lockFd_, other.lockFd_);
    return *this;
  }

  // The lock file's name in the folder.
  static constexpr const char* kLockName = "game.lock";

  Claim ClaimFolder(std::string* why) override;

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
  int lockFd_ = -1;
};

// The engine's save storage in files of the save folder (EngineConfig::
// saveStorage); a throwaway folder (`durable` false) skips the syncs.
inline auto FileStorageIn(bool durable) {
  return [durable](const std::string& dir) -> std::unique_ptr<SaveStorage> {
    return std::make_unique<FileStorage>(dir, durable);
  };
}

}  // namespace nr
