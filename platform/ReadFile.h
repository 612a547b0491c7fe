#pragma once
// Whole-file reading and writing on the C library's FILE*, and a folder's
// entries on opendir. The browser's program is downloaded before its first
// frame; iostreams and std::filesystem's directory walking would bring
// their locale and error machinery into it for a few reads.
#include <cstdint>
#include <string>
#include <vector>

namespace nr {

enum class FileProblem { kNone, kMissing, kNotAFile, kTooLarge, kUnreadable };

struct WholeFile {
  FileProblem problem = FileProblem::kNone;
  uint64_t size = 0;  // the file's size as the folder tells it (also when too large)
  std::string bytes;  // the whole file when problem is kNone
};

// Reads the regular file at `path` if it holds at most `maxBytes`; a file
// that grows past the bound while being read is too large as well.
WholeFile ReadWholeFile(const std::string& path, uint64_t maxBytes);

// The first `count` bytes of the file at `path` (fewer if it is shorter);
// false if it cannot be opened.
bool ReadFileStart(const std::string& path, size_t count, std::string* bytes);

// Writes `bytes` as the whole file at `path` (made or emptied first).
bool WriteWholeFile(const std::string& path, const std::string& bytes);

// The names of a folder's entries (not . and ..), in the order the folder
// gives them; empty if it cannot be read. `recursive` walks sub-folders
// too and names their entries by their path below `dir` ("a/b.json").
std::vector<std::string> FolderEntries(const std::string& dir, bool recursive = false);

// A texts folder's file: "<name>.json" (not a hidden ".json").
inline bool IsJsonFileName(const std::string& name) { return name.size() > 5 && name.ends_with(".json"); }

}  // namespace nr
