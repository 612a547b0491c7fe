#include "platform/posix/FileStorage.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace nr {

namespace {
// write may take only part of the data or be interrupted by a signal, so it is repeated from where
// it stopped until all bytes are out.
bool WriteAll(int fd, std::string_view data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, size_t size, std::string* out) {
  out->resize(size);
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::read(fd, out->data() + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  out->resize(done);
  if (done < size) errno = EAGAIN;  // it shrank while it was read: not read whole
  return done == size;
}
}  // namespace

std::string FileStorage::PathOf(std::string_view name) const { return (fs::path(dir_) / std::string(name)).string(); }

namespace {
// A save that is there but cannot be read now is not "no save".
SaveStorage::Status Unreadable(std::string* why, const std::string& what) {
  *why = what;
  return SaveStorage::Status::Unreadable;
}
}  // namespace

SaveStorage::Status FileStorage::Read(std::string_view name, size_t maxBytes, std::string* bytes, std::string* why) {
  const std::string path = PathOf(name);
  // Looked at before it is opened: opening a FIFO or a device could block
  // or do something of its own. A link is followed to what it names.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return Status::Missing;
    return Unreadable(why, std::string("cannot be examined: ") + std::strerror(errno));
  }
  if (!S_ISREG(st.st_mode)) return Unreadable(why, S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a file");
  // Non-blocking all the same, in case it was swapped for a FIFO meanwhile.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) return Status::Missing;
    return Unreadable(why, std::string("cannot be opened: ") + std::strerror(errno));
  }
  Status status = Status::Ok;
  if (::fstat(fd, &st) != 0) {
    status = Unreadable(why, std::string("cannot be examined: ") + std::strerror(errno));
  } else if (!S_ISREG(st.st_mode)) {
    status = Unreadable(why, "is not a file");
  } else if (static_cast<uintmax_t>(st.st_size) > maxBytes) {
    *why = "is too large to be a save (" + std::to_string(st.st_size) + " bytes)";
    status = Status::TooLarge;
  } else if (!ReadAll(fd, static_cast<size_t>(st.st_size), bytes)) {
    status = Unreadable(why, std::string("cannot be read: ") + std::strerror(errno));
  }
  ::close(fd);
  return status;
}

SaveStorage::Claim FileStorage::ClaimFolder(std::string* why) {
#if defined(__EMSCRIPTEN__)
  (void)why;
  return Claim::Unsupported;
#else
  if (lockFd_ >= 0) return Claim::Held;  // a later save file on the same storage
  std::error_code ec;
  fs::create_directories(dir_, ec);
  const std::string path = PathOf(kLockName);
  // The lock file itself holds nothing; the lock lives as long as this
  // descriptor, and ends with the process however it ends.
  lockFd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
  if (lockFd_ < 0) {
    *why = path + " cannot be opened: " + std::strerror(errno);
    return Claim::Unsupported;
  }
  for (;;) {
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return Claim::Held;
    if (errno == EINTR) continue;
    const int err = errno;
    ::close(lockFd_);
    lockFd_ = -1;
    if (err == EWOULDBLOCK) {
      *why = "another copy of the game holds " + path;
      return Claim::Elsewhere;
    }
    *why = path + " cannot be locked: " + std::strerror(err);
    return Claim::Unsupported;
  }
#endif
}

FileStorage::~FileStorage() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

SaveStorage::Outcome FileStorage::CreateDurably(std::string_view name, std::string_view bytes, std::string* why) {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    *why = "the folder " + dir_ + " cannot be created: " + ec.message();
    return Outcome::Failed;
  }
  const std::string path = PathOf(name);
  // O_EXCL: never an entry that exists; O_NOFOLLOW: never through a link.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    // The name is in use: nothing was written, and the caller can tell this from a real failure.
    if (errno == EEXIST) return Outcome::Taken;
    *why = path + " cannot be created: " + std::strerror(errno);
    return Outcome::Failed;
  }
  // The fsync runs only after a complete write, and only for durable storage.
  bool ok = WriteAll(fd, bytes) && (!durable_ || ::fsync(fd) == 0);
  // Copied before close, which may overwrite the reason a write or fsync failed.
  int err = errno;
  // close stands first in the condition so that it runs even when the write failed; a failing
  // close also fails the whole call.
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    *why = path + " cannot be written: " + std::strerror(err);
    ::unlink(path.c_str());  // ours, half written
    return Outcome::Failed;
  }
  return Outcome::Done;
}

bool FileStorage::Replace(std::string_view from, std::string_view to, std::string* why) {
  // rename swaps the target in one step: a reader finds either the old file or the new one under
  // that name, never a mixture.
  if (::rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0) {
    *why = std::string("cannot be renamed: ") + std::strerror(errno);
    return false;
  }
  SyncFolder();  // the rename itself must reach the disk too
  return true;
}

SaveStorage::Outcome FileStorage::MoveAside(std::string_view from, std::string_view to, std::string* why) {
  const std::string a = PathOf(from), b = PathOf(to);
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  // The kernel checks for the target and renames in one step, so nothing can take the name in
  // between.
  if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_NOREPLACE) == 0) {
    SyncFolder();
    return Outcome::Done;
  }
  if (errno == EEXIST) return Outcome::Taken;
  // These two mean the flag or the call is unsupported and lead on to the link below; other errors
  // are final.
  if (errno != EINVAL && errno != ENOSYS) {
    *why = std::string("cannot be renamed: ") + std::strerror(errno);
    return Outcome::Failed;
  }
  // A file system without the flag: a new link never replaces either.
  if (::link(a.c_str(), b.c_str()) == 0) {
    ::unlink(a.c_str());
    SyncFolder();
    return Outcome::Done;
  }
  if (errno == EEXIST) return Outcome::Taken;
  // Hard links are not supported here either, so the last way is tried; other errors end the call.
  if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP) {
    *why = std::string("cannot be renamed: ") + std::strerror(errno);
    return Outcome::Failed;
  }
#endif
  // Without either (the browser's file system, which only this game writes):
  // look, then rename.
  struct stat st {};
  // lstat does not follow links, so even a link that points nowhere counts as taken.
  if (::lstat(b.c_str(), &st) == 0) return Outcome::Taken;
  if (::rename(a.c_str(), b.c_str()) != 0) {
    *why = std::string("cannot be renamed: ") + std::strerror(errno);
    return Outcome::Failed;
  }
  SyncFolder();
  return Outcome::Done;
}

bool FileStorage::Remove(std::string_view name, std::string* why) {
  // A file that is already gone counts as removed, so removing twice succeeds.
  if (::unlink(PathOf(name).c_str()) == 0 || errno == ENOENT) return true;
  *why = std::string("cannot be deleted: ") + std::strerror(errno);
  return false;
}

std::vector<std::string> FileStorage::NamesStartingWith(std::string_view prefix) {
  std::vector<std::string> names;
  DIR* d = ::opendir(dir_.c_str());
  // A folder that cannot be opened gives the same empty list as one without matches.
  if (!d) return names;
  while (const dirent* e = ::readdir(d)) {
    std::string_view n = e->d_name;
    // substr stops at the end of a short name, which then simply fails to match. The names come in
    // whatever order the folder yields them, not sorted.
    if (n.substr(0, prefix.size()) == prefix) names.emplace_back(n);
  }
  ::closedir(d);
  return names;
}

void FileStorage::SyncFolder() const {
  if (!durable_) return;
  // Syncing a folder needs a descriptor of the folder itself. This is best effort: the rename has
  // already happened, so a failure here is not reported.
  int dirFd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

}  // namespace nr
