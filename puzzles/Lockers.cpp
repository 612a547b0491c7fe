// The four lockers of room 1A: two question lockers that simply open, and
// two dial-locked lockers that hold items 2 and 3. At most one locker view
// (room01A[6] ... [9]) is shown: each opener shows its own and hides the rest.
#include "puzzles/Lockers.h"
#include "core/GameManager.h"
#include "inventory/Inventory.h"

namespace nr {
namespace {

// Shows locker view `view` (6 ... 9) and hides the other three.
void OpenLockerView(GameContext& g, int view) {
  g.Sound(g.SE_BG[10]);
  Apply(g, OnlyLockerView(view));
}

void CloseLockerView(GameContext& g, int view) {
  g.Hide(g.room01A[view]);
  g.Sound(g.SE_BG[11]);
}

// A dial-locked locker and the item inside.
struct ItemLocker {
  bool Record::*solved;
  bool Record::*hint;
  ElementGroup Handles::*cutIn;
  int view;            // its open view in room01A
  int itemShown;       // room01A: the item lying in the locker
  int emptyShown;      // room01A: the locker after the item is taken
  bool Record::*item;  // flag_Item2 / flag_Item3
};
constexpr ItemLocker kLockerAns07{
    &Record::flag_Ans07, &Record::Hint_Ans07, &Handles::CI_Ans07, kLockerViewAns07, 12, 16, &Record::flag_Item2};
constexpr ItemLocker kLockerAns08{
    &Record::flag_Ans08, &Record::Hint_Ans08, &Handles::CI_Ans08, kLockerViewAns08, 13, 17, &Record::flag_Item3};

void OpenItemLocker(GameContext& g, const ItemLocker& locker) {
  if (!(g.*(locker.solved))) {
    g.Sound(g.SE_UI[2]);
    g.Show((g.*(locker.cutIn))[0]);
    g.*(locker.hint) = true;
    return;
  }
  OpenLockerView(g, locker.view);
  const bool taken = g.*(locker.item);
  g.SetShown(g.room01A[locker.itemShown], !taken);
  g.SetShown(g.room01A[locker.emptyShown], taken);
}

}  // namespace

void GameManager::PushButton_Room01A_Que01() { OpenLockerView(*this, kLockerViewQue01); }
void GameManager::PushButton_Room01A_Que01Close() { CloseLockerView(*this, kLockerViewQue01); }
void GameManager::PushButton_Room01A_Que02() { OpenLockerView(*this, kLockerViewQue02); }
void GameManager::PushButton_Room01A_Que02Close() { CloseLockerView(*this, kLockerViewQue02); }

void GameManager::PushButton_Room01A_Ans07() { OpenItemLocker(*this, kLockerAns07); }
void GameManager::PushButton_Room01A_Ans07Close() { CloseLockerView(*this, kLockerViewAns07); }
void GameManager::PushButton_Room01A_Ans08() { OpenItemLocker(*this, kLockerAns08); }
void GameManager::PushButton_Room01A_Ans08Close() { CloseLockerView(*this, kLockerViewAns08); }

// Taking the item: the locker's side here, the item bar's side is the
// inventory's hand-over.
void GameManager::PushButton_Item2Get() {
  Hide(room01A[12]);
  Show(room01A[16]);
  inventory_->HandOverItem(2);
}

void GameManager::PushButton_Item3Get() {
  Hide(room01A[13]);
  Show(room01A[17]);
  inventory_->HandOverItem(3);
}

}  // namespace nr
