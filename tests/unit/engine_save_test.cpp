// The save file: order and types survive a round trip, a damaged file is
// kept aside and never overwritten, and a write leaves no temporary file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/SaveFile.h"
#include "platform/posix/FileStorage.h"

namespace nr {
namespace {

namespace fs = std::filesystem;

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("nr_save_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())) / "nested";
    fs::remove_all(dir.parent_path());
    storage = FileStorage(dir.string());
  }
  void TearDown() override { fs::remove_all(dir.parent_path()); }
  // A fresh object each time, as a new start of the game has.
  SaveFile File() {
    return SaveFile(storage, "save.json", [this](std::string_view l) { log.emplace_back(l); });
  }
  void WriteRaw(const std::string& text) {
    fs::create_directories(dir);
    std::ofstream(dir / "save.json") << text;
  }
  std::string ReadRaw(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir;
  FileStorage storage{""};
  std::vector<std::string> log;
};

TEST_F(SaveFileTest, ARoundTripKeepsOrderAndTypesAndCreatesTheFolder) {
  // Not alphabetical, so a sorting store would show.
  std::vector<Property> props = {{"RoomNo", Property::Kind::Int, 15},
                                 {"CoinScore", Property::Kind::Int, -2147483647 - 1},
                                 {"inRoom05B", Property::Kind::Bool, 1},
                                 {"flag_Ans01", Property::Kind::Bool, 0}};
  ASSERT_TRUE(File().Write(props));
  auto back = File().Read();
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), props.size());
  for (size_t i = 0; i < props.size(); ++i) {
    EXPECT_EQ((*back)[i].name, props[i].name);
    EXPECT_EQ((*back)[i].kind, props[i].kind);
    EXPECT_EQ((*back)[i].value, props[i].value);
  }
  EXPECT_NE(ReadRaw(dir / "save.json").find("\"inRoom05B\": true"), std::string::npos);
}

TEST_F(SaveFileTest, NoFileIsNoSaveAndDeletingTwiceIsFine) {
  EXPECT_FALSE(File().Read());
  ASSERT_TRUE(File().Write({{"CoinScore", Property::Kind::Int, 3}}));
  File().Delete();
  File().Delete();
  EXPECT_FALSE(File().Read());
  EXPECT_TRUE(log.empty());
}

TEST_F(SaveFileTest, ADamagedFileIsKeptAsideAndNeverOverwritten) {
  for (const char* text : {"{\"format\": 1, \"properties\": {\"CoinScore\": 1", "[1, 2, 3]",
                           "{\"format\": 2, \"properties\": {}}", "{\"format\": 1, \"properties\": []}"}) {
    SCOPED_TRACE(text);
    fs::remove_all(dir);
    WriteRaw(text);
    EXPECT_FALSE(File().Read());
    EXPECT_EQ(ReadRaw(dir / "save.json.corrupt"), text);
    EXPECT_FALSE(fs::exists(dir / "save.json"));
  }
  // A second damaged file does not replace the first one kept.
  WriteRaw("not json");
  EXPECT_FALSE(File().Read());
  EXPECT_EQ(ReadRaw(dir / "save.json.corrupt.1"), "not json");
  EXPECT_EQ(ReadRaw(dir / "save.json.corrupt"), "{\"format\": 1, \"properties\": []}");
  // Writing over a damaged file nobody read keeps it first.
  WriteRaw("garbage");
  ASSERT_TRUE(File().Write({{"CoinScore", Property::Kind::Int, 3}}));
  EXPECT_EQ(ReadRaw(dir / "save.json.corrupt.2"), "garbage");
  EXPECT_FALSE(log.empty());
}

