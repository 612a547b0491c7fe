// The saving rules every back-end shares: a special file never blocks the
// game and is never replaced, one game per save folder, a failed write is
// retried at the next save point, and the player is told once when saving
// stops working and once when it works again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/SaveFile.h"
#include "platform/posix/FileStorage.h"
#include "tests/unit/memory_storage.h"
#include "tests/unit/process_tag.h"

namespace nr {
namespace {

namespace fs = std::filesystem;

const std::vector<Property> kCoins{{"CoinScore", Property::Kind::Int, 5000}};

// Runs `check` as a user the file permissions hold for: as it is, or, for
// root (whom permissions do not stop), in a child process as "nobody". The
// child's failures are printed there and fail the test here.
void AsPlainUser(const fs::path& dir, const std::function<void()>& check) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "node's file system does not hold root to permissions, and there is no fork";
#endif
  if (::geteuid() != 0) return check();
  fs::permissions(dir.parent_path(), fs::perms::others_exec, fs::perm_options::add);
  if (::chown(dir.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "cannot hand the folder to nobody";
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    check();
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the check as nobody failed";
}

struct Folder : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("nr_save_rules_" + nr::test::ProcessTag() + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    std::error_code ec;
    fs::permissions(dir / "save.json", fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir);
  }
  fs::path Save() const { return dir / "save.json"; }
};

// Each is a save the game cannot read now; each is left exactly as it is.
struct Unreadable {
  const char* what;
  std::function<bool(const fs::path&)> make;  // false: cannot be made here (skipped)
};

TEST_F(Folder, ASaveThatIsNotAReadableFileNeverBlocksAndIsNeverReplaced) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "node's file system under emcc does not report devices and FIFOs as the kernel does";
#endif
  const Unreadable cases[] = {
      {"a FIFO", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
      {"a folder", [](const fs::path& p) { return fs::create_directory(p); }},
      {"a link to a device", [](const fs::path& p) { return ::symlink("/dev/zero", p.c_str()) == 0; }},
  };
  for (const Unreadable& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Save());
    if (!c.make(Save())) continue;
    const auto type = fs::symlink_status(Save()).type();
    FileStorage storage(dir.string());
    std::vector<std::string> log;
    SaveFile file(storage, "save.json", [&](std::string_view l) { log.emplace_back(l); });
    EXPECT_FALSE(file.Read());  // returns at once: the test would hang on a FIFO otherwise
    EXPECT_EQ(file.TakeNotice(), SaveNotice::SaveUnreadable);
    EXPECT_FALSE(file.Write(kCoins));
    file.Delete();
    EXPECT_EQ(fs::symlink_status(Save()).type(), type);
    for (const auto& e : fs::directory_iterator(dir))
      EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << e.path();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.front().find("left as it is"), std::string::npos) << log.front();
  }
}

TEST_F(Folder, ASaveWithoutReadPermissionIsLeftInPlace) {
  const std::string good = "{\"format\": 1, \"properties\": {\"CoinScore\": 4242}}";
  std::ofstream(Save()) << good;
  fs::permissions(Save(), fs::perms::none);
  AsPlainUser(dir, [&] {
    FileStorage storage(dir.string());
    SaveFile file(storage, "save.json", [](std::string_view) {});
    EXPECT_FALSE(file.Read());
    EXPECT_EQ(file.TakeNotice(), SaveNotice::SaveUnreadable);
    EXPECT_FALSE(file.Write(kCoins));
  });
  fs::permissions(Save(), fs::perms::owner_read);
  std::ifstream in(Save());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), good);
}

// Two games on one folder: the second reads the save but never writes it.
TEST_F(Folder, ASecondGameOnTheSameFolderPlaysWithoutSaving) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "the browser's tabs share no file locks (its storage claims a Web Lock instead)";
#endif
  FileStorage first(dir.string()), second(dir.string());
  SaveFile a(first, "save.json", [](std::string_view) {});
  SaveFile b(second, "save.json", [](std::string_view) {});
  EXPECT_FALSE(a.Read());
  ASSERT_TRUE(a.Write(kCoins));
  ASSERT_TRUE(b.Read());  // it may read what the first saved
  EXPECT_EQ(b.TakeNotice(), SaveNotice::OpenElsewhere);
  EXPECT_FALSE(b.Write({{"CoinScore", Property::Kind::Int, 4242}}));
  b.Delete();
  EXPECT_EQ((*SaveFile(first, "save.json", [](std::string_view) {}).Read())[0].value, 5000);
  EXPECT_EQ(a.TakeNotice(), std::nullopt);
  // Once the first game ends, the next one holds the folder.
  first = FileStorage(dir.string());
  FileStorage third(dir.string());
  SaveFile c(third, "save.json", [](std::string_view) {});
  ASSERT_TRUE(c.Read());
  EXPECT_TRUE(c.Write({{"CoinScore", Property::Kind::Int, 5001}}));
}

