#include "puzzles/DialLocks.h"

#include "core/GameContext.h"

#include "puzzles/DialLockTable.h"

namespace nr {

void DialLocks::Press(DialLockId lock, int dial) {
  game_.Sound(game_.SE_UI[11]);
  ChangeDial(lock, dial - 1);
}

bool DialLocks::AtCombination(const DialLock& row) const {
  // The selector panels count only at the lock's selector position.
  if (row.selector && !(game_.*(row.selector))) return false;
  const auto& values = values_[static_cast<int>(row.id)];
  for (int d = 0; d < row.dials; ++d)
    if (values[d] != row.combination[d]) return false;
  return true;
}

void DialLocks::ChangeDial(DialLockId lock, int buttonNo) {
  const DialLock& row = DialLockRow(lock);
  // A press on a dial the lock does not have changes nothing.
  if (buttonNo < 0 || buttonNo >= row.dials) return;
  // The dial advances; after the last picture it starts again at 0.
  int32_t& value = values_[static_cast<int>(lock)][buttonNo];
  value += 1;
  if (value >= row.pictures) value = 0;
  game_.stage().SetElementPicture((game_.*(row.dialElements))[buttonNo], (game_.*(row.dialPictures))[value]);
  if (AtCombination(row)) game_.Schedule(row.recheck, 0.5);
}

void DialLocks::Recheck(DialLockId lock) {
  // Silently nothing when the selector or a dial has moved away since, or
  // when an earlier re-check has solved the lock (the dials still answer
  // taps while it opens, and may come round to the combination again).
  const DialLock& row = DialLockRow(lock);
  if (game_.*(row.solved)) return;
  if (AtCombination(row)) Solve(row, true);
}

void DialLocks::CheckAfterSelector(DialLockId lock) {
  const DialLock& row = DialLockRow(lock);
  if (AtCombination(row)) game_.Schedule(row.recheck, 0.5);
}

// The direct solve: the re-check's solve, but without the move buttons.
void DialLocks::SolveDirect(DialLockId lock) { Solve(DialLockRow(lock), false); }

void DialLocks::Solve(const DialLock& row, bool byDials) {
  game_.Sound(game_.SE_UI[6]);
  Apply(game_, row.onSolve);
  game_.Schedule(row.firstOpening, 0.8);
  game_.*(row.hint) = false;  // a hint asked for now is no longer about this lock
  // A direct solve shows the move buttons at the end of the opening sequence.
  if (byDials) Apply(game_, row.onRecheck);
  game_.*(row.solved) = true;
}

}  // namespace nr
