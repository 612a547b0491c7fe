// Steps other features schedule already. Those marked "Later" get their
// behaviour with the feature they belong to and do nothing until then.
#include "core/GameManager.h"

namespace nr {
namespace {

// The placement sounds, and the decoration stands in room 1B for good.
void Place(GameManager& g, bool& placed) {
  g.Sound(g.SE_UI[16]);
  g.Sound(g.SE_UI[4]);
  placed = true;
}

}  // namespace

// Later: the room 6A ghost darkens the room with the soul ghosts.
void GameManager::R6A_RoomDarkLevel() {}

// Later: soul ghost L1 of room 2B comes out.
void GameManager::R2B_SoulGhostL1ON_1() {}

// Later: soul ghost L2 of room 2B comes out.
void GameManager::R2B_SoulGhostL2ON_1() {}

// Later: soul ghost R1 of room 2B comes out.
void GameManager::R2B_SoulGhostR1ON_1() {}

// Later: soul ghost R2 of room 2B comes out.
void GameManager::R2B_SoulGhostR2ON_1() {}

// The chair has landed in room 1B.
void GameManager::Demo01_ON01() { Place(*this, Chair_inRoom1B_ON); }

// The plant has landed in room 1B.
void GameManager::Demo02_ON01() { Place(*this, Plant_inRoom1B_ON); }

// The book has landed in room 1B.
void GameManager::Demo03_ON01() { Place(*this, Book_inRoom1B_ON); }

// The map has landed in room 1B.
void GameManager::Demo04_ON01() { Place(*this, Map_inRoom1B_ON); }

// The box has landed in room 1B.
void GameManager::Demo05_ON01() { Place(*this, Box_inRoom1B_ON); }

// The mask has landed in room 1B.
void GameManager::Demo06_ON01() { Place(*this, Mask_inRoom1B_ON); }

// The decoration set is complete.
void GameManager::DecoComp_ON01() {
  Sound(SE_UI[9]);
  DecoComp = true;
}

// The antiques plate of the completion board goes from lit to normal.
void GameManager::AntiqComp01() {
  Hide(room01B[18]);
  Show(room01B[17]);
}

// The shop sale completes once all six articles stand in room 1B.
void GameManager::R1B_ShopComp01() {
  if (!(flag_Sale01ON && flag_Sale02ON && flag_Sale03ON && flag_Sale04ON && flag_Sale05ON && flag_Sale06ON)) return;
  flag_SaleComp = true;
  Show(room01B[24]);
}

}  // namespace nr
