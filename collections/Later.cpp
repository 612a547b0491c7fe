// Steps other features schedule already, whose behaviour comes with the
// feature they belong to. Each does nothing until then.
#include "core/GameManager.h"

namespace nr {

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

// Later: the chair lands in room 1B.
void GameManager::Demo01_ON01() {}

// Later: the plant lands in room 1B.
void GameManager::Demo02_ON01() {}

// Later: the book lands in room 1B.
void GameManager::Demo03_ON01() {}

// Later: the map lands in room 1B.
void GameManager::Demo04_ON01() {}

// Later: the box lands in room 1B.
void GameManager::Demo05_ON01() {}

// Later: the mask lands in room 1B.
void GameManager::Demo06_ON01() {}

// Later: the decoration set completes.
void GameManager::DecoComp_ON01() {}

// Later: the completion board marks the antiques.
void GameManager::AntiqComp01() {}

// Later: the shop sale completes once all six articles stand in room 1B.
void GameManager::R1B_ShopComp01() {}

}  // namespace nr
