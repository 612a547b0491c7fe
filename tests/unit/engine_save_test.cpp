// The save file: order and types survive a round trip, a damaged or hostile
// file is kept aside and never overwritten, and a write leaves no temporary
// file and follows no planted link.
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
#include "tests/unit/memory_storage.h"
#include "tests/unit/process_tag.h"

namespace nr {
namespace {

namespace fs = std::filesystem;

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per process and test: suites of several builds run at once.
    dir = fs::temp_directory_path() /
          ("nr_save_" + nr::test::ProcessTag() + "_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())) /
          "nested";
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
  std::vector<std::string> Files(const std::string& prefix = "") {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind(prefix, 0) == 0 && e.path().filename() != FileStorage::kLockName)
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The texts of the kept-aside files.
  std::multiset<std::string> KeptAside() {
    std::multiset<std::string> texts;
    for (const auto& name : Files("save.json.corrupt-")) texts.insert(ReadRaw(dir / name));
    return texts;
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
                           "{\"format\": 2, \"properties\": {}}", "{\"format\": 1, \"properties\": []}",
                           "{\"format\": 1, \"properties\": {\"CoinScore\": 1, \"CoinScore\": 2}}"}) {
    SCOPED_TRACE(text);
    fs::remove_all(dir);
    WriteRaw(text);
    EXPECT_FALSE(File().Read());
    EXPECT_EQ(KeptAside(), std::multiset<std::string>{text});
    EXPECT_FALSE(fs::exists(dir / "save.json"));
  }
  // Writing over a damaged file nobody read keeps it first.
  WriteRaw("garbage");
  ASSERT_TRUE(File().Write({{"CoinScore", Property::Kind::Int, 3}}));
  EXPECT_EQ(KeptAside().count("garbage"), 1u);
  EXPECT_FALSE(log.empty());
}

// Kept-aside files never replace each other, however many there are.
TEST_F(SaveFileTest, AThousandDamagedSavesLeaveAThousandKeptFiles) {
  constexpr int kDamaged = 1001;
  for (int i = 0; i < kDamaged; ++i) {
    WriteRaw("damaged " + std::to_string(i));
    ASSERT_FALSE(File().Read());
  }
  std::multiset<std::string> kept = KeptAside();
  EXPECT_EQ(kept.size(), static_cast<size_t>(kDamaged));
  EXPECT_EQ(std::set<std::string>(kept.begin(), kept.end()).size(), static_cast<size_t>(kDamaged));
}

// What a hostile file can hold: nesting that would overflow a recursive
// parser, a size past the bound, keys without end. Each is kept aside or
// loaded, never a crash or a hang.
TEST_F(SaveFileTest, HostileFilesAreBoundedInDepthSizeAndTime) {
  const std::string deep =
      "{\"format\": 1, \"properties\": {\"CoinScore\": " + std::string(300000, '[') + std::string(300000, ']') + "}}";
  const std::string large =
      "{\"format\": 1, \"properties\": {\"x\": \"" + std::string(kSaveJsonLimits.maxBytes, 'x') + "\"}}";
  for (const std::string& text : {deep, large, std::string(200000, '[')}) {
    fs::remove_all(dir);
    WriteRaw(text);
    EXPECT_FALSE(File().Read());
    EXPECT_EQ(Files("save.json.corrupt-").size(), 1u);
  }
  // 60,000 keys: a parse that searched the keys at each insert would take minutes.
  std::string many = "{\"format\": 1, \"properties\": {\"CoinScore\": 7";
  for (int i = 0; i < 60000; ++i) many += ", \"k" + std::to_string(i) + "\": " + std::to_string(i);
  many += "}}";
  fs::remove_all(dir);
  WriteRaw(many);
  auto back = File().Read();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->size(), 60001u);
  EXPECT_EQ((*back)[0].value, 7);
}

