#include "puzzles/DialLocks.h"

namespace nr {

const std::vector<DialLock>& DialLocks() {
  // Solve columns: what the solve hides and shows; the move buttons of the
  // room 1A doors only when the dials solved the lock (a direct solve shows
  // them at the end of the door's opening sequence).
  static const std::vector<DialLock> rows = {
      {1, 4, 10, {6, 3, 5, 8}, nullptr, &R::flag_Ans01, &R::Hint_Ans01, &H::Ans01button_0,
       &H::Ans01buttonPicture, Step::Ans01_Correct00, Step::DelayRoom1DoorROpen01,
       {Hide(&H::CI_Ans01, 2), Hide(&H::room01A, 4), Show(&H::CI_Ans01, 3)},
       {Show(&H::moveButtonRoom01, 1)}},
      {2, 4, 9, {4, 8, 2, 6}, nullptr, &R::flag_Ans02, &R::Hint_Ans02, &H::Ans02button_0,
       &H::Ans02buttonPicture, Step::Ans02_Correct00, Step::DelayRoom1DoorLOpen01,
       {Hide(&H::CI_Ans02, 2), Hide(&H::room01A, 5), Show(&H::CI_Ans02, 3)},
       {Show(&H::moveButtonRoom01, 2)}},
      {4, 3, 10, {5, 0, 9}, &R::workType_F, &R::flag_Ans04, &R::Hint_Ans04, &H::Ans04button_0,
       &H::Ans04buttonPicture, Step::Ans04_Correct00, Step::Room3ADoorOpen01,
       {Hide(&H::CI_Ans04, 5), Show(&H::CI_Ans04, 6)}, {}},
      {5, 3, 10, {9, 8, 5}, &R::workType_D, &R::flag_Ans05, &R::Hint_Ans05, &H::Ans05button_0,
       &H::Ans05buttonPicture, Step::Ans05_Correct00, Step::Room4ADoorOpen01,
       {Hide(&H::CI_Ans05, 5), Show(&H::CI_Ans05, 6)}, {}},
      {6, 3, 10, {7, 4, 9}, &R::workType_B, &R::flag_Ans06, &R::Hint_Ans06, &H::Ans06button_0,
       &H::Ans06buttonPicture, Step::Ans06_Correct00, Step::Room5ADoorOpen01,
       {Hide(&H::CI_Ans06, 5), Show(&H::CI_Ans06, 6)}, {}},
      {7, 4, 8, {4, 5, 7, 6}, nullptr, &R::flag_Ans07, &R::Hint_Ans07, &H::Ans07button_0,
       &H::Ans07buttonPicture, Step::Ans07_Correct00, Step::R1ALockerAns07Open01,
       {Hide(&H::CI_Ans07, 1), Show(&H::CI_Ans07, 2)}, {}},
      {8, 4, 8, {2, 4, 6, 5}, nullptr, &R::flag_Ans08, &R::Hint_Ans08, &H::Ans08button_0,
       &H::Ans08buttonPicture, Step::Ans08_Correct00, Step::R1ALockerAns08Open01,
       {Hide(&H::CI_Ans08, 1), Show(&H::CI_Ans08, 2)}, {}},
      {9, 4, 8, {7, 5, 3, 6}, nullptr, &R::flag_Ans09, &R::Hint_Ans09, &H::Ans09button_0,
       &H::Ans09buttonPicture, Step::Ans09_Correct00, Step::R1ALockerAns09Open01,
       {Hide(&H::CI_Ans09, 1), Show(&H::CI_Ans09, 2)}, {}},
      {10, 4, 10, {3, 1, 6, 9}, nullptr, &R::flag_Ans10, &R::Hint_Ans10, &H::Ans10button_0,
       &H::Ans10buttonPicture, Step::Ans10_Correct00, Step::R1ALockerAns10Open01,
       {Hide(&H::CI_Ans10, 6), Show(&H::CI_Ans10, 7)}, {}},
      {11, 4, 10, {9, 7, 4, 8}, nullptr, &R::flag_Ans11, &R::Hint_Ans11, &H::Ans11button_0,
       &H::Ans11buttonPicture, Step::Ans11_Correct00, Step::R1ALockerAns11Open01,
       {Hide(&H::CI_Ans11, 1), Show(&H::CI_Ans11, 2)}, {}},
      {12, 5, 10, {9, 4, 8, 6, 7}, nullptr, &R::flag_Ans12, &R::Hint_Ans12, &H::Ans12button_0,
       &H::Ans12buttonPicture, Step::Ans12_Correct00, Step::R1ALockerAns12Open01,
       {Hide(&H::CI_Ans12, 1), Show(&H::CI_Ans12, 2)}, {}},
      {13, 4, 10, {3, 1, 7, 1}, nullptr, &R::flag_Ans13, &R::Hint_Ans13, &H::Ans13button_0,
       &H::Ans13buttonPicture, Step::Ans13_Correct00, Step::Room7BDoorOpen01,
       {Hide(&H::CI_Ans13, 5), Show(&H::CI_Ans13, 6)}, {}},
  };
  return rows;
}

const DialLock* FindDialLock(int number) {
  for (const auto& lock : DialLocks())
    if (lock.number == number) return &lock;
  return nullptr;
}

// The dial values live in GameManager's private DialValues; the lock number
// picks the array (the dial list of the handle catalogue, 01 ... 13).
int32_t* GameManager::DialValuesOf(int lock) {
  switch (lock) {
#define NR_GROUP(name, highest)
#define NR_DIAL(nn, dials, pictures) \
  case 1##nn - 100:                  \
    return Ans##nn##buttonNO.data();
#include "core/GameGroups.def"
#undef NR_GROUP
#undef NR_DIAL
  }
  return nullptr;
}

bool GameManager::LockAtCombination(const DialLock& row) {
  // The selector panels count only at the lock's selector position.
  if (row.selector && !(this->*(row.selector))) return false;
  const int32_t* values = DialValuesOf(row.number);
  if (!values) return false;
  for (int d = 0; d < row.dials; ++d)
    if (values[d] != row.combination[d]) return false;
  return true;
}

void GameManager::ChangeDial(int lock, int buttonNo) {
  const DialLock* row = FindDialLock(lock);
  int32_t* values = DialValuesOf(lock);
  // A press on a dial the lock does not have changes nothing.
  if (!row || !values || buttonNo < 0 || buttonNo >= row->dials) return;
  // The dial advances; after the last picture it starts again at 0.
  int32_t& value = values[buttonNo];
  value += 1;
  if (value >= row->pictures) value = 0;
  stage().SetElementPicture((this->*(row->dialElements))[buttonNo], (this->*(row->dialPictures))[value]);
  // At the combination the re-check follows half a second later.
  if (LockAtCombination(*row)) Schedule(row->recheck, 0.5);
}

void GameManager::RecheckDial(int lock) {
  // Silently nothing when the selector or a dial has moved away since.
  const DialLock* row = FindDialLock(lock);
  if (row && LockAtCombination(*row)) SolveLock(*row, true);
}

// The direct solve: the re-check's solve, but without the move buttons.
void GameManager::SolveDial(int lock) {
  if (const DialLock* row = FindDialLock(lock)) SolveLock(*row, false);
}

void GameManager::SolveLock(const DialLock& row, bool byDials) {
  Sound(SE_UI[6]);
  Apply(*this, row.onSolve);
  Schedule(row.firstOpening, 0.8);
  this->*(row.hint) = false;  // a hint asked for now is no longer about this lock
  // A direct solve shows the move buttons at the end of the opening sequence.
  if (byDials) Apply(*this, row.onRecheck);
  this->*(row.solved) = true;
}

}  // namespace nr
