// The engine's file reading: a file that is missing, a folder, too large or
// unreadable gives its own message and nothing half-read; a folder's entries
// are listed without walking into a linked folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/BoundedJson.h"
#include "platform/JsonCheck.h"
#include "platform/PictureLimits.h"
#include "platform/ReadFile.h"

namespace nr::test {
namespace {

namespace fs = std::filesystem;

// The process id in the name keeps test processes that run at the same time apart. Tests within
// one process share the path, so each relies on the destructor of the one before it to start with
// an empty folder.
struct TempDir {
  fs::path path = fs::temp_directory_path() / ("nr_read_file_" + std::to_string(::getpid()));
  TempDir() { fs::create_directories(path); }
  ~TempDir() {
    // The overloads that take an error code report failure in it instead of throwing out of a
    // destructor. It is ignored on purpose: locked.json exists in one test only, so elsewhere the
    // permissions call just fails.
    std::error_code ec;
    fs::permissions(path / "locked.json", fs::perms::owner_all, ec);
    fs::remove_all(path, ec);
  }
  // The stream is a temporary that closes at the end of its statement, so the bytes are on file
  // before the path is returned. A name may lead into a subfolder, as "sub/b.json" does, but that
  // folder must exist already.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path / name, std::ios::binary | std::ios::trunc) << bytes;
    return (path / name).string();
  }
};

TEST(ReadFile, JsonFileProblemsEachHaveTheirMessage) {
  TempDir dir;
  dir.Write("good.json", R"({"a": 1})");
  fs::create_directories(dir.path / "folder.json");
  // One byte over the limit. A 1 followed by spaces is valid JSON, so size is the only ground for
  // refusing it.
  std::string big(kSceneJsonLimits.maxBytes + 1, ' ');
  big.front() = '1';
  dir.Write("big.json", big);
  const std::string limit = std::to_string(kSceneJsonLimits.maxBytes);
  struct Case {
    const char* name;
    std::string message;  // empty: read
  };
  const Case cases[] = {
      {"good.json", ""},
      {"missing.json", "shown: no such file"},
      {"folder.json", "shown: is not a file"},
      {"big.json", "shown: too large (" + std::to_string(big.size()) + " bytes; at most " + limit + ")"},
  };
  for (const Case& c : cases) {
    Problems p;
    const auto doc = ReadJsonFile((dir.path / c.name).string(), "shown", p);
    EXPECT_EQ(doc.has_value(), c.message.empty()) << c.name;
    // For good.json the message is empty and find returns 0, so this passes whatever was reported;
    // the check below is what proves that nothing was.
    EXPECT_NE(p.Joined().find(c.message), std::string::npos) << c.name << ": " << p.Joined();
    if (c.message.empty()) {
      EXPECT_EQ(p.Joined(), "") << c.name;
    }
  }
  // Permissions do not hold for root, who reads every file.
  if (::geteuid() != 0) {
    const std::string locked = dir.Write("locked.json", "{}");
    ::chmod(locked.c_str(), 0);
    Problems p;
    EXPECT_FALSE(ReadJsonFile(locked, "shown", p));
    EXPECT_NE(p.Joined().find("shown: cannot be read"), std::string::npos) << p.Joined();
  }
}

TEST(ReadFile, BoundIsTheLargestFileRead) {
  TempDir dir;
  const std::string file = dir.Write("f", std::string(100, 'x'));
  const WholeFile at = ReadWholeFile(file, 100);
  EXPECT_EQ(at.problem, FileProblem::kNone);
  EXPECT_EQ(at.bytes, std::string(100, 'x'));
  // The bound is inclusive: 100 bytes pass at 100 and fail at 99. A refused file still reports its
  // real size, but hands over no bytes.
  const WholeFile over = ReadWholeFile(file, 99);
  EXPECT_EQ(over.problem, FileProblem::kTooLarge);
  EXPECT_EQ(over.size, 100u);
  EXPECT_TRUE(over.bytes.empty());
  EXPECT_EQ(ReadWholeFile(dir.Write("empty", ""), 0).problem, FileProblem::kNone);

  std::string start;
  EXPECT_TRUE(ReadFileStart(file, 32, &start));
  EXPECT_EQ(start.size(), 32u);
  std::string why;
  EXPECT_FALSE(PictureWithinLimits((dir.path / "missing.png").string(), &why));
  EXPECT_EQ(why, "cannot be opened");

  EXPECT_TRUE(WriteWholeFile((dir.path / "w").string(), "abc"));
  EXPECT_EQ(ReadWholeFile((dir.path / "w").string(), 3).bytes, "abc");
  // The folder "no" was never made, and writing does not create it.
  EXPECT_FALSE(WriteWholeFile((dir.path / "no" / "w").string(), "abc"));
}

TEST(ReadFile, FolderEntriesDoNotFollowALinkedFolder) {
  TempDir dir;
  fs::create_directories(dir.path / "sub");
  dir.Write("a.json", "");
  dir.Write("sub/b.json", "");
  // The link points back to the folder being listed, so a walk that followed it would come round
  // to sub/loop again. The link itself is still listed, as an entry with nothing beneath it.
  fs::create_directory_symlink(dir.path, dir.path / "sub" / "loop");
  auto flat = FolderEntries(dir.path.string());
  auto deep = FolderEntries(dir.path.string(), true);
  // Directory order is unspecified, so both lists are sorted before they are compared.
  std::sort(flat.begin(), flat.end());
  std::sort(deep.begin(), deep.end());
  EXPECT_EQ(flat, (std::vector<std::string>{"a.json", "sub"}));
  EXPECT_EQ(deep, (std::vector<std::string>{"a.json", "sub", "sub/b.json", "sub/loop"}));
  EXPECT_TRUE(FolderEntries((dir.path / "missing").string()).empty());
  EXPECT_TRUE(IsJsonFileName("a.json"));
  EXPECT_FALSE(IsJsonFileName(".json"));
  EXPECT_FALSE(IsJsonFileName("a.json~"));
}

}  // namespace
}  // namespace nr::test
