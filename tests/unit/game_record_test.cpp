// The record table's saved fields are the save file's properties: names,
// types and order must stay as saved games expect them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameRecord.h"

namespace nr {
namespace {

// Pins down the record table by comparing it with name lists written out here. Names splits the
// table by its saved mark and keeps the table's order, so a field that is renamed, moved or marked
// otherwise shows up in the comparison. The remaining tests walk the whole table, saved and
// unsaved, for field types and for the values of a fresh record.
std::vector<std::string> Names(bool saved) {
  std::vector<std::string> names;
  for (const auto& f : RecordFields())
    if (f.saved == saved) names.emplace_back(f.name);
  return names;
}

// Both ends are included and numbers below 10 get a leading zero: Deco, 1 to 6 with _ON runs from
// Deco01_ON to Deco06_ON. Names with a single digit, such as ticket-free Ans or job phases, must
// be built another way.
std::vector<std::string> Numbered(const std::string& prefix, int from, int to, const std::string& suffix = "") {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(prefix + (i < 10 ? "0" : "") + std::to_string(i) + suffix);
  return out;
}

// The two lists must be different objects, as a vector cannot insert a range of itself.
void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

TEST(GameRecord, SavedFieldsAreTheSaveFilesPropertiesInOrder) {
  std::vector<std::string> expected = {"CoinScore",    "SoulScore", "WorkScore",   "EnergyScore",
                                       "SpiritsScore", "RoomNo",    "inOpningDemo"};
  // A and B alternate room by room, inRoom01A, inRoom01B, inRoom02A, so two separate loops would
  // give the wrong order.
  for (int r = 1; r <= 9; ++r) {
    expected.push_back("inRoom0" + std::to_string(r) + "A");
    expected.push_back("inRoom0" + std::to_string(r) + "B");
  }
  expected.push_back("UI_WorkStatusON");
  Append(expected, Numbered("flag_Ans", 1, 13));
  Append(expected, {"flag_Eve00",    "flag_Eve01",    "flag_Eve02",    "flag_Exit01",  "flag_Work01",  "flag_Work02",
                    "flag_Work03",   "flag_Item1_1",  "flag_Item1_2",  "flag_Item1_3", "flag_Item1_4", "flag_Item2",
                    "flag_Item3",    "flag_Item4",    "flag_Item5",    "flag_Item6",   "flag_Item7",   "flag_Item8",
                    "flag_Use1_1",   "flag_Use1_2",   "flag_Use1_3",   "flag_Use1_4",  "flag_Use2_1",  "flag_Use2_2",
                    "flag_Use3_1",   "flag_Use4_1",   "flag_Use5_1",   "flag_Use6_1",  "flag_Use7_1",  "flag_Use8_1",
                    "flag_CafeOpen", "flag_ShopOpen", "flag_GhostOpen"});
  for (int i = 1; i <= 6; ++i) {
    expected.push_back("flag_Sale0" + std::to_string(i) + "Get");
    expected.push_back("flag_Sale0" + std::to_string(i) + "ON");
  }
  expected.push_back("flag_SaleComp");
  for (int i = 1; i <= 5; ++i) {
    expected.push_back("flag_SoulFish0" + std::to_string(i) + "Get");
    // The suffix is On here but ON for the sale flags; names are compared letter by letter.
    expected.push_back("flag_SoulFish0" + std::to_string(i) + "On");
  }
  expected.push_back("flag_SoulFishComp");
  Append(expected, Numbered("ticket", 1, 5));
  Append(expected, {"ticketAllON", "flag_ticketComp", "jobStatus1_1", "jobStatus1_2", "jobStatus1_3", "jobStatus1_4",
                    "jobStatus1_5", "jobStatus_End", "jobStatus2_1", "jobStatus2_2", "jobStatus2_3", "jobStatus2_End",
                    "Work2_PushON", "jobStatus3_1", "jobStatusComp", "Work3_PushON"});
  Append(expected, Numbered("Deco", 1, 6, "_ON"));
  Append(expected, {"DecoComp", "GotoExit01"});
  for (const char* d : {"Chair", "Plant", "Book", "Map", "Box", "Mask"}) {
    expected.push_back(std::string(d) + "Get_inRoom1B");
    expected.push_back(std::string(d) + "_inRoom1B_ON");
  }
  Append(expected, {"R6B_OkikuCount_0", "R6B_OkikuCount_1", "R6B_OkikuCount_2", "R6B_OkikuCount_End", "R6B_Use5_end",
                    "Room9B_Que10_ON", "assariEscape", "sukkiriEscape", "kireisappariEscape"});

  // Checks the list above before it is used: 7 + 18 + 1 + 13 + 33 for the counters to the open
  // flags, 13 sale, 11 fish, 5 tickets, 16 job, 8 decoration, 12 for the items of 1B and 9 at the
  // end make 146.
  ASSERT_EQ(expected.size(), 146u);
  EXPECT_EQ(Names(true), expected);
}

TEST(GameRecord, UnsavedFieldsAreTheTransientOnes) {
  std::vector<std::string> expected = {"inEndingExit",   "SoulGhostL1_ON", "SoulGhostL2_ON",
                                       "SoulGhostR1_ON", "SoulGhostR2_ON", "R9A_UFO1",
                                       "R9A_UFO2",       "R9A_UFO3",       "RecoveryON"};
  for (int i = 1; i <= 9; ++i) expected.push_back("Ans3_Butt0" + std::to_string(i));
  for (char c = 'A'; c <= 'F'; ++c) expected.push_back(std::string("workType_") + c);
  Append(expected, Numbered("Hint_Ticket", 1, 5));
  for (int i = 1; i <= 4; ++i) expected.push_back("Hint_Item01_" + std::to_string(i));
  // Starts at 2 because number 1 is split into Hint_Item01_1 to Hint_Item01_4 just above; the
  // Hint_Use names follow the same pattern.
  Append(expected, Numbered("Hint_Item", 2, 8));
  for (int i = 1; i <= 4; ++i) expected.push_back("Hint_Use01_" + std::to_string(i));
  Append(expected, Numbered("Hint_Use", 2, 8));
  Append(expected, Numbered("Hint_Ans", 1, 13));

  EXPECT_EQ(Names(false), expected);
}

TEST(GameRecord, CountersAreIntegersAndFlagsBooleans) {
  for (const auto& f : RecordFields()) {
    // RoomNo is named apart because it is a number without the Score ending; a new counter named
    // otherwise would be expected to be a Bool.
    const bool counter = f.name.ends_with("Score") || f.name == "RoomNo";
    EXPECT_EQ(f.type, counter ? FieldType::Int : FieldType::Bool) << f.name;
  }
}

TEST(GameRecord, NewGameHasOnlyTheFirstJobPhasesSet) {
  GameRecord r;
  for (const auto& f : RecordFields()) {
    // Get gives flags as 0 or 1, so one comparison serves both types. RoomNo is 0 here too, which
    // is no view number.
    const bool set = f.name == "jobStatus1_1" || f.name == "jobStatus2_1";
    EXPECT_EQ(f.Get(r), set ? 1 : 0) << f.name;
  }
}

}  // namespace
}  // namespace nr
