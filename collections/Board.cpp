// The completion board of room 1B: a plate for each complete collection,
// lit for 4 s by a tap. It only displays; it changes no state.
#include "collections/Collections.h"

namespace nr {

const std::vector<Plate>& Plates() {
  static const std::vector<Plate> plates = {
      {&R::DecoComp, 17, Step::AntiqComp_Back, true},
      {&R::ticketAllON, 20, Step::TicketComp_Back, false},
      {&R::jobStatusComp, 22, Step::WorkComp_Back, false},
      {&R::flag_SaleComp, 24, Step::ShopComp_Back, false},
      {&R::flag_SoulFishComp, 26, Step::SoulComp_Back, false},
  };
  return plates;
}

namespace {
const Plate& PlateRow(int n) { return Plates()[n - 1]; }
}  // namespace

void GameManager::PlateTap(int n) {
  const Plate& p = PlateRow(n);
  if (p.twoSounds) Sound(SE_UI[9]);
  Hide(room01B[p.element]);
  Show(room01B[p.element + 1]);
  Sound(SE_UI[9]);
  Schedule(p.back, 4);
}

void GameManager::PlateBack(int n) {
  const Plate& p = PlateRow(n);
  Hide(room01B[p.element + 1]);
  Show(room01B[p.element]);
}

#define NR_PLATE(N, TAP, BACK)                      \
  void GameManager::TAP() { PlateTap(N); }          \
  void GameManager::BACK() { PlateBack(N); }
NR_PLATE(1, PushButton_AntiqComp01, AntiqComp_Back)
NR_PLATE(2, PushButton_Comp_Ticket01, TicketComp_Back)
NR_PLATE(3, PushButton_Comp_Work01, WorkComp_Back)
NR_PLATE(4, PushButton_Comp_Shop01, ShopComp_Back)
NR_PLATE(5, PushButton_Comp_Soul01, SoulComp_Back)
#undef NR_PLATE

}  // namespace nr
