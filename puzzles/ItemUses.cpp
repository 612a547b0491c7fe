// Using items where they belong, and taking the items that lie in rooms.
// One table: each row is a handler or a scheduled step of an item use, with
// what it needs (the items held), what it does when a need is missing, and
// what it does otherwise. RunItemUse walks it.
#include <vector>

#include "core/Effects.h"

namespace nr {
namespace {

struct ItemUse {
  Step step;
  std::vector<Condition> needs;   // every one must hold ...
  std::vector<Effect> refused;    // ... or this happens instead
  std::vector<Effect> effects;
  int handOverItem = 0;           // then the item bar's side of a pick-up
  int handOverPart = 0;
};

using S = Step;
const std::vector<Effect> kRefusal = {UISound(5)};
const Effect kSave = After(S::ExitSave01, 0.1);

// Open a shelf: the open picture, with the item inside unless it is taken.
std::vector<Effect> OpenShelf(ElementGroup H::*room, int closed, int open, int item, bool R::*taken) {
  return {BGSound(52), Hide(room, closed), Show(room, open), Show(room, item).If(taken, false),
          Hide(room, item).If(taken)};
}
std::vector<Effect> CloseShelf(ElementGroup H::*room, int closed, int open) {
  return {BGSound(53), Hide(room, open), Show(room, closed)};
}
// A locked shelf asks for its dial lock first.
std::vector<Effect> ShelfLock(ElementGroup H::*cutIn, bool R::*hint) {
  return {UISound(2), Show(cutIn, 0), Set(hint)};
}

const std::vector<ItemUse>& ItemUses() {
  static const std::vector<ItemUse> rows = {
      // Items lying in rooms: the place's side; the bar's side is the hand-over.
      {S::PushButton_Item4Get, {}, {}, {Hide(&H::room05B, 3), Show(&H::room05B, 4)}, 4},
      {S::PushButton_Item5Get, {}, {}, {Hide(&H::room05B, 7), Show(&H::room05B, 8)}, 5},
      {S::PushButton_Item7Get, {}, {}, {Hide(&H::room06B, 3), Show(&H::room06B, 4)}, 7},
      {S::PushButton_Item8Get, {}, {}, {Hide(&H::room06B, 7), Show(&H::room06B, 8)}, 8},

      // Shelves of rooms 5B and 6B.
      {S::PushButton_R5B_shelf_R_Open, {}, {}, OpenShelf(&H::room05B, 1, 2, 3, &R::flag_Item4)},
      {S::PushButton_R5B_shelf_R_Close, {}, {}, CloseShelf(&H::room05B, 1, 2)},
      {S::PushButton_R5B_shelf_L_Open, {Is(&R::flag_Ans09)}, ShelfLock(&H::CI_Ans09, &R::Hint_Ans09),
       OpenShelf(&H::room05B, 5, 6, 7, &R::flag_Item5)},
      {S::PushButton_R5B_shelf_L_Close, {}, {}, CloseShelf(&H::room05B, 5, 6)},
      {S::PushButton_R6B_shelf_R_Open, {Is(&R::flag_Ans11)}, ShelfLock(&H::CI_Ans11, &R::Hint_Ans11),
       OpenShelf(&H::room06B, 1, 2, 3, &R::flag_Item7)},
      {S::PushButton_R6B_shelf_R_Close, {}, {}, CloseShelf(&H::room06B, 1, 2)},
      {S::PushButton_R6B_shelf_L_Open, {Is(&R::flag_Ans12)}, ShelfLock(&H::CI_Ans12, &R::Hint_Ans12),
       OpenShelf(&H::room06B, 5, 6, 7, &R::flag_Item8)},
      {S::PushButton_R6B_shelf_L_Close, {}, {}, CloseShelf(&H::room06B, 5, 6)},

      // Piece 1_4 in room 8B, presented in the talk cut-in before it is taken.
      {S::PushButton_Item1_4Get, {}, {},
       {UISound(0), Hide(&H::room08B, 8), Show(&H::room08B, 9), After(S::R8B_Item1_4Get_01, 0.3)}},
      {S::R8B_Item1_4Get_01, {}, {}, {Show(&H::CI_Talk_Item01, 0), Show(&H::CI_Talk_Item01, 4)}},
      {S::PushButton_Item1_4Get01, {}, {},
       {Hide(&H::CI_Talk_Item01, 8), Hide(&H::CI_Talk_Item01, 0), Hide(&H::CI_Talk_Item01, 4),
        Hide(&H::room08B, 10)},
       1, 4},

      // Item 2 on the picture of view 2B: the picture's ghost flees, item 6
      // is left behind, the soul ghosts come out. No save point.
      {S::PushButton_Room02B_Use02_1, {Is(&R::flag_Item2)},
       {Tween(&H::Room2B_Item06Get), Hide(&H::room02C, 1), Show(&H::room02B, 7), Hide(&H::moveButtonRoom02, 10),
        After(S::R2B_NoItem06_01, 2.0)},
       {Tween(&H::Room2B_Item06Get), BGSound(0), Hide(&H::room02C, 1), Show(&H::room02B, 1), Hide(&H::room02B, 0),
        Set(&R::flag_Use2_1), After(S::R2B_Use02_1_01, 1.0), Hide(&H::moveButtonRoom02, 10)}},
      {S::R2B_NoItem06_01, {}, {},
       {Show(&H::room02C, 1), Hide(&H::room02B, 7), Show(&H::moveButtonRoom02, 10)}},
      {S::R2B_Use02_1_01, {}, {},
       {UISound(7), Anim(&H::R2B_PicGhostON), Anim(&H::R2B_PicGhostUp), Set(&R::flag_Item6),
        After(S::R2B_CI_Ghost01, 3.5)}},
      {S::R2B_CI_Ghost01, {}, {}, {UISound(2), Show(&H::SoulGhost_CutIn, 0)}},
      {S::PushButton_R02B_CloseGhostCI01, {}, {},
       {UISound(3), Hide(&H::SoulGhost_CutIn, 0), After(S::R2B_Use02_1_02, 2.5), After(S::R2B_Item06Get01, 0.3)}},
      {S::R2B_Item06Get01, {}, {},
       {Show(&H::room02C, 1), Hide(&H::room02B, 1), Show(&H::moveButtonRoom02, 10)}, 6},
      {S::R2B_Use02_1_02, {}, {},
       {Show(&H::room02B, 6), Hide(&H::room02B, 5), Hide(&H::room02B, 4), After(S::R2B_SoulGhostL1ON_1, 1),
        After(S::R2B_SoulGhostL2ON_1, 3), After(S::R2B_SoulGhostR1ON_1, 5), After(S::R2B_SoulGhostR2ON_1, 7)}},

      // Item 2 on the cover of view 9B: the cover comes off, ticket piece 5.
      {S::PushButton_R9B_Use02_2, {Is(&R::flag_Item2)}, kRefusal,
       {BGSound(0), Hide(&H::room09C, 0), Show(&H::room09C, 2), Hide(&H::room09B, 6),
        Hide(&H::moveButtonRoom09, 10), After(S::R9B_Use02_2_01, 1.5), Set(&R::flag_Use2_2)}},
      {S::R9B_Use02_2_01, {}, {},
       {Hide(&H::room09C, 2), Show(&H::room09C, 3), Anim(&H::R9B_Use02_2_CoverOff), BGSound(97),
        After(S::R9B_Use02_2_02, 1.5)}},
      {S::R9B_Use02_2_02, {}, {},
       {UISound(4), Hide(&H::room09C, 3), Show(&H::room09C, 4), After(S::R9B_Use02_2_03, 1.0), Set(&R::ticket05)}},
      {S::R9B_Use02_2_03, {}, {},
       {After(S::PushButton_UI_Ticket01, 0.1), Anim(&H::tcketPiece05Get), Hide(&H::room09C, 4),
        Show(&H::room09C, 0), Show(&H::moveButtonRoom09, 10)}},

      // Item 3 on the water tank of room 1B (the opener is WaterTank.cpp).
      {S::PushButton_CI_Use03, {Is(&R::flag_Item3)}, kRefusal,
       {BGSound(0), Hide(&H::CI_Use03, 7), Show(&H::CI_Use03, 1), Hide(&H::CI_Use03, 16), Hide(&H::CI_Use03, 15),
        After(S::CIUse3_WaterClean01, 4.0), Set(&R::flag_Use3_1), Clear(&R::Hint_Item03)}},
      {S::CIUse3_WaterClean01, {}, {},
       {Hide(&H::CI_Use03, 1), Show(&H::CI_Use03, 2), Hide(&H::CI_Use03, 11), Hide(&H::CI_Use03, 12),
        Anim(&H::R1B_CI_Use03DirtyWater_OFF), Show(&H::CI_Use03, 8), Anim(&H::R1B_CI_Use03CleanWater_ON),
        After(S::CIUse3_WaterClean02, 5.0), Hide(&H::room01B, 2), Show(&H::room01B, 3), kSave}},
      {S::CIUse3_WaterClean02, {}, {}, {Hide(&H::CI_Use03, 10), Show(&H::CI_Use03, 16), UISound(7)}},
      // The desk opens over the tank; the tank's cut-in lies above the desk's
      // on the stage, so it steps aside first.
      {S::PushButton_Use03_Goto_Ans03, {}, {},
       {Hide(&H::CI_Use03, 0), Clear(&R::Hint_Item03), After(S::PushButton_Room01B_Ans03, 0.1)}},

      // Item 4 on the bolted cover of room 1B: two bolts, then the cover.
      {S::PushButton_Room01B_Use04, {Not(&R::flag_Use4_1)}, {UISound(0), After(S::PushButton_Room01B_Right, 0.1)},
       {UISound(1), Show(&H::CI_Use04, 0), Set(&R::Hint_Item04)}},
      {S::PushButton_CI_Use04, {Is(&R::flag_Item4)},
       {BGSound(16), Anim(&H::R1B_CI_Use04_CoverShack), Anim(&H::R1B_CI_Use04_BoltLDrop),
        Anim(&H::R1B_CI_Use04_BoltRDrop)},
       {BGSound(0), Show(&H::CI_Use04, 4), Hide(&H::CI_Use04, 10), Hide(&H::CI_Use04, 11),
        After(S::CIUse4_Item4OFF01, 5.0), After(S::CIUse4_BoltLOFF01, 1.5), After(S::CIUse4_BoltROFF01, 3.5),
        Set(&R::flag_Use4_1), Clear(&R::Hint_Use04)}},
      {S::CIUse4_BoltLOFF01, {}, {},
       {BGSound(4), Hide(&H::CI_Use04, 2), Show(&H::CI_Use04, 5), After(S::CIUse4_BoltLOFF02, 0.5)}},
      {S::CIUse4_BoltLOFF02, {}, {}, {Hide(&H::CI_Use04, 5), Show(&H::CI_Use04, 7)}},
      {S::CIUse4_BoltROFF01, {}, {},
       {BGSound(4), Hide(&H::CI_Use04, 3), Show(&H::CI_Use04, 6), After(S::CIUse4_BoltROFF02, 0.5)}},
      {S::CIUse4_BoltROFF02, {}, {}, {Hide(&H::CI_Use04, 6), Show(&H::CI_Use04, 8)}},
      {S::CIUse4_Item4OFF01, {}, {},
       {Hide(&H::CI_Use04, 4), Clip(&H::R1B_CI_Use04_CoverShack, "CI_Use04_Cover_OFF"), BGSound(10),
        After(S::CIUse4_Item4OFF02, 1.0), kSave}},
      {S::CIUse4_Item4OFF02, {}, {},
       {Hide(&H::CI_Use04, 1), Show(&H::CI_Use04, 11), Show(&H::CI_Use04, 9), Hide(&H::room01B, 4),
        Show(&H::moveButtonRoom01, 11), UISound(7)}},
      {S::PushButton_Use04_Goto_Room2B, {}, {}, {After(S::PushButton_Room01B_Right, 0.2)}},

      // Item 5 in view 6B: the apparition stands at phase 0; walks from
      // view 1B advance it (the moves and the room display).
      {S::PushButton_R6B_Use05, {Is(&R::flag_Item5)}, kRefusal,
       {BGSound(0), UISound(16), Hide(&H::room06B, 12), Show(&H::room06B, 13), Anim(&H::R6B_Use5_Okiku_ON01),
        Set(&R::R6B_OkikuCount_0), Set(&R::flag_Use5_1), Hide(&H::room06B, 17)}},
      {S::R6B_Use5End01, {}, {}, {Show(&H::moveButtonRoom06, 14), UISound(7), Set(&R::R6B_Use5_end)}},

      // Item 7 in view 8B, once the room 7B character has asked. Once made,
      // the use is refused like a missing item: the doll has walked, and
      // ticket piece 4 has dropped.
      {S::PushButton_Use07, {Is(&R::flag_Eve02), Is(&R::flag_Item7), Not(&R::flag_Use7_1)}, kRefusal,
       {BGSound(0), Show(&H::room08B, 3), Show(&H::room08B, 4), Anim(&H::R8A_Pin_Use7Walk01),
        After(S::R8B_Use07_01, 1.0), Set(&R::flag_Use7_1)}},
      {S::R8B_Use07_01, {}, {},
       {Hide(&H::room08B, 5), Show(&H::room08B, 6), After(S::R8B_Use07_02, 1.1), After(S::R8B_Ticket04ON_01, 1.0)}},
      {S::R8B_Use07_02, {}, {},
       {Hide(&H::room08B, 3), Hide(&H::room08B, 6), Show(&H::room08B, 5),
        Clip(&H::R8A_Pin_Use7Walk01, "R8B_Pin_Use07_WalkBack")}},

      // The door sign of room 8A.
      {S::PushButton_R8A_DoorClose, {}, {}, {Anim(&H::Room8A_CloseSign)}},
  };
  return rows;
}

}  // namespace

void GameManager::RunItemUse(Step step) {
  for (const auto& row : ItemUses()) {
    if (row.step != step) continue;
    if (!Holds(*this, row.needs)) return Apply(*this, row.refused);
    Apply(*this, row.effects);
    if (row.handOverItem) HandOverItem(row.handOverItem, row.handOverPart);
    return;
  }
}

#define NR_ITEM_USE(name) \
  void GameManager::name() { RunItemUse(Step::name); }
NR_ITEM_USE(PushButton_Item4Get)
NR_ITEM_USE(PushButton_Item5Get)
NR_ITEM_USE(PushButton_Item7Get)
NR_ITEM_USE(PushButton_Item8Get)
NR_ITEM_USE(PushButton_R5B_shelf_R_Open)
NR_ITEM_USE(PushButton_R5B_shelf_R_Close)
NR_ITEM_USE(PushButton_R5B_shelf_L_Open)
NR_ITEM_USE(PushButton_R5B_shelf_L_Close)
NR_ITEM_USE(PushButton_R6B_shelf_R_Open)
NR_ITEM_USE(PushButton_R6B_shelf_R_Close)
NR_ITEM_USE(PushButton_R6B_shelf_L_Open)
NR_ITEM_USE(PushButton_R6B_shelf_L_Close)
NR_ITEM_USE(PushButton_Item1_4Get)
NR_ITEM_USE(R8B_Item1_4Get_01)
NR_ITEM_USE(PushButton_Item1_4Get01)
NR_ITEM_USE(PushButton_Room02B_Use02_1)
NR_ITEM_USE(R2B_NoItem06_01)
NR_ITEM_USE(R2B_Use02_1_01)
NR_ITEM_USE(R2B_CI_Ghost01)
NR_ITEM_USE(PushButton_R02B_CloseGhostCI01)
NR_ITEM_USE(R2B_Item06Get01)
NR_ITEM_USE(R2B_Use02_1_02)
NR_ITEM_USE(PushButton_R9B_Use02_2)
NR_ITEM_USE(R9B_Use02_2_01)
NR_ITEM_USE(R9B_Use02_2_02)
NR_ITEM_USE(R9B_Use02_2_03)
NR_ITEM_USE(PushButton_CI_Use03)
NR_ITEM_USE(CIUse3_WaterClean01)
NR_ITEM_USE(CIUse3_WaterClean02)
NR_ITEM_USE(PushButton_Use03_Goto_Ans03)
NR_ITEM_USE(PushButton_Room01B_Use04)
NR_ITEM_USE(PushButton_CI_Use04)
NR_ITEM_USE(CIUse4_BoltLOFF01)
NR_ITEM_USE(CIUse4_BoltLOFF02)
NR_ITEM_USE(CIUse4_BoltROFF01)
NR_ITEM_USE(CIUse4_BoltROFF02)
NR_ITEM_USE(CIUse4_Item4OFF01)
NR_ITEM_USE(CIUse4_Item4OFF02)
NR_ITEM_USE(PushButton_Use04_Goto_Room2B)
NR_ITEM_USE(PushButton_R6B_Use05)
NR_ITEM_USE(R6B_Use5End01)
NR_ITEM_USE(PushButton_Use07)
NR_ITEM_USE(R8B_Use07_01)
NR_ITEM_USE(R8B_Use07_02)
NR_ITEM_USE(PushButton_R8A_DoorClose)
#undef NR_ITEM_USE

}  // namespace nr
