// The completion board of room 1B: the antiques plate and the shop sale.
#include "core/GameManager.h"

namespace nr {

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
