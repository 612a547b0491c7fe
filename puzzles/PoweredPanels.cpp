// The powered lock panels of rooms 3A, 4A, 5A and 7B: dark until the
// matching piece of item 1 is inserted into the slot, then the dial panel
// shows. The panels of 3A, 4A and 5A carry a work-type selector; the three
// selectors share one set of six position flags, so the flags always hold
// the position last set on any of them.
#include "core/Effects.h"
#include "puzzles/DialLocks.h"

namespace nr {
namespace {

struct PoweredPanel {
  int lock;                 // the dial lock behind the panel
  ElementGroup H::*cutIn;   // [1], [2] dark panel, [5] dials, [7] inserted piece
  bool R::*piece;           // flag_Item1_K: the piece is held
  bool R::*inserted;        // flag_Use1_K: the panel has power
  bool R::*hintPiece;       // Hint_Item01_K: the piece is wanted here
  bool R::*hintDials;       // Hint_AnsNN: the dials are open
  TweenRef H::*tapTween;    // the panel's tap pulse; nullptr: none (7B)
  Step powerOn01, powerOn02;
  bool resetsSelector;      // the selector panels start from no position
};

constexpr PoweredPanel kPanels[] = {
    {4, &H::CI_Ans04, &R::flag_Item1_1, &R::flag_Use1_1, &R::Hint_Item01_1, &R::Hint_Ans04, &H::Room3A_CR_Tap,
     Step::Ans04ButtonON01, Step::Ans04ButtonON02, true},
    {5, &H::CI_Ans05, &R::flag_Item1_2, &R::flag_Use1_2, &R::Hint_Item01_2, &R::Hint_Ans05, &H::Room4A_CR_Tap,
     Step::Ans05ButtonON01, Step::Ans05ButtonON02, true},
    {6, &H::CI_Ans06, &R::flag_Item1_3, &R::flag_Use1_3, &R::Hint_Item01_3, &R::Hint_Ans06, &H::Room5A_CR_Tap,
     Step::Ans06ButtonON01, Step::Ans06ButtonON02, true},
    {13, &H::CI_Ans13, &R::flag_Item1_4, &R::flag_Use1_4, &R::Hint_Item01_4, &R::Hint_Ans13, nullptr,
     Step::Ans13ButtonON01, Step::Ans13ButtonON02, false},
};

const PoweredPanel& Panel(int lock) {
  for (const auto& p : kPanels)
    if (p.lock == lock) return p;
  return kPanels[0];  // every caller below names a lock of the table
}

// The six positions A ... F, index 1 ... 6 of the selector's group.
constexpr bool R::*kPositions[] = {nullptr, &R::workType_A, &R::workType_B, &R::workType_C,
                                   &R::workType_D, &R::workType_E, &R::workType_F};

struct Selector {
  int lock;
  ElementGroup H::*pictures;  // AnsNNButton: [0] starting picture, [1] ... [6] A ... F
  int targetFrom;             // the position whose handler moves onto the target
  Step check;
};

constexpr int Position(char letter) { return letter - 'A' + 1; }

constexpr Selector kSelectors[] = {
#define NR_SELECTOR(N, NN, targetFrom, check) {N, &H::Ans##NN##Button, Position(#targetFrom[0]), Step::check},
#include "puzzles/Selectors.def"
#undef NR_SELECTOR
};

const Selector& SelectorOf(int lock) {
  for (const auto& s : kSelectors)
    if (s.lock == lock) return s;
  return kSelectors[0];
}

}  // namespace

// The room-side opener: the cut-in with its dark panel, or with its dials
// once the piece is in. No sound.
void GameManager::OpenPoweredPanel(int lock) {
  const PoweredPanel& p = Panel(lock);
  const ElementGroup& cutIn = this->*(p.cutIn);
  Show(cutIn[0]);
  if (p.tapTween) Restart(this->*(p.tapTween));
  if (!(this->*(p.inserted))) {
    this->*(p.hintPiece) = true;
    return;
  }
  Show(cutIn[5]);
  this->*(p.hintDials) = true;
}

void GameManager::UsePieceOnSlot(int lock) {
  const PoweredPanel& p = Panel(lock);
  const ElementGroup& cutIn = this->*(p.cutIn);
  if (!(this->*(p.piece))) return Sound(SE_UI[5]);
  if (this->*(p.inserted)) {
    Show(cutIn[5]);
    this->*(p.hintDials) = true;
    return;
  }
  // The piece sits in the slot for a second while the panel powers up.
  Sound(SE_BG[0]);
  Show(cutIn[7]);
  Schedule(p.powerOn01, 1.0);
  this->*(p.hintPiece) = false;
}

void GameManager::PowerUpPanel(int lock) {
  const PoweredPanel& p = Panel(lock);
  const ElementGroup& cutIn = this->*(p.cutIn);
  Sound(SE_BG[1]);
  Hide(cutIn[1]);
  Hide(cutIn[2]);
  Show(cutIn[5]);
  this->*(p.inserted) = true;
  this->*(p.hintDials) = true;
  // A freshly powered selector starts from no position: the shared flags go.
  if (p.resetsSelector)
    for (int pos = 1; pos <= 6; ++pos) this->*kPositions[pos] = false;
  Schedule(p.powerOn02, 1.0);
}

void GameManager::PowerUpDone(int lock) { Hide((this->*(Panel(lock).cutIn))[7]); }

void GameManager::MoveSelector(int lock, int from) {
  const Selector& s = SelectorOf(lock);
  const ElementGroup& pictures = this->*(s.pictures);
  // The starting picture is left once; afterwards A ... F go round.
  const int to = from == 6 ? 1 : from + 1;
  Sound(SE_UI[11]);
  Hide(pictures[from]);
  Show(pictures[to]);
  for (int pos = 1; pos <= 6; ++pos) this->*kPositions[pos] = pos == to;
  if (from == s.targetFrom) Schedule(s.check, 0.1);
}

// The selector reached the target: with the dials at the combination too,
// the lock's own re-check follows.
void GameManager::CheckSelectorLock(int lock) {
  const DialLock* row = FindDialLock(lock);
  if (row && LockAtCombination(*row)) Schedule(row->recheck, 0.5);
}

void GameManager::PushButton_Room03A_Ans04() { OpenPoweredPanel(4); }
void GameManager::PushButton_Room04A_Ans05() { OpenPoweredPanel(5); }
void GameManager::PushButton_Room05A_Ans06() { OpenPoweredPanel(6); }

// Room 7B: the character walks to the lock first, and only once it has
// asked for help and received the whole ticket.
void GameManager::PushButton_Room07B_Ans13() {
  if (!flag_Eve02 || !flag_ticketComp) return Sound(SE_UI[5]);
  Sound(SE_UI[1]);
  Hide(room07C[9]);
  Show(room07C[6]);
  Schedule(Step::Room07B_Use1_4ON01, 1.0);
}
void GameManager::Room07B_Use1_4ON01() { OpenPoweredPanel(13); }

void GameManager::PushButton_Room03A_Use1_1() { UsePieceOnSlot(4); }
void GameManager::PushButton_Room04A_Use1_2() { UsePieceOnSlot(5); }
void GameManager::PushButton_Room05A_Use1_3() { UsePieceOnSlot(6); }
void GameManager::PushButton_Room07B_Use1_4() { UsePieceOnSlot(13); }

void GameManager::Ans04ButtonON01() { PowerUpPanel(4); }
void GameManager::Ans04ButtonON02() { PowerUpDone(4); }
void GameManager::Ans05ButtonON01() { PowerUpPanel(5); }
void GameManager::Ans05ButtonON02() { PowerUpDone(5); }
void GameManager::Ans06ButtonON01() { PowerUpPanel(6); }
void GameManager::Ans06ButtonON02() { PowerUpDone(6); }
void GameManager::Ans13ButtonON01() { PowerUpPanel(13); }
void GameManager::Ans13ButtonON02() { PowerUpDone(13); }

// Each selector handler sits on the picture of the position it leaves.
#define NR_SELECTOR(N, NN, targetFrom, check)                           \
  void GameManager::PushButton_Ans##N##_WT00() { MoveSelector(N, 0); } \
  void GameManager::PushButton_Ans##N##_WTA() { MoveSelector(N, 1); }  \
  void GameManager::PushButton_Ans##N##_WTB() { MoveSelector(N, 2); }  \
  void GameManager::PushButton_Ans##N##_WTC() { MoveSelector(N, 3); }  \
  void GameManager::PushButton_Ans##N##_WTD() { MoveSelector(N, 4); }  \
  void GameManager::PushButton_Ans##N##_WTE() { MoveSelector(N, 5); }  \
  void GameManager::PushButton_Ans##N##_WTF() { MoveSelector(N, 6); }  \
  void GameManager::check() { CheckSelectorLock(N); }
#include "puzzles/Selectors.def"
#undef NR_SELECTOR

}  // namespace nr
