#pragma once
// What a record the game itself makes always holds: counters in their
// ranges, RoomNo a view, exactly one view flag (during the opening demo, its
// own view 1B). The save store repairs a restored record to it; the monkey
// checks it after every tap and frame.

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameRecord.h"

namespace nr {

// One counter's range: no writer of the game takes it outside.
struct CounterRange {
  const char* name;
  int32_t GameRecord::*field;
  int32_t min, max;
};
// Coins and work points have no ceiling of their own; none goes below zero.
inline constexpr int32_t kNoCeiling = INT32_MAX;
inline constexpr CounterRange kCounterRanges[] = {
    {"CoinScore", &GameRecord::CoinScore, 0, kNoCeiling},
    {"SoulScore", &GameRecord::SoulScore, 0, 99},  // +1 only up to 98, +10 only below 90
    {"WorkScore", &GameRecord::WorkScore, 0, kNoCeiling},
    {"EnergyScore", &GameRecord::EnergyScore, 0, 10},
    {"SpiritsScore", &GameRecord::SpiritsScore, 0, 4},  // soul fish bought
};

// Whether RoomNo names a view: 1..9, 11..19 or 20.
bool IsViewNumber(int32_t roomNo);

// The view flags that are set, in declaration order, by name.
std::vector<const char*> SetViewFlags(const GameRecord& r);

// Brings a record read from a save file back to what the game makes,
// changing as little as it can; one line per repair (empty: nothing to do).
std::vector<std::string> RepairRestoredRecord(GameRecord& r);

// What is wrong with a record in play (empty: nothing). A move in flight
// may leave the view flags for a frame; `settled` asks for them too.
std::string RecordFault(const GameRecord& r, bool settled);

}  // namespace nr