// Temporary files get names nobody can plant ahead, are created exclusively
// and never through a link; those an interrupted save left go at the next start.
TEST_F(SaveFileTest, TemporariesAreUnpredictableExclusiveAndCleanedAtStart) {
  fs::create_directories(dir);
  const fs::path victim = dir.parent_path() / "victim";
  std::ofstream(victim) << "precious";
  fs::create_symlink(victim, dir / "save.json.tmp");
  std::ofstream(dir / "save.json.tmp-0123456789abcdef") << "half a save";
  ASSERT_TRUE(File().Write({{"CoinScore", Property::Kind::Int, 4}}));
  EXPECT_EQ(Files(), (std::vector<std::string>{"save.json"}));
  EXPECT_EQ(ReadRaw(victim), "precious");
  EXPECT_EQ((*File().Read())[0].value, 4);

  // The storage itself never opens what exists, nor follows a link.
  fs::create_symlink(victim, dir / "planted");
  std::string why;
  EXPECT_EQ(storage.CreateDurably("planted", "evil", &why), SaveStorage::Outcome::Taken);
  EXPECT_EQ(storage.CreateDurably("save.json", "evil", &why), SaveStorage::Outcome::Taken);
  EXPECT_EQ(ReadRaw(victim), "precious");
  EXPECT_EQ((*File().Read())[0].value, 4);
}

TEST_F(SaveFileTest, ACopyKeptAsideIsTheFileByteForByte) {
  const std::string text = "{\"format\":1,\"properties\":{\"EnergyScore\":99}}  \n\n";
  WriteRaw(text);
  SaveFile file = File();
  ASSERT_TRUE(file.Read());
  ASSERT_TRUE(file.KeepCopyAside("held values the game never makes"));
  EXPECT_EQ(KeptAside(), std::multiset<std::string>{text});
  EXPECT_EQ(ReadRaw(dir / "save.json"), text);  // the game goes on from the repaired values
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

TEST(SaveFileSeam, AFailedWriteKeepsThePreviousSave) {
  MemoryStorage storage;
  std::vector<std::string> log;
  SaveFile file(storage, "save.json", [&](std::string_view l) { log.emplace_back(l); });
  ASSERT_TRUE(file.Write({{"CoinScore", Property::Kind::Int, 1}}));
  storage.failCreates = true;
  EXPECT_FALSE(file.Write({{"CoinScore", Property::Kind::Int, 2}}));
  storage.failCreates = false;
  EXPECT_EQ((*SaveFile(storage, "save.json", [](std::string_view) {}).Read())[0].value, 1);
  EXPECT_EQ(storage.entries.size(), 1u);
  EXPECT_FALSE(log.empty());
}

// A save that cannot be read now may be a good one: it stays where it is,
// nothing replaces or deletes it, until a later read succeeds.
TEST(SaveFileSeam, AnEntryThatCannotBeReadNowIsLeftInPlaceAndNotReplaced) {
  MemoryStorage storage;
  std::vector<std::string> log;
  const std::string good = "{\"format\": 1, \"properties\": {\"CoinScore\": 9}}";
  storage.entries["save.json"] = good;
  storage.unreadable.insert("save.json");
  SaveFile file(storage, "save.json", [&](std::string_view l) { log.emplace_back(l); });
  EXPECT_FALSE(file.Read());
  EXPECT_EQ(file.TakeNotice(), SaveNotice::SaveUnreadable);
  EXPECT_FALSE(file.Write({{"CoinScore", Property::Kind::Int, 1}}));
  file.Delete();
  EXPECT_EQ(storage.entries["save.json"], good);
  EXPECT_TRUE(storage.NamesStartingWith("save.json.corrupt-").empty());
  EXPECT_EQ(file.TakeNotice(), std::nullopt);  // told once
  // Readable again (the next load of the game scene): the save is back and saving goes on.
  storage.unreadable.clear();
  ASSERT_TRUE(file.Read());
  EXPECT_EQ((*file.Read())[0].value, 9);
  EXPECT_TRUE(file.Write({{"CoinScore", Property::Kind::Int, 10}}));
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
