#pragma once
// The twelve dial locks as one table: every lock's dials, pictures,
// combination, extra selector condition, what its solve hides and shows, and
// where its opening sequence begins. The dial change, the re-check and the
// direct solve are one piece of code each that walks a row.

#include <array>
#include <vector>

#include "core/Effects.h"

namespace nr {

struct DialLock {
  int number;       // the lock's number: Ans01 is 1, Ans13 is 13
  int dials;        // D: the dials in use, dial 1 first
  int pictures;     // P: each dial cycles through values 0 ... P-1
  std::array<int, 5> combination;  // the first D entries count
  // Ans04 ... Ans06: the selector position the dials also need; else nullptr.
  bool R::*selector;
  bool R::*solved;  // flag_AnsNN
  bool R::*hint;    // Hint_AnsNN
  ElementGroup H::*dialElements;  // AnsNNbutton_0
  PictureTable H::*dialPictures;  // AnsNNbuttonPicture
  Step recheck;                   // AnsNN_Correct00
  Step firstOpening;              // the opening sequence's step 01
  std::vector<Effect> onSolve;    // hidden and shown on solve
  std::vector<Effect> onRecheck;  // only when solved by the dials (move buttons)
};

// The lock table, in lock order.
const std::vector<DialLock>& DialLocks();
// The row of lock `number`, or nullptr when there is no such dial lock.
const DialLock* FindDialLock(int number);

}  // namespace nr
