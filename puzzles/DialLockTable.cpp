/*
 * Expands the lock rows twice into one constant table: the first pass makes each lock's effect
 * lists, the second the rows that refer to them. A compile-time check then ties each row's
 * position to its id, which lets a lookup by id index the table directly, while a lookup by number
 * has to search.
 */
#include "puzzles/DialLockTable.h"

#include "puzzles/DialLockMacros.h"

namespace nr {
namespace {

// These lists must precede kRows, whose rows name them.
#define NR_DIAL_LOCK(N, NN, dials, pictures, combination, selector, firstOpening, onSolve, onRecheck) \
  NR_EFFECTS(kSolve##NN, onSolve) NR_EFFECTS(kRecheck##NN, onRecheck)
#include "puzzles/DialLocks.def"
#undef NR_DIAL_LOCK

// N is used as a plain int, so it carries no leading zero (08 would be an invalid octal literal);
// NN builds the two-digit names. The combination comes in parentheses so that its commas stay
// within one macro argument.
constexpr DialLock kRows[] = {
#define NR_DIAL_LOCK(N, NN, dials, pictures, combination, selector, firstOpening, onSolve, onRecheck) \
  {DialLockId::Ans##NN,                                                                               \
   N,                                                                                                 \
   dials,                                                                                             \
   pictures,                                                                                          \
   {NR_UNPAREN combination},                                                                          \
   selector,                                                                                          \
   &Record::flag_Ans##NN,                                                                             \
   &Record::Hint_Ans##NN,                                                                             \
   &Handles::Ans##NN##button_0,                                                                       \
   &Handles::Ans##NN##buttonPicture,                                                                  \
   Step::Ans##NN##_Correct00,                                                                         \
   Step::firstOpening,                                                                                \
   NR_EFFECT_LIST(kSolve##NN),                                                                        \
   NR_EFFECT_LIST(kRecheck##NN)},
#include "puzzles/DialLocks.def"
#undef NR_DIAL_LOCK
};

// A row's combination must fit its dials and pictures, and rows must stand in
// id order: checked when the table compiles.
constexpr bool RowsAreSound() {
  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
    const DialLock& row = kRows[i];
    if (static_cast<int>(row.id) != i || row.dials < 1 || row.dials > DialLocks::kMaxDials) return false;
    // Runs past the dials in use, so leftover entries must be 0: with 3 dials, a combination 1, 2,
    // 3, 4 fails at d = 3. A value equal to `pictures` fails too, since ChangeDial wraps to 0
    // there.
    for (int d = 0; d < DialLocks::kMaxDials; ++d)
      if (row.combination[d] < 0 || row.combination[d] >= row.pictures || (d >= row.dials && row.combination[d]))
        return false;
  }
  return true;
}
static_assert(RowsAreSound(), "a row of puzzles/DialLocks.def has a combination its dials cannot show");

}  // namespace

std::span<const DialLock> DialLockTable() { return kRows; }

// No bounds check: `id` must name a row, so DialLockId::Count would read past the end.
const DialLock& DialLockRow(DialLockId id) { return kRows[static_cast<int>(id)]; }

// Lock numbers skip 3, so a number is no index into the table.
const DialLock* FindDialLock(int number) {
  for (const auto& lock : kRows)
    if (lock.number == number) return &lock;
  return nullptr;
}

}  // namespace nr
