// Save store: what goes into the save file and what a file can put back.
#include <gtest/gtest.h>

#include "core/RecordChecks.h"
#include "core/SaveStore.h"
#include "game_fake_stage.h"

namespace nr {
namespace {

using testing::FakeScene;

// Int and Bool each build one save file entry; both keep the value as an integer, so only the kind
// tells a true flag from the number 1.
Property Int(const char* name, int32_t v) { return {name, Property::Kind::Int, v}; }
Property Bool(const char* name, bool v) { return {name, Property::Kind::Bool, v ? 1 : 0}; }

// The pointer aims into the given vector, so it holds only while that vector lives unchanged. A
// missing name gives null, which shows that a field was not written.
const Property* Find(const std::vector<Property>& ps, std::string_view name) {
  for (const auto& p : ps)
    if (p.name == name) return &p;
  return nullptr;
}

TEST(SaveStore, WritesTheSavedFieldsWithTheirTypesAndValues) {
  FakeScene scene;
  GameManager& gm = scene.Load();
  // The writer keeps -5 as it is; loading is what brings negative coins up to 0, as the repair
  // test below shows.
  gm.CoinScore = -5;
  gm.flag_Ans07 = true;
  gm.Hint_Ans07 = true;  // unsaved
  gm.Schedule(Step::ExitSave01, 0.1);
  scene.stage.Advance(0.1);

  ASSERT_TRUE(scene.stage.save);
  const auto& file = *scene.stage.save;
  // The count and the first and last names pin the saved fields, so adding or removing one means
  // changing this number.
  ASSERT_EQ(file.size(), 146u);
  EXPECT_EQ(file.front().name, "CoinScore");
  EXPECT_EQ(file.back().name, "kireisappariEscape");
  EXPECT_EQ(Find(file, "CoinScore")->kind, Property::Kind::Int);
  EXPECT_EQ(Find(file, "CoinScore")->value, -5);
  EXPECT_EQ(Find(file, "flag_Ans07")->kind, Property::Kind::Bool);
  EXPECT_EQ(Find(file, "flag_Ans07")->value, 1);
  EXPECT_EQ(Find(file, "Hint_Ans07"), nullptr);
  EXPECT_EQ(Find(file, "inEndingExit"), nullptr);
}

TEST(SaveStore, ASaveMadeAndReloadedGivesBackEverySavedField) {
  FakeScene first;
  GameManager& a = first.Load();
  a.CoinScore = 1234;
  a.R6B_OkikuCount_1 = true;
  a.ticket03 = true;
  a.SaveGame();

  FakeScene second;
  second.stage.save = first.stage.save;
  GameManager& b = second.Load();
  for (const auto& f : RecordFields()) {
    // the fresh game's demo sets its view and SpiritsScore again
    if (!f.saved || f.name == "RoomNo" || f.name.starts_with("inRoom") || f.name == "SpiritsScore") continue;
    EXPECT_EQ(f.Get(b), f.Get(a)) << f.name;
  }
  // No log line means that no written entry was skipped and no value repaired.
  EXPECT_TRUE(second.stage.logs.empty());
}

TEST(SaveStore, AFileLoadsWhatItHoldsAndSkipsWhatDoesNotFit) {
  FakeScene scene;
  // The file takes precedence over the scene's values: coins start at 50 and end at 300, while
  // energy, which the file lacks, stays 7.
  scene.stage.initialValues = {Int("CoinScore", 50), Int("EnergyScore", 7), Bool("Hint_Ans01", true)};
  scene.stage.save = std::vector<Property>{
      Bool("inOpningDemo", true),   Bool("inRoom02A", true), Int("CoinScore", 300),  // fits
      Int("flag_Ans01", 1),                                                          // wrong type: skipped
      Bool("SoulScore", true),                                                       // wrong type: skipped
      Bool("flag_NotAField", true),                                                  // unknown: skipped
      Bool("Hint_Ans02", true),                                                      // not a saved field: skipped
  };
  GameManager& gm = scene.Load();

  EXPECT_EQ(gm.CoinScore, 300);
  EXPECT_EQ(gm.EnergyScore, 7);  // not in the file: the scene's value
  EXPECT_TRUE(gm.Hint_Ans01);    // the scene's initial value of an unsaved flag
  EXPECT_FALSE(gm.Hint_Ans02);
  EXPECT_FALSE(gm.flag_Ans01);
  EXPECT_EQ(gm.SoulScore, 0);
  EXPECT_EQ(gm.RoomNo, 2);
  // One line for each of the four skipped entries; the loop then checks the names, since the count
  // alone would not tell which entries were reported.
  EXPECT_EQ(scene.stage.logs.size(), 4u);
  for (const char* name : {"flag_Ans01", "SoulScore", "flag_NotAField", "Hint_Ans02"}) {
    bool named = false;
    for (const auto& line : scene.stage.logs) named = named || line.find(name) != std::string::npos;
    EXPECT_TRUE(named) << name;
  }
}

// Values the game never makes are repaired, each with a log line, and the
// file as it was is kept aside; a save the game made needs none of it.
TEST(SaveStore, ValuesTheGameNeverMakesAreRepairedAndTheFileKeptAside) {
  struct Case {
    const char* what;
    std::vector<Property> save;
    // A pointer to member lets each row choose the field to compare. The two view rows save no
    // counter and expect coins to stay 0.
    int32_t GameRecord::*counter;
    int32_t counterValue;
    std::vector<bool GameRecord::*> viewFlags;  // set after the start-up
    // Counts log lines: of three views 07A stays and two flags are cleared, which makes 2.
    size_t repairs;
  };
  // The lowest int32_t is written as a subtraction because 2147483648 does not fit in an int.
  const Case cases[] = {
      {"negative coins",
       {Bool("inOpningDemo", true), Bool("inRoom02A", true), Int("CoinScore", -5)},
       &GameRecord::CoinScore,
       0,
       {&GameRecord::inRoom02A},
       1},
      {"energy 99",
       {Bool("inOpningDemo", true), Bool("inRoom02A", true), Int("EnergyScore", 99)},
       &GameRecord::EnergyScore,
       10,
       {&GameRecord::inRoom02A},
       1},
      {"souls below zero",
       {Bool("inOpningDemo", true), Bool("inRoom02A", true), Int("SoulScore", -2147483647 - 1)},
       &GameRecord::SoulScore,
       0,
       {&GameRecord::inRoom02A},
       1},
      {"three views",
       {Bool("inOpningDemo", true), Bool("inRoom02A", true), Bool("inRoom06B", true), Bool("inRoom07A", true)},
       &GameRecord::CoinScore,
       0,
       {&GameRecord::inRoom07A},
       2},
      {"a view before the demo",
       {Bool("inOpningDemo", false), Bool("inRoom05A", true)},
       &GameRecord::CoinScore,
       0,
       {&GameRecord::inRoom01B},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeScene scene;
    scene.stage.save = c.save;
    GameManager& gm = scene.Load();
    EXPECT_EQ(gm.*c.counter, c.counterValue);
    // One flag in total and the expected one set together prove that the others were cleared.
    EXPECT_EQ(SetViewFlags(gm).size(), 1u);
    for (auto flag : c.viewFlags) EXPECT_TRUE(gm.*flag);
    EXPECT_EQ(scene.stage.logs.size(), c.repairs);
    // The file is kept aside once per load, even when two values were repaired.
    EXPECT_EQ(scene.stage.keptAside.size(), 1u);
  }
  // Energy 10 is the limit to which 99 was cut, so it must pass untouched.
  FakeScene fine;
  fine.stage.save = std::vector<Property>{Bool("inOpningDemo", true), Bool("inRoom02A", true), Int("EnergyScore", 10)};
  fine.Load();
  EXPECT_TRUE(fine.stage.logs.empty());
  EXPECT_TRUE(fine.stage.keptAside.empty());
}

}  // namespace
}  // namespace nr
