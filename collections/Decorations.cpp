// The decorations: each lands in room 1B at the end of its placement demo.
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

}  // namespace nr