TEST_F(SaveFileTest, ValuesOfOtherJsonTypesAreSkippedAndTheRestLoads) {
  WriteRaw(R"({"format": 1, "properties": {"CoinScore": 5, "RoomNo": "3", "SoulScore": 1.5,
              "WorkScore": 4294967296, "flag_Ans01": true, "EnergyScore": false}})");
  auto back = File().Read();
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 3u);
  EXPECT_EQ((*back)[0].name, "CoinScore");
  EXPECT_EQ((*back)[1].name, "flag_Ans01");
  // A boolean under an integer's name is passed on as a boolean; the logic decides.
  EXPECT_EQ((*back)[2].name, "EnergyScore");
  EXPECT_EQ((*back)[2].kind, Property::Kind::Bool);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(SaveFileTest, ReplacingASaveLeavesOnlyTheNewFile) {
  ASSERT_TRUE(File().Write({{"CoinScore", Property::Kind::Int, 1}}));
  ASSERT_TRUE(File().Write({{"CoinScore", Property::Kind::Int, 2}}));
  EXPECT_EQ(Files(), (std::vector<std::string>{"save.json"}));
  EXPECT_EQ((*File().Read())[0].value, 2);
}

TEST_F(SaveFileTest, AFailedWriteKeepsThePreviousSave) {
  ASSERT_TRUE(File().Write({{"CoinScore", Property::Kind::Int, 1}}));
  // The temporary file's place is taken, so the write cannot even begin.
  fs::path blocker = dir / "save.json.tmp";
  fs::create_directory(blocker);
  EXPECT_FALSE(File().Write({{"CoinScore", Property::Kind::Int, 2}}));
  fs::remove(blocker);
  EXPECT_EQ((*File().Read())[0].value, 1);
  EXPECT_EQ(Files(), (std::vector<std::string>{"save.json"}));
}

// An in-memory storage whose entries can be made unreadable, counting reads.
class MemoryStorage final : public SaveStorage {
 public:
  Status Read(std::string_view name, size_t, std::string* bytes, std::string* why) override {
    ++reads;
    if (unreadable.count(std::string(name))) {
      *why = "cannot be examined: input/output error";
      return Status::Failed;
    }
    auto it = entries.find(std::string(name));
    if (it == entries.end()) return Status::Missing;
    *bytes = it->second;
    return Status::Ok;
  }
  Status Exists(std::string_view name, std::string*) override {
    return entries.count(std::string(name)) ? Status::Ok : Status::Missing;
  }
  bool WriteDurably(std::string_view name, std::string_view bytes, std::string*) override {
    entries[std::string(name)] = std::string(bytes);
    return true;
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
    if (unreadable.erase(std::string(from))) unreadable.insert(std::string(to));
    return true;
  }
  bool Remove(std::string_view name, std::string*) override {
    entries.erase(std::string(name));
    return true;
  }

  std::map<std::string, std::string> entries;
  std::set<std::string> unreadable;
  bool lockedRenames = false;
  int reads = 0;
};

TEST(SaveFileSeam, AnEntryThatCannotBeExaminedIsDamagedNotMissing) {
  MemoryStorage storage;
  std::vector<std::string> log;
  storage.entries["save.json"] = "{\"format\": 1, \"properties\": {\"CoinScore\": 9}}";
  storage.unreadable.insert("save.json");
  storage.lockedRenames = true;  // and it cannot even be moved aside
  SaveFile file(storage, "save.json", [&](std::string_view l) { log.emplace_back(l); });
  EXPECT_FALSE(file.Read());
  EXPECT_FALSE(file.Write({{"CoinScore", Property::Kind::Int, 1}}));
  EXPECT_EQ(storage.entries["save.json"], "{\"format\": 1, \"properties\": {\"CoinScore\": 9}}");
  // Once it can be moved, it is kept aside and the write goes ahead.
  storage.lockedRenames = false;
  EXPECT_TRUE(file.Write({{"CoinScore", Property::Kind::Int, 1}}));
  EXPECT_TRUE(storage.entries.count("save.json.corrupt"));
  EXPECT_FALSE(log.empty());
}

TEST(SaveFileSeam, SavePointsDoNotReadTheOldSaveAgain) {
  MemoryStorage storage;
  SaveFile file(storage, "save.json", [](std::string_view) {});
  EXPECT_FALSE(file.Read());
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(file.Write({{"CoinScore", Property::Kind::Int, i}}));
  EXPECT_EQ(storage.reads, 1);
  EXPECT_EQ(storage.entries.size(), 1u);  // no temporary entry left
  SaveFile fresh(storage, "save.json", [](std::string_view) {});
  EXPECT_EQ((*fresh.Read())[0].value, 4);
}

}  // namespace
}  // namespace nr
