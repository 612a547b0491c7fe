#pragma once
// The dial locks' state and rules: the dial values (zero at every scene load,
// never saved), the dial change, the re-check and the solve. One routine each,
// walking the lock's row (puzzles/DialLockTable.h).

#include <array>
#include <cstdint>

namespace nr {

class GameContext;
struct DialLock;

// One id per row of puzzles/DialLocks.def: DialLockId::Ans01 ...
enum class DialLockId : int {
#define NR_DIAL_LOCK(N, NN, ...) Ans##NN,
#include "puzzles/DialLocks.def"
#undef NR_DIAL_LOCK
  Count
};

class DialLocks {
 public:
  static constexpr int kMaxDials = 5;

  explicit DialLocks(GameContext& game) : game_(game) {}

  // A press on dial `dial` (1 = dial 1): the click, then the dial change.
  void Press(DialLockId lock, int dial);
  // Advances dial `buttonNo` (0 = dial 1) to its next picture; at the
  // combination the re-check follows half a second later.
  void ChangeDial(DialLockId lock, int buttonNo);
  // Solves the lock if it is still at its combination (and selector).
  void Recheck(DialLockId lock);
  // Solves the lock whatever the dials show.
  void SolveDirect(DialLockId lock);
  // The lock's selector has just reached its position: with the dials at the
  // combination too, the re-check follows half a second later.
  void CheckAfterSelector(DialLockId lock);

 private:
  bool AtCombination(const DialLock& row) const;
  // `byDials`: the re-check solved it, so the row's move buttons show now.
  void Solve(const DialLock& row, bool byDials);

  GameContext& game_;
  std::array<std::array<int32_t, kMaxDials>, static_cast<int>(DialLockId::Count)> values_{};
};

}  // namespace nr
