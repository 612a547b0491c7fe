// The six antiques: each taken after a yes/no question, then placed in room
// 1B on its next showing (collections/Room1B.cpp). Five form a chain: each
// after the plant shows up only once the one before stands in room 1B.
#include "collections/CollectionTables.h"
#include "collections/Collections.h"
#include "core/GameManager.h"

namespace nr {
namespace {

constexpr Decoration kDecorations[] = {
#define NR_DECORATION(N, Name, pickUp, foundIn, shownAfter, firstPickup, lastPickup, question, placedElement) \
  {N,                                                                                                         \
   foundIn,                                                                                                   \
   shownAfter,                                                                                                \
   firstPickup,                                                                                               \
   lastPickup,                                                                                                \
   question,                                                                                                  \
   placedElement,                                                                                             \
   &Record::Name##Get_inRoom1B,                                                                               \
   &Record::Name##_inRoom1B_ON,                                                                               \
   &Record::Deco0##N##_ON,                                                                                    \
   &Handles::Deco_##Name##ON01,                                                                               \
   Step::Demo0##N##_ON01},
#include "collections/Decorations.def"
#undef NR_DECORATION
};

const Decoration& Deco(int n) { return kDecorations[n - 1]; }

void SetPickupsShown(GameContext& g, const Decoration& d, bool shown) {
  for (int e = d.firstPickup; e <= d.lastPickup; ++e) g.SetShown(g.DecoObj[e], shown);
}

}  // namespace

std::span<const Decoration> DecorationTable() { return kDecorations; }

void Collections::AskToTake(int n) {
  GameContext& g = game_;
  g.Sound(g.SE_UI[0]);
  g.Show(g.DecoCheck[0]);
  g.Show(g.DecoCheck[Deco(n).question]);
}

void Collections::TakeDecoration(int n) {
  GameContext& g = game_;
  const Decoration& d = Deco(n);
  g.Sound(g.SE_UI[12]);
  SetPickupsShown(g, d, false);
  g.Hide(g.DecoCheck[0]);
  g.Hide(g.DecoCheck[d.question]);
  g.*(d.got) = true;
  g.Schedule(Step::ExitSave01, 0.1);
}

// No: the decoration stays where it is.
void Collections::LeaveDecoration() {
  Apply(game_, {UISound(3), Hide(&Handles::DecoCheck, 0, 3), Hide(&Handles::DecoCheck, 5, 7)});
}

// The placement step, 0.1 s after the placement began: the landing sounds,
// and the decoration stands in room 1B for good.
void Collections::DecorationLanded(int n) {
  GameContext& g = game_;
  g.Sound(g.SE_UI[16]);
  g.Sound(g.SE_UI[4]);
  g.*(Deco(n).placed) = true;
}

void Collections::CompleteDecorations() {
  GameContext& g = game_;
  g.Sound(g.SE_UI[9]);
  g.DecoComp = true;
}

// Each showing of a view shows the decorations whose chain has reached them
// there and hides the others (and those already got).
void Collections::ShowPickups() {
  GameContext& g = game_;
  for (const auto& d : kDecorations)
    if (d.foundIn && d.foundIn == g.RoomNo) SetPickupsShown(g, d, d.shownAfter.HoldsFor(g) && !(g.*(d.got)));
}

void Collections::HidePickupsTaken() {
  GameContext& g = game_;
  for (const auto& d : kDecorations)
    if (g.*(d.got)) SetPickupsShown(g, d, false);
}

// --- The antiques' handlers and steps, each a forward.
void GameManager::PushButton_Close_DecoCheck() { collections_->LeaveDecoration(); }
void GameManager::DecoComp_ON01() { collections_->CompleteDecorations(); }
void GameManager::ShowDecorationPickups() { collections_->ShowPickups(); }
void GameManager::HideDecorationsTaken() { collections_->HidePickupsTaken(); }

#define NR_DECORATION(N, Name, pickUp, ...)                                            \
  void GameManager::pickUp() { collections_->AskToTake(N); }                           \
  void GameManager::PushButton_Deco##Name##_Yes() { collections_->TakeDecoration(N); } \
  void GameManager::Demo0##N##_ON01() { collections_->DecorationLanded(N); }
#include "collections/Decorations.def"
#undef NR_DECORATION

}  // namespace nr
