// The six antiques: each taken after a yes/no question, then placed in room
// 1B on its next showing (collections/Room1B.cpp). Five form a chain: each
// after the plant shows up only once the one before stands in room 1B.
#include "collections/Collections.h"

namespace nr {

const std::vector<Decoration>& Decorations() {
  using S = Step;
  static const std::vector<Decoration> decorations = {
      // The chair lies in room 5B from the start until taken.
      {0, nullptr, {1}, 1, &R::ChairGet_inRoom1B, &R::Chair_inRoom1B_ON, &R::Deco01_ON, 11, &H::Deco_ChairON01,
       S::Demo01_ON01},
      {ROOM02A, nullptr, {2}, 2, &R::PlantGet_inRoom1B, &R::Plant_inRoom1B_ON, &R::Deco02_ON, 12,
       &H::Deco_PlantON01, S::Demo02_ON01},
      {ROOM06A, &R::Plant_inRoom1B_ON, {3, 4}, 3, &R::BookGet_inRoom1B, &R::Book_inRoom1B_ON, &R::Deco03_ON, 13,
       &H::Deco_BookON01, S::Demo03_ON01},
      {ROOM07A, &R::Book_inRoom1B_ON, {5}, 5, &R::MapGet_inRoom1B, &R::Map_inRoom1B_ON, &R::Deco04_ON, 15,
       &H::Deco_MapON01, S::Demo04_ON01},
      {ROOM09B, &R::Map_inRoom1B_ON, {6}, 6, &R::BoxGet_inRoom1B, &R::Box_inRoom1B_ON, &R::Deco05_ON, 16,
       &H::Deco_BoxON01, S::Demo05_ON01},
      {ROOM02B, &R::Box_inRoom1B_ON, {7}, 7, &R::MaskGet_inRoom1B, &R::Mask_inRoom1B_ON, &R::Deco06_ON, 17,
       &H::Deco_MaskON01, S::Demo06_ON01},
  };
  return decorations;
}

namespace {
const Decoration& Deco(int n) { return Decorations()[n - 1]; }
}  // namespace

void GameManager::DecoPickUp(int n) {
  Sound(SE_UI[0]);
  Show(DecoCheck[0]);
  Show(DecoCheck[Deco(n).question]);
}

void GameManager::DecoYes(int n) {
  const Decoration& d = Deco(n);
  Sound(SE_UI[12]);
  for (int e : d.pickups) Hide(DecoObj[e]);
  Hide(DecoCheck[0]);
  Hide(DecoCheck[d.question]);
  this->*(d.got) = true;
}

// No: the decoration stays where it is.
void GameManager::PushButton_Close_DecoCheck() {
  Apply(*this, {UISound(3), nr::Hide(&H::DecoCheck, 0, 3), nr::Hide(&H::DecoCheck, 5, 7)});
}

void GameManager::ShowDecorationPickups() {
  for (const auto& d : Decorations()) {
    if (d.foundIn != RoomNo) continue;
    const bool lies = (!d.after || this->*(d.after)) && !(this->*(d.got));
    for (int e : d.pickups) SetShown(DecoObj[e], lies);
  }
}

void GameManager::HideDecorationsTaken() {
  for (const auto& d : Decorations())
    if (this->*(d.got))
      for (int e : d.pickups) Hide(DecoObj[e]);
}

namespace {
// The placement sounds, and the decoration stands in room 1B for good.
void Land(GameManager& g, int n) {
  g.Sound(g.SE_UI[16]);
  g.Sound(g.SE_UI[4]);
  g.*(Deco(n).placed) = true;
}
}  // namespace

void GameManager::DecoComp_ON01() {
  Sound(SE_UI[9]);
  DecoComp = true;
}

// The antiques plate goes from lit to normal, 4 s after the completion.
void GameManager::AntiqComp01() {
  Hide(room01B[18]);
  Show(room01B[17]);
}

#define NR_DECO(N, PICKUP, NAME)                                     \
  void GameManager::PICKUP() { DecoPickUp(N); }                      \
  void GameManager::PushButton_Deco##NAME##_Yes() { DecoYes(N); }    \
  void GameManager::Demo0##N##_ON01() { Land(*this, N); }
NR_DECO(1, PushButton_R5B_DecoChair, Chair)
NR_DECO(2, PushButton_R2A_DecoPlant, Plant)
NR_DECO(3, PushButton_R6A_DecoBook, Book)
NR_DECO(4, PushButton_R7A_DecoMap, Map)
NR_DECO(5, PushButton_R9B_DecoBox, Box)
NR_DECO(6, PushButton_R2B_DecoMask, Mask)
#undef NR_DECO

}  // namespace nr
