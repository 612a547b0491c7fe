#include "core/RecordChecks.h"

#include <algorithm>
#include <iterator>

namespace nr {
namespace {

// Every view with a flag, in the order the start-up looks for the saved view.
constexpr int32_t kViews[] = {1, 11, 2, 12, 3, 13, 4, 14, 5, 15, 6, 16, 7, 17, 8, 18, 9, 19};

struct SetFlag {
  int32_t roomNo;
  bool GameRecord::*flag;
};

// The record names the flag of view n (A) and n + 10 (B) inRoom0nA, inRoom0nB.
const char* FlagName(int32_t roomNo) {
  static const char* const kNames[] = {"inRoom01A", "inRoom02A", "inRoom03A", "inRoom04A", "inRoom05A", "inRoom06A",
                                       "inRoom07A", "inRoom08A", "inRoom09A", "inRoom01B", "inRoom02B", "inRoom03B",
                                       "inRoom04B", "inRoom05B", "inRoom06B", "inRoom07B", "inRoom08B", "inRoom09B"};
  return roomNo <= 9 ? kNames[roomNo - 1] : kNames[roomNo - 11 + 9];
}

std::vector<SetFlag> SetFlags(const GameRecord& r) {
  std::vector<SetFlag> set;
  for (int32_t view : kViews) {
    bool GameRecord::*flag = FindRecordField(FlagName(view))->boolField;
    if (r.*flag) set.push_back({view, flag});
  }
  return set;
}

}  // namespace

bool IsViewNumber(int32_t roomNo) { return (roomNo >= 1 && roomNo <= 9) || (roomNo >= 11 && roomNo <= 20); }

std::vector<const char*> SetViewFlags(const GameRecord& r) {
  std::vector<const char*> names;
  for (const SetFlag& f : SetFlags(r)) names.push_back(FlagName(f.roomNo));
  return names;
}

std::vector<std::string> RepairRestoredRecord(GameRecord& r) {
  std::vector<std::string> repairs;
  for (const CounterRange& c : kCounterRanges) {
    int32_t& v = r.*c.field;
    if (v >= c.min && v <= c.max) continue;
    const int32_t fixed = std::clamp(v, c.min, c.max);
    repairs.push_back(std::string(c.name) + " " + std::to_string(v) + " is outside " + std::to_string(c.min) + ".." +
                      std::to_string(c.max) + "; set to " + std::to_string(fixed));
    v = fixed;
  }
  std::vector<SetFlag> set = SetFlags(r);
  if (!r.inOpningDemo) {
    // Before the end of the opening demo the only view is the demo's own
    // (1B); the start-up plays the demo again from there.
    for (const SetFlag& f : set) {
      if (f.roomNo == ROOM01B) continue;
      repairs.push_back(std::string(FlagName(f.roomNo)) + " is set before the opening demo has been played; cleared");
      r.*f.flag = false;
    }
  } else if (set.size() > 1) {
    // The view the start-up ends in stays (the last in its order); the
    // others go, so they do not stay set behind it.
    const SetFlag& kept = set.back();
    for (size_t i = 0; i + 1 < set.size(); ++i) {
      repairs.push_back(std::string(FlagName(set[i].roomNo)) + " is set besides " + FlagName(kept.roomNo) +
                        "; cleared");
      r.*set[i].flag = false;
    }
  }
  // RoomNo needs no repair: the start-up sets it from the view flag (or the
  // opening demo from its own view) before anything reads it.
  return repairs;
}

std::string RecordFault(const GameRecord& r, bool settled) {
  for (const CounterRange& c : kCounterRanges)
    if (r.*c.field < c.min || r.*c.field > c.max)
      return std::string(c.name) + " is " + std::to_string(r.*c.field) + ", outside " + std::to_string(c.min) + ".." +
             std::to_string(c.max);
  if (!IsViewNumber(r.RoomNo)) return "RoomNo is " + std::to_string(r.RoomNo) + ", which names no view";
  if (!settled) return {};
  std::vector<SetFlag> set = SetFlags(r);
  if (r.RoomNo == EscapeExit) return {};  // the exit view has no flag of its own
  std::string names;
  for (const SetFlag& f : set) names += std::string(names.empty() ? "" : ", ") + FlagName(f.roomNo);
  if (set.size() != 1) return std::to_string(set.size()) + " view flags are set (" + names + ")";
  if (set[0].roomNo != r.RoomNo)
    return std::string("RoomNo is ") + std::to_string(r.RoomNo) + " but the view flag set is " + names;
  return {};
}

}  // namespace nr
