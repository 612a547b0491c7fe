#pragma once
// The counters and flags of one play-through. GameManager inherits them, so the
// logic reads and writes them by their plain names (CoinScore, flag_Ans01 ...).

#include <cstdint>
#include <span>
#include <string_view>

namespace nr {

// RoomNo coding: view A of room n is n, view B is n + 10, the exit view is 20.
// The logic writes the numbers themselves; these name them for readers.
enum RoomCode : int32_t {
  ROOM01A = 1,
  ROOM02A,
  ROOM03A,
  ROOM04A,
  ROOM05A,
  ROOM06A,
  ROOM07A,
  ROOM08A,
  ROOM09A,
  ROOM01B = 11,
  ROOM02B,
  ROOM03B,
  ROOM04B,
  ROOM05B,
  ROOM06B,
  ROOM07B,
  ROOM08B,
  ROOM09B,
  EscapeExit = 20,
};
enum PlainNumber : int32_t { NO_0 = 0, NO_1, NO_2, NO_3, NO_4, NO_5, NO_6, NO_7, NO_8, NO_9, NO_10 };

struct GameRecord {
#define NR_INT(name, saved) int32_t name = 0;
#define NR_BOOL(name, saved) bool name = false;
#include "core/GameRecord.def"
#undef NR_INT
#undef NR_BOOL

  // A new game: every flag false except the first phases of jobs 1 and 2.
  // Counters start at 0; the scene file may give other starting values.
  GameRecord() {
    jobStatus1_1 = true;
    jobStatus2_1 = true;
  }
};

// The five ticket pieces, piece 1 first.
inline constexpr bool GameRecord::*kTicketFlags[] = {
    &GameRecord::ticket01, &GameRecord::ticket02, &GameRecord::ticket03, &GameRecord::ticket04, &GameRecord::ticket05};

enum class FieldType { Int, Bool };

// One row of the reflective table of the record.
struct FieldInfo {
  std::string_view name;
  FieldType type;
  bool saved;
  int32_t GameRecord::*intField;  // set when type == Int
  bool GameRecord::*boolField;    // set when type == Bool

  int32_t Get(const GameRecord& r) const { return type == FieldType::Int ? r.*intField : (r.*boolField ? 1 : 0); }
  void Set(GameRecord& r, int32_t v) const {
    if (type == FieldType::Int)
      r.*intField = v;
    else
      r.*boolField = (v != 0);
  }
};

// Every field, in declaration order.
std::span<const FieldInfo> RecordFields();
// The field of that name, or nullptr.
const FieldInfo* FindRecordField(std::string_view name);

}  // namespace nr
