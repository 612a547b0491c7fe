#pragma once
// The table the dial-lock code walks, generated from puzzles/DialLocks.def:
// one constant row per lock.

#include <span>

#include "core/Effects.h"
#include "puzzles/DialLocks.h"

namespace nr {

struct DialLock {
  DialLockId id;
  int number;                                         // Ans01 is 1, Ans13 is 13
  int dials;                                          // the dials in use, dial 1 first
  int pictures;                                       // each dial cycles through values 0 ... pictures-1
  std::array<int, DialLocks::kMaxDials> combination;  // the first `dials` count
  bool Record::*selector;                             // the selector position the dials also need, or nullptr
  bool Record::*solved;                               // flag_AnsNN
  bool Record::*hint;                                 // Hint_AnsNN
  ElementGroup Handles::*dialElements;                // AnsNNbutton_0
  PictureTable Handles::*dialPictures;                // AnsNNbuttonPicture
  Step recheck;                                       // AnsNN_Correct00
  Step firstOpening;                                  // the opening sequence's step 01
  Effects onSolve;
  Effects onRecheck;
};

// Every lock, in the order of puzzles/DialLocks.def.
std::span<const DialLock> DialLockTable();
const DialLock& DialLockRow(DialLockId id);
// The row of lock `number` (1, 2, 4 ... 13), or nullptr.
const DialLock* FindDialLock(int number);

}  // namespace nr
