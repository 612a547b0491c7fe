// The room display: puts on the stage the view that RoomNo names. One table
// row per view gives the panel position, the view flags, the move buttons and
// the covers; each view then applies its own rules (rooms/ViewRules.cpp).
#include <array>

#include "core/Effects.h"
#include "core/GameManager.h"
#include "rooms/ViewRules.h"
#include "rooms/Views.h"

namespace nr {
namespace {

struct ViewRow {
  int roomNo;
  float x, y;                      // room panel position
  bool Record::*set;               // view flag set true
  bool Record::*clear;             // view flag cleared (B flag of rooms 3, 4, 5, 8, 9)
  bool buttons;                    // shows the view's move buttons (view 1B decides in its rules)
  int coverHidden;                 // 0: none
  std::array<int, 2> coversShown;  // 0: none
  void (*rules)(GameContext&);
};

// Rooms lie along the walk 5 - 4 - 3 - 2 - 1 - 6 - 7 - 8 - 9: the current
// room's cover goes, its neighbours' covers come.
constexpr ViewRow kViews[] = {
    {1, 0, 0, &Record::inRoom01A, nullptr, true, 1, {2, 6}, View1A},
    {2, -1000, 0, &Record::inRoom02A, nullptr, true, 2, {3, 1}, View2A},
    {3, -1000, -1000, &Record::inRoom03A, &Record::inRoom03B, true, 3, {4, 2}, View3A},
    {4, 0, -1000, &Record::inRoom04A, &Record::inRoom04B, true, 4, {5, 3}, View4A},
    {5, 1000, -1000, &Record::inRoom05A, &Record::inRoom05B, true, 5, {4, 0}, View5A},
    {6, 1000, 0, &Record::inRoom06A, nullptr, true, 6, {7, 1}, View6A},
    {7, 1000, 1000, &Record::inRoom07A, nullptr, true, 7, {8, 6}, View7A},
    {8, 0, 1000, &Record::inRoom08A, &Record::inRoom08B, true, 8, {9, 7}, View8A},
    {9, -1000, 1000, &Record::inRoom09A, &Record::inRoom09B, true, 9, {8, 0}, View9A},
    {11, 0, 0, &Record::inRoom01B, nullptr, false, 1, {2, 6}, View1B},
    {12, -1000, 0, &Record::inRoom02B, nullptr, true, 2, {1, 0}, View2B},
    {13, -1000, -1000, &Record::inRoom03B, nullptr, true, 3, {4, 2}, View3B},
    {14, 0, -1000, &Record::inRoom04B, nullptr, true, 4, {5, 3}, View4B},
    {15, 1000, -1000, &Record::inRoom05B, nullptr, true, 5, {4, 0}, View5B},
    {16, 1000, 0, &Record::inRoom06B, nullptr, true, 6, {7, 1}, View6B},
    {17, 1000, 1000, &Record::inRoom07B, nullptr, true, 7, {8, 6}, View7B},
    {18, 0, 1000, &Record::inRoom08B, nullptr, true, 8, {9, 7}, View8B},
    {19, -1000, 1000, &Record::inRoom09B, nullptr, true, 9, {8, 0}, View9B},
    {20, 2000, 1000, &Record::inEndingExit, nullptr, false, 0, {0, 0}, ViewExit},
};

constexpr ElementGroup Handles::*kMoveButtonGroups[] = {
    nullptr,
    &Handles::moveButtonRoom01,
    &Handles::moveButtonRoom02,
    &Handles::moveButtonRoom03,
    &Handles::moveButtonRoom04,
    &Handles::moveButtonRoom05,
    &Handles::moveButtonRoom06,
    &Handles::moveButtonRoom07,
    &Handles::moveButtonRoom08,
    &Handles::moveButtonRoom09,
};

const ViewRow* FindView(int roomNo) {
  for (const auto& v : kViews)
    if (v.roomNo == roomNo) return &v;
  return nullptr;
}

}  // namespace

bool GameRecord::*ViewFlag(int roomNo) {
  if (roomNo == EscapeExit) return nullptr;
  const ViewRow* v = FindView(roomNo);
  return v ? v->set : nullptr;
}

ElementRef MoveButtons(const GameContext& gm, int roomNo) {
  const bool viewB = roomNo >= 11 && roomNo <= 19;
  const int room = viewB ? roomNo - 10 : roomNo;
  if (room < 1 || room > 9) return {};
  return (gm.*(kMoveButtonGroups[room]))[viewB ? 10 : 0];
}

void GameManager::DisplayRoom() {
  const ViewRow* v = FindView(RoomNo);
  if (!v) return;  // RoomNo 10 and anything outside 1..20 name no view
  stage().SetRoomPanelPosition(v->x, v->y);
  this->*(v->set) = true;
  if (v->clear) this->*(v->clear) = false;
  if (v->buttons) Show(MoveButtons(*this, RoomNo));
  if (v->coverHidden) Hide(RoomCover[v->coverHidden]);
  for (int cover : v->coversShown)
    if (cover) Show(RoomCover[cover]);
  v->rules(*this);
  ShowDecorationPickups();  // the antiques lying in this view, by their chain
}

}  // namespace nr