// A folder the game cannot write: each save point tries again, the player
// is told once, and once more when saving works again.
TEST_F(Folder, AFailingFolderIsRetriedAtEverySavePointAndToldOnce) {
  AsPlainUser(dir, [&] {
    FileStorage storage(dir.string());
    SaveFile file(storage, "save.json", [](std::string_view) {});
    EXPECT_FALSE(file.Read());
    ASSERT_TRUE(file.Write(kCoins));
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    for (int point = 0; point < 3; ++point) EXPECT_FALSE(file.Write({{"CoinScore", Property::Kind::Int, point}}));
    EXPECT_EQ(file.TakeNotice(), SaveNotice::CannotSave);
    EXPECT_EQ(file.TakeNotice(), std::nullopt);
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_TRUE(file.Write({{"CoinScore", Property::Kind::Int, 6000}}));
    EXPECT_EQ(file.TakeNotice(), SaveNotice::SavingAgain);
    EXPECT_EQ((*SaveFile(storage, "save.json", [](std::string_view) {}).Read())[0].value, 6000);
  });
}

// The same rules when the storage fails, and when it finishes its writes
// later (the browser's), in memory.
TEST(SaveRules, NoticesFollowWhetherWritesReachTheMedium) {
  MemoryStorage storage;
  SaveFile file(storage, "save.json", [](std::string_view) {});
  EXPECT_FALSE(file.Read());
  storage.failCreates = true;
  EXPECT_FALSE(file.Write(kCoins));
  EXPECT_FALSE(file.Write(kCoins));
  EXPECT_EQ(file.TakeNotice(), SaveNotice::CannotSave);
  storage.failCreates = false;
  EXPECT_TRUE(file.Write(kCoins));
  EXPECT_EQ(file.TakeNotice(), SaveNotice::SavingAgain);
  // Late news: a write that returned but did not reach the medium (a quota),
  // then a later one that did.
  storage.settled = {SaveStorage::Settled::Failed, SaveStorage::Settled::Failed, SaveStorage::Settled::Saved};
  file.Poll();
  EXPECT_EQ(file.TakeNotice(), SaveNotice::CannotSave);
  file.Poll();
  EXPECT_EQ(file.TakeNotice(), std::nullopt);
  EXPECT_TRUE(file.Write(kCoins));  // the next save point is not blocked by the failed one
  file.Poll();
  EXPECT_EQ(file.TakeNotice(), SaveNotice::SavingAgain);
  // Another game took the save over: nothing more is written here.
  storage.settled = {SaveStorage::Settled::Lost};
  file.Poll();
  EXPECT_EQ(file.TakeNotice(), SaveNotice::TakenOver);
  EXPECT_FALSE(file.Write({{"CoinScore", Property::Kind::Int, 1}}));
  EXPECT_EQ((*SaveFile(storage, "save.json", [](std::string_view) {}).Read())[0].value, 5000);
}

TEST(SaveRules, AStorageThatKeepsNothingSaysSoOnceAndTheGamePlays) {
  MemoryStorage storage;
  storage.claim = SaveStorage::Claim::Unavailable;
  SaveFile file(storage, "save.json", [](std::string_view) {});
  EXPECT_FALSE(file.Read());
  EXPECT_EQ(file.TakeNotice(), SaveNotice::NoStorage);
  EXPECT_FALSE(file.Write(kCoins));
  EXPECT_EQ(file.TakeNotice(), std::nullopt);
}

TEST(SaveRules, TakingOverIsOfferedOnlyWhereTheStorageAllowsIt) {
  MemoryStorage storage;
  storage.claim = SaveStorage::Claim::Elsewhere;
  SaveFile file(storage, "save.json", [](std::string_view) {});
  file.Read();
  EXPECT_FALSE(file.CanTakeOver());
  storage.takeOverOffered = true;
  ASSERT_TRUE(file.CanTakeOver());
  file.TakeOver();
  EXPECT_EQ(storage.takeOvers, 1);
}

}  // namespace
}  // namespace nr
