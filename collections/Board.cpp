// The completion board of room 1B: a plate for each complete collection,
// lit for 4 s by a tap, the message line naming the collection it stands
// for. It only displays; it changes no state.
#include "collections/CollectionTables.h"
#include "collections/Collections.h"
#include "core/GameManager.h"

namespace nr {
namespace {

constexpr Plate kPlates[] = {
#define NR_PLATE(N, tap, back, complete, element, chimes, line) {N, &Record::complete, element, chimes, Step::back},
#include "collections/Plates.def"
#undef NR_PLATE
};

constexpr const char* kPlateLines[] = {
#define NR_PLATE(N, tap, back, complete, element, chimes, line) line,
#include "collections/Plates.def"
#undef NR_PLATE
};

const Plate& PlateRow(int n) { return kPlates[n - 1]; }

}  // namespace

std::span<const Plate> PlateTable() { return kPlates; }

// Tapped again within 4 s, the plate schedules a second back step; it is
// back to normal at the first and stays so.
void Collections::LightPlate(int n) {
  GameContext& g = game_;
  const Plate& p = PlateRow(n);
  g.Hide(g.room01B[p.element]);
  g.Show(g.room01B[p.element + 1]);
  g.Say(kPlateLines[n - 1]);
  for (int chime = 0; chime < p.chimes; ++chime) g.Sound(g.SE_UI[9]);
  g.Schedule(p.back, 4);
}

void Collections::PlateBack(int n) {
  GameContext& g = game_;
  const Plate& p = PlateRow(n);
  g.Hide(g.room01B[p.element + 1]);
  g.Show(g.room01B[p.element]);
}

void Collections::AntiquesPlateSettles() { PlateBack(1); }

// --- The board's handlers and steps, each a forward.
void GameManager::AntiqComp01() { collections_->AntiquesPlateSettles(); }

#define NR_PLATE(N, tap, back, ...)                        \
  void GameManager::tap() { collections_->LightPlate(N); } \
  void GameManager::back() { collections_->PlateBack(N); }
#include "collections/Plates.def"
#undef NR_PLATE

}  // namespace nr
