// Moves: every handler reaches its view through its second step, and the
// side effects that ride on particular moves.
#include <gtest/gtest.h>

#include "core/SaveStore.h"
#include "game_fake_stage.h"

namespace nr {
namespace {

using testing::FakeScene;
using testing::FakeStage;

// Drives the move buttons on the fake stage and checks when the view changes and what rides on the
// change. Walk saves a record for one view, loads a game from it and lets three seconds pass; a
// test then runs a handler by name and moves the clock with Advance. Views are numbered 1 to 9 for
// A and 11 to 19 for B, and the helpers turn that number into record fields and button elements.
const char* ViewFlagName(int roomNo) {
  static const char* names[] = {"inRoom01A", "inRoom02A", "inRoom03A", "inRoom04A", "inRoom05A", "inRoom06A",
                                "inRoom07A", "inRoom08A", "inRoom09A", "inRoom01B", "inRoom02B", "inRoom03B",
                                "inRoom04B", "inRoom05B", "inRoom06B", "inRoom07B", "inRoom08B", "inRoom09B"};
  // The A names come first, then the B names: view 3 gives index 2, inRoom03A, and view 16 gives
  // 16 - 11 + 9 = 14, inRoom06B. 10 is no view, yet would land on inRoom09A.
  return names[roomNo < 10 ? roomNo - 1 : roomNo - 11 + 9];
}

bool Flag(const GameRecord& r, const char* name) { return FindRecordField(name)->Get(r) != 0; }

int ViewFlagsSet(const GameRecord& r) {
  int n = 0;
  // The name must begin with inRoom, which leaves out fields such as ChairGet_inRoom1B.
  for (const auto& f : RecordFields())
    if (f.name.starts_with("inRoom") && f.Get(r)) ++n;
  return n;
}

// A game past the demo standing in view `roomNo`, with every door open.
struct Walk : FakeScene {
  GameManager& StandIn(int roomNo) {
    GameRecord r;
    r.inOpningDemo = true;
    r.flag_Ans04 = r.flag_Ans05 = r.flag_Ans06 = true;
    FindRecordField(ViewFlagName(roomNo))->Set(r, 1);
    stage.save = SavedProperties(r);
    GameManager& gm = Load();
    gm.RoomNo = roomNo;  // B views of rooms 3, 4, 5, 8, 9 resume in view A
    if (roomNo > 10) {
      gm.DisplayRoom();
      // The A flag may still be set from the load and would spoil the count of one view flag after
      // a move; for view 13 this clears inRoom03A.
      FindRecordField(ViewFlagName(roomNo - 10))->Set(gm, 0);
    }
    stage.Advance(3);
    // Forgets the sounds, tweens and scheduled calls of the start, so that tests count what their
    // own handler did; the shown flags stay.
    stage.ClearRecords();
    return gm;
  }
};

struct MoveCase {
  const char* handler;
  int from;
  int to;
};
// The Door01 handlers lead where Forward does from the same view, because StandIn opens their
// locks.
const MoveCase kMoves[] = {
    {"PushButton_Room01A_Forward", 1, 11}, {"PushButton_Room01A_Right", 1, 2},    {"PushButton_Room01A_Left", 1, 6},
    {"PushButton_Room01B_Back", 11, 1},    {"PushButton_Room01B_Right", 11, 12},  {"PushButton_Room01B_Left", 11, 16},
    {"PushButton_Room02A_Left", 2, 1},     {"PushButton_Room02A_Up", 2, 3},       {"PushButton_Room02B_Left", 12, 11},
    {"PushButton_Room03A_Forward", 3, 13}, {"PushButton_Room03A_Left", 3, 4},     {"PushButton_Room03A_Down", 3, 2},
    {"PushButton_Room03B_Back", 13, 3},    {"PushButton_Room04A_Forward", 4, 14}, {"PushButton_Room04A_Left", 4, 5},
    {"PushButton_Room04A_Right", 4, 3},    {"PushButton_Room04B_Back", 14, 4},    {"PushButton_Room05A_Forward", 5, 15},
    {"PushButton_Room05A_Right", 5, 4},    {"PushButton_Room05B_Back", 15, 5},    {"PushButton_Room06A_Right", 6, 1},
    {"PushButton_Room06A_Down", 6, 7},     {"PushButton_Room06B_Right", 16, 11},  {"PushButton_Room06B_Down", 16, 17},
    {"PushButton_Room07A_Right", 7, 8},    {"PushButton_Room07A_Up", 7, 6},       {"PushButton_Room07B_Up", 17, 16},
    {"PushButton_Room08A_Right", 8, 9},    {"PushButton_Room08A_Left", 8, 7},     {"PushButton_Room08A_Forward", 8, 18},
    {"PushButton_Room08B_Back", 18, 8},    {"PushButton_Room09A_Left", 9, 8},     {"PushButton_Room09A_Forward", 9, 19},
    {"PushButton_Room09B_Back", 19, 9},    {"PushButton_Room03A_Door01", 3, 13},  {"PushButton_Room04A_Door01", 4, 14},
    {"PushButton_Room05A_Door01", 5, 15},
};

std::pair<std::string, int> Buttons(int roomNo) {
  const int room = roomNo > 10 ? roomNo - 10 : roomNo;
  return {"moveButtonRoom0" + std::to_string(room), roomNo > 10 ? 10 : 0};
}

TEST(Moves, EveryMoveReachesItsViewWithOneViewFlagSet) {
  for (const auto& m : kMoves) {
    Walk walk;
    GameManager& gm = walk.StandIn(m.from);
    auto& s = walk.stage;
    auto [group, index] = Buttons(m.from);
    // Run ignores an unknown name, so a missing handler has to be caught here.
    ASSERT_TRUE(s.HasStep(m.handler)) << m.handler;
    s.Run(m.handler);
    EXPECT_TRUE(s.Played("SE_UI[1]")) << m.handler;
    EXPECT_FALSE(s.Shown(group, index)) << m.handler << ": the buttons of the view left stay tappable";
    EXPECT_EQ(gm.RoomNo, m.from) << m.handler;
    s.Advance(0.49);
    EXPECT_EQ(gm.RoomNo, m.from) << m.handler;
    // The second step is due 0.5 s after the tap: not yet at 0.49, done at 0.50. Advance adds a
    // tiny margin, so rounding in the two waits cannot leave it undone.
    s.Advance(0.01);
    EXPECT_EQ(gm.RoomNo, m.to) << m.handler;
    EXPECT_TRUE(Flag(gm, ViewFlagName(m.to))) << m.handler;
    EXPECT_FALSE(Flag(gm, ViewFlagName(m.from))) << m.handler;
    EXPECT_EQ(ViewFlagsSet(gm), 1) << m.handler;
  }
}

TEST(Moves, ALockedDoorRefusesAndChangesNothing) {
  struct Door {
    const char* handler;
    int roomNo;
    const char* lock;
    const char* tween;
  };
  for (const auto& d : {Door{"PushButton_Room03A_Door01", 3, "flag_Ans04", "Room3A_CR_Tap01"},
                        Door{"PushButton_Room04A_Door01", 4, "flag_Ans05", "Room4A_CR_Tap01"},
                        Door{"PushButton_Room05A_Door01", 5, "flag_Ans06", "Room5A_CR_Tap01"}}) {
    Walk walk;
    GameManager& gm = walk.StandIn(d.roomNo);
    FindRecordField(d.lock)->Set(gm, 0);
    // Taken after the lock is closed, so that the lock itself does not count as a change.
    const auto before = SavedProperties(gm);
    auto& s = walk.stage;
    s.Run(d.handler);
    EXPECT_EQ(s.sounds, std::vector<std::string>{"SE_UI[5]"});
    EXPECT_EQ(s.tweens, std::vector<std::string>{d.tween});
    // Twice the half second a move takes, so a second step scheduled by mistake would show up.
    s.Advance(1);
    EXPECT_EQ(gm.RoomNo, d.roomNo);
    const auto after = SavedProperties(gm);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i].value, after[i].value) << before[i].name;
    EXPECT_TRUE(s.Shown(Buttons(d.roomNo).first, 0));
  }
}

