// The powered lock panels of rooms 3A, 4A, 5A and 7B (puzzles/PoweredPanels.def)
// and the work-type selectors of the first three (puzzles/Selectors.def). The
// three selectors share one set of six position flags, so the flags always
// hold the position last set on any of them, while each panel keeps showing
// its own last picture.
#include "core/GameManager.h"
#include "puzzles/DialLocks.h"
#include "puzzles/Panels.h"

#include "core/Effects.h"

namespace nr {
namespace {

struct PoweredPanel {
  int lock;
  ElementGroup Handles::*cutIn;  // [1], [2] dark panel, [5] dials, [7] the piece in the slot
  bool Record::*piece;           // flag_Item1_K
  bool Record::*inserted;        // flag_Use1_K
  bool Record::*hintPiece;       // Hint_Item01_K
  bool Record::*hintDials;       // Hint_AnsNN
  TweenRef Handles::*tapTween;   // or nullptr
  Step powerOn01, powerOn02;
  bool resetsSelector;
};

constexpr PoweredPanel kPanels[] = {
#define NR_POWERED_PANEL(N, NN, K, tapTween, opener, slot, resets) \
  {N,                                                              \
   &Handles::CI_Ans##NN,                                           \
   &Record::flag_Item1_##K,                                        \
   &Record::flag_Use1_##K,                                         \
   &Record::Hint_Item01_##K,                                       \
   &Record::Hint_Ans##NN,                                          \
   tapTween,                                                       \
   Step::Ans##NN##ButtonON01,                                      \
   Step::Ans##NN##ButtonON02,                                      \
   resets},
#include "puzzles/PoweredPanels.def"
#undef NR_POWERED_PANEL
};

const PoweredPanel& PanelOf(int lock) {
  for (const auto& p : kPanels)
    if (p.lock == lock) return p;
  return kPanels[0];  // callers name the locks of the table only
}

// The six positions A ... F, pictures 1 ... 6 of a selector.
constexpr bool Record::*kPositions[] = {nullptr,
                                        &Record::workType_A,
                                        &Record::workType_B,
                                        &Record::workType_C,
                                        &Record::workType_D,
                                        &Record::workType_E,
                                        &Record::workType_F};

constexpr int Position(char letter) { return letter - 'A' + 1; }

struct Selector {
  int lock;
  ElementGroup Handles::*pictures;  // AnsNNButton: [0] starting picture, [1] ... [6] A ... F
  int targetFrom;                   // the picture whose handler moves onto the target
  Step check;
};

constexpr Selector kSelectors[] = {
#define NR_SELECTOR(N, NN, targetFrom, check) {N, &Handles::Ans##NN##Button, Position(#targetFrom[0]), Step::check},
#include "puzzles/Selectors.def"
#undef NR_SELECTOR
};

const Selector& SelectorOf(int lock) {
  for (const auto& s : kSelectors)
    if (s.lock == lock) return s;
  return kSelectors[0];
}

}  // namespace

void Panels::OpenPanel(int lock) {
  GameContext& g = game_;
  const PoweredPanel& p = PanelOf(lock);
  const ElementGroup& cutIn = g.*(p.cutIn);
  if (lock == 13) gateCalled_ = false;
  g.Show(cutIn[0]);
  if (p.tapTween) g.Restart(g.*(p.tapTween));
  if (!(g.*(p.inserted))) {
    g.*(p.hintPiece) = true;
    return;
  }
  g.Show(cutIn[5]);
  g.*(p.hintDials) = true;
}

void Panels::UseSlot(int lock) {
  GameContext& g = game_;
  const PoweredPanel& p = PanelOf(lock);
  const ElementGroup& cutIn = g.*(p.cutIn);
  if (!(g.*(p.piece))) {
    g.Sound(g.SE_UI[5]);
    return g.Say("msg_slot_needs_piece");
  }
  if (g.*(p.inserted)) {
    g.Show(cutIn[5]);
    g.*(p.hintDials) = true;
    return;
  }
  // The piece sits in the slot for a second while the panel powers up.
  if (powering_[lock]) return;
  powering_[lock] = true;
  g.Sound(g.SE_BG[0]);
  g.Show(cutIn[7]);
  g.Schedule(p.powerOn01, 1.0);
  g.*(p.hintPiece) = false;
}

void Panels::PowerUp(int lock) {
  GameContext& g = game_;
  const PoweredPanel& p = PanelOf(lock);
  const ElementGroup& cutIn = g.*(p.cutIn);
  powering_[lock] = false;
  g.Sound(g.SE_BG[1]);
  g.Hide(cutIn[1]);
  g.Hide(cutIn[2]);
  g.Show(cutIn[5]);
  g.*(p.inserted) = true;
  g.*(p.hintDials) = true;
  // A freshly powered selector starts from no position: the shared flags go.
  if (p.resetsSelector)
    for (int pos = 1; pos <= 6; ++pos) g.*kPositions[pos] = false;
  g.Schedule(p.powerOn02, 1.0);
}

void Panels::PowerUpDone(int lock) { game_.Hide((game_.*(PanelOf(lock).cutIn))[7]); }

void Panels::CallToHarbourGate() {
  GameContext& g = game_;
  if (!g.flag_Eve02 || !g.flag_ticketComp) {
    g.Sound(g.SE_UI[5]);
    return g.Say(g.flag_Eve02 ? "msg_gate_wants_ticket" : "msg_gate_dark");
  }
  if (gateCalled_) return;
  gateCalled_ = true;
  g.Sound(g.SE_UI[1]);
  g.Hide(g.room07C[9]);
  g.Show(g.room07C[6]);
  g.Schedule(Step::Room07B_Use1_4ON01, 1.0);
}

void Panels::MoveSelector(int lock, int from) {
  GameContext& g = game_;
  const Selector& s = SelectorOf(lock);
  const ElementGroup& pictures = g.*(s.pictures);
  // The starting picture is left once; afterwards A ... F go round.
  const int to = from == 6 ? 1 : from + 1;
  g.Sound(g.SE_UI[11]);
  g.Hide(pictures[from]);
  g.Show(pictures[to]);
  for (int pos = 1; pos <= 6; ++pos) g.*kPositions[pos] = pos == to;
  if (from == s.targetFrom) g.Schedule(s.check, 0.1);
}

#define NR_POWERED_PANEL(N, NN, K, tapTween, opener, slot, resets) \
  void GameManager::opener() { panels_->OpenPanel(N); }            \
  void GameManager::slot() { panels_->UseSlot(N); }                \
  void GameManager::Ans##NN##ButtonON01() { panels_->PowerUp(N); } \
  void GameManager::Ans##NN##ButtonON02() { panels_->PowerUpDone(N); }
#include "puzzles/PoweredPanels.def"
#undef NR_POWERED_PANEL

void GameManager::PushButton_Room07B_Ans13() { panels_->CallToHarbourGate(); }

// Each selector handler sits on the picture of the position it leaves; the
// check step schedules the lock's re-check when the dials are right too.
#define NR_SELECTOR(N, NN, targetFrom, check)                                   \
  void GameManager::PushButton_Ans##N##_WT00() { panels_->MoveSelector(N, 0); } \
  void GameManager::PushButton_Ans##N##_WTA() { panels_->MoveSelector(N, 1); }  \
  void GameManager::PushButton_Ans##N##_WTB() { panels_->MoveSelector(N, 2); }  \
  void GameManager::PushButton_Ans##N##_WTC() { panels_->MoveSelector(N, 3); }  \
  void GameManager::PushButton_Ans##N##_WTD() { panels_->MoveSelector(N, 4); }  \
  void GameManager::PushButton_Ans##N##_WTE() { panels_->MoveSelector(N, 5); }  \
  void GameManager::PushButton_Ans##N##_WTF() { panels_->MoveSelector(N, 6); }  \
  void GameManager::check() { dialLocks_->CheckAfterSelector(DialLockId::Ans##NN); }
#include "puzzles/Selectors.def"
#undef NR_SELECTOR

}  // namespace nr
