/*
 * Reads and writes files in one go and lists folders, reporting failure through return values. The
 * File handle closes its stream on every early return. ReadWholeFile checks the kind and size of
 * the file before opening it, then checks the size again as the bytes arrive.
 */
#include "platform/ReadFile.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace nr {

namespace {
struct Closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, Closer>;

// A folder's own name goes in before its contents, so "a" precedes "a/b.json". One directory
// handle stays open per level of the recursion.
void Walk(const std::string& dir, const std::string& prefix, bool recursive, std::vector<std::string>& out) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    out.push_back(prefix + name);
    if (!recursive) continue;
    struct stat st {};
    const std::string path = dir + "/" + name;
    // lstat: a linked folder is not walked into (nor looped through).
    if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) Walk(path, prefix + name + "/", true, out);
  }
  ::closedir(d);
}
}  // namespace

WholeFile ReadWholeFile(const std::string& path, uint64_t maxBytes) {
  WholeFile out;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    out.problem = FileProblem::kMissing;
    return out;
  }
  // Refused before fopen, which could wait without end on a named pipe.
  if (!S_ISREG(st.st_mode)) {
    out.problem = FileProblem::kNotAFile;
    return out;
  }
  out.size = static_cast<uint64_t>(st.st_size);
  if (out.size > maxBytes) {
    out.problem = FileProblem::kTooLarge;
    return out;
  }
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) {
    out.problem = FileProblem::kUnreadable;
    return out;
  }
  // Read to the end, not to the size stat told: a file that grew since is
  // read whole or found too large.
  out.bytes.reserve(static_cast<size_t>(out.size));
  char chunk[16384];
  for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f.get())) > 0;) {
    out.bytes.append(chunk, n);
    // Tested after each chunk, so a growing file overshoots the bound by one chunk at most.
    if (out.bytes.size() > maxBytes) {
      out.problem = FileProblem::kTooLarge;
      out.size = out.bytes.size();
      out.bytes.clear();
      return out;
    }
  }
  // fread gives 0 at the end and on an error alike; without this test a partial read would pass as
  // the whole file.
  if (std::ferror(f.get())) {
    out.problem = FileProblem::kUnreadable;
    out.bytes.clear();
    return out;
  }
  out.size = out.bytes.size();
  return out;
}

bool ReadFileStart(const std::string& path, size_t count, std::string* bytes) {
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return false;
  bytes->resize(count);
  bytes->resize(std::fread(bytes->data(), 1, count, f.get()));
  return true;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  File f(std::fopen(path.c_str(), "wb"));
  if (!f) return false;
  const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
  // fclose writes out what is still buffered, so its result counts too. It stands first so that it
  // runs even after a short write, and release() keeps Closer from closing the stream again.
  return std::fclose(f.release()) == 0 && wrote;
}

std::vector<std::string> FolderEntries(const std::string& dir, bool recursive) {
  std::vector<std::string> out;
  Walk(dir, "", recursive, out);
  return out;
}

}  // namespace nr