TEST(Moves, ThreeWalksInto6BBringTheApparitionToItsEnd) {
  Walk walk;
  GameManager& gm = walk.StandIn(11);
  auto& s = walk.stage;
  gm.flag_Eve01 = true;
  gm.R6B_OkikuCount_0 = true;
  auto phase = [&] {
    return std::vector<bool>{gm.R6B_OkikuCount_0, gm.R6B_OkikuCount_1, gm.R6B_OkikuCount_2, gm.R6B_OkikuCount_End};
  };
  const std::vector<std::vector<bool>> expected = {{false, true, false, false},
                                                   {false, false, true, false},
                                                   {false, false, false, true},
                                                   {false, false, false, true}};
  // The phase is read in 6B, before the walk back to 1B sets up the next round. The fourth round
  // expects the end phase to stay.
  for (const auto& want : expected) {
    s.Run("PushButton_Room01B_Left");
    s.Advance(0.5);
    EXPECT_EQ(gm.RoomNo, 16);
    EXPECT_EQ(phase(), want);
    s.Run("PushButton_Room06B_Right");
    s.Advance(0.5);
    EXPECT_EQ(gm.RoomNo, 11);
  }
  EXPECT_GE(s.ScheduledCount("R6B_Use5End01"), 1);
}

TEST(Moves, Leaving2BSendsEverySoulGhostBack) {
  Walk walk;
  GameManager& gm = walk.StandIn(12);
  // These flags are not saved fields, so a save could not carry them; they are set after the load.
  gm.SoulGhostL1_ON = gm.SoulGhostR2_ON = true;
  walk.stage.Run("PushButton_Room02B_Left");
  walk.stage.Advance(0.5);
  EXPECT_FALSE(gm.SoulGhostL1_ON || gm.SoulGhostL2_ON || gm.SoulGhostR1_ON || gm.SoulGhostR2_ON);
  for (int i : {6, 10, 13, 15, 18, 20, 23, 25, 28}) EXPECT_FALSE(walk.stage.Shown("room02B", i)) << i;
}

