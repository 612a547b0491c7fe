// Putting the player back where the game was saved: the view the record's
// view flags name, with that view's own tweens and backdrop row.
#include "core/Effects.h"
#include "core/GameManager.h"
#include "rooms/Views.h"

namespace nr {
namespace {

// Where a resumed game puts the player, tested in this order; a record with
// several view flags ends in the last matching view.
struct ResumeRow {
  bool Record::*flag;
  bool Record::*orFlag;  // B view of rooms 3, 4, 5, 8, 9: resumed in view A
  int roomNo;
  FixedList<Effect, 8> extra;
};

constexpr ResumeRow kResume[] = {
    {&Record::inRoom01A, nullptr, 1, {Backdrop(kRow126)}},
    {&Record::inRoom01B,
     nullptr,
     11,
     {Tween(&Handles::move_Room1AtoB_1), Tween(&Handles::move_Room1AtoB_2), Tween(&Handles::move_inRoom1B_1),
      Anim(&Handles::Charamove_inRoom1B), Hide(&Handles::room01A, 2), Show(&Handles::room01A, 3), Backdrop(kRow126)}},
    {&Record::inRoom02A, nullptr, 2, {Backdrop(kRow126)}},
    {&Record::inRoom02B, nullptr, 12, {Tween(&Handles::move_inRoom1B_1), Backdrop(kRow126)}},
    {&Record::inRoom03A, &Record::inRoom03B, 3, {Backdrop(kRow345)}},
    {&Record::inRoom04A, &Record::inRoom04B, 4, {Backdrop(kRow345)}},
    {&Record::inRoom05A, &Record::inRoom05B, 5, {Backdrop(kRow345)}},
    {&Record::inRoom06A, nullptr, 6, {Backdrop(kRow126)}},
    {&Record::inRoom06B,
     nullptr,
     16,
     {Tween(&Handles::move_inRoom1B_1), Show(&Handles::room06B, 0), Backdrop(kRow126)}},
    {&Record::inRoom07A, nullptr, 7, {Backdrop(kRow789)}},
    {&Record::inRoom07B, nullptr, 17, {Tween(&Handles::move_inRoom1B_1)}},
    {&Record::inRoom08A, &Record::inRoom08B, 8, {Backdrop(kRow789)}},
    {&Record::inRoom09A, &Record::inRoom09B, 9, {Backdrop(kRow789)}},
};

}  // namespace

void GameManager::ResumeGame() {
  ShowPlayScreen();

  // A damaged save may hold several view flags; the last view shown wins, and
  // the move buttons of a view shown before it must not stay on screen over it
  // (they would walk from the wrong RoomNo into no view at all).
  int shownBefore = 0;
  auto showView = [&](int roomNo) {
    if (shownBefore) Hide(MoveButtons(*this, shownBefore));
    RoomNo = roomNo;
    DisplayRoom();
    shownBefore = roomNo;
  };

  for (const auto& row : kResume) {
    if (!(this->*(row.flag)) && !(row.orFlag && this->*(row.orFlag))) continue;
    showView(row.roomNo);
    Apply(*this, row.extra);
  }
  Schedule(Step::OpFadeOFF01, 2);

  if (inEndingExit) {
    showView(ROOM07B);
    Restart(move_inRoom1B_1);
    inEndingExit = false;
  }

  // A view shown above has set its row's flag (a B view of rooms 3, 4, 5, 8,
  // 9 resumes as its A view); with none set the game goes on in view 1A.
  bool placed = false;
  for (const auto& row : kResume) placed = placed || this->*(row.flag);
  if (!placed) {
    RoomNo = ROOM01A;
    DisplayRoom();
    ShowBackdropRow(*this, kRow126);
  }
}

}  // namespace nr