TEST(Moves, TheLockerClosesAgainAfterReturningTo1A) {
  Walk walk;
  walk.StandIn(11);
  auto& s = walk.stage;
  s.Run("PushButton_Room01B_Back");
  s.Advance(0.5);
  // The closing sound is expected 0.3 s after the arrival, 0.8 s after the tap.
  s.Advance(0.29);
  EXPECT_FALSE(s.Played("SE_BG[11]"));
  s.Advance(0.01);
  EXPECT_TRUE(s.Played("SE_BG[11]"));
  EXPECT_TRUE(s.Shown("room01A", 2));
  EXPECT_FALSE(s.Shown("room01A", 3));
}

TEST(Moves, TheUfoStepFollowsOnlyTheMovesLeaving9A) {
  for (const auto& m : kMoves) {
    Walk walk;
    walk.StandIn(m.from);
    walk.stage.Run(m.handler);
    walk.stage.Advance(0.6);
    const bool leaves9A = m.from == 9;
    // This counts requests to schedule, not runs, so the step need not be due yet; 0.6 s is enough
    // to get past the arrival. Moves into 9A, from 8 and 19, must give 0.
    EXPECT_EQ(walk.stage.ScheduledCount("R9B_UFO4_ON01"), leaves9A ? 1 : 0) << m.handler;
  }
}

TEST(Moves, TheExitOnlyAsksForTheExitSequence) {
  Walk walk;
  walk.StandIn(17);
  walk.stage.Run("PushButton_Room07B_EXIT");
  EXPECT_TRUE(walk.stage.sounds.empty());
  EXPECT_TRUE(walk.stage.Shown("moveButtonRoom07", 10));
  // The clock is not advanced, so the exit step stays queued. The size is asserted because the
  // next lines read entry 0.
  ASSERT_EQ(walk.stage.scheduled.size(), 1u);
  EXPECT_EQ(walk.stage.scheduled[0].first, "PushButton_ExitCheck_YES");
  EXPECT_DOUBLE_EQ(walk.stage.scheduled[0].second, 0.1);
}

}  // namespace
}  // namespace nr
