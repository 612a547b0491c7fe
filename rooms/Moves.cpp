// Moves between rooms and views. Every move is one row of rooms/Moves.def;
// one piece of code plays every row (class Navigation, rooms/Navigation.h).
#include "core/GameManager.h"
#include "rooms/Navigation.h"

#include "core/Effects.h"
#include "rooms/Views.h"

namespace nr {
namespace {

struct MoveRow {
  Step handler;
  Step second;
  int from;    // RoomNo of the view the move leaves
  int amount;  // added to RoomNo by the second step
  Effects work;
  Effects afterwards;
  // Door entries: refused (SE_UI[5] and this tap tween) while `lock` is false.
  bool Record::*lock;
  TweenRef Handles::*refusalTween;
};

// Names the effect columns of rooms/Moves.def use. SecondStep() stands where
// the move's second step is scheduled.
constexpr Effect SecondStep() { return FollowUp(); }
constexpr const char* kWalkBack = "Cha_MoveBtoA01";
constexpr const char* kFadeIn = "Fadein_5f";
constexpr Effect kDarkRoom6A = After(Step::R6A_RoomDarkLevel, 0.1);
constexpr Effect kUfoStep = After(Step::R9B_UFO4_ON01, 0.1);

#define NR_MOVE(handler, second, from, amount, work, afterwards) \
  NR_EFFECTS(kWork_##handler, work) NR_EFFECTS(kAfter_##handler, afterwards)
#define NR_DOOR(handler, second, from, amount, lock, refusalTween, work) NR_EFFECTS(kWork_##handler, work)
#include "rooms/Moves.def"
#undef NR_MOVE
#undef NR_DOOR

constexpr MoveRow kMoves[] = {
#define NR_MOVE(handler, second, from, amount, work, afterwards)                                                 \
  {Step::handler, Step::second, from, amount, NR_EFFECT_LIST(kWork_##handler), NR_EFFECT_LIST(kAfter_##handler), \
   nullptr,       nullptr},
#define NR_DOOR(handler, second, from, amount, lock, refusalTween, work)                           \
  {Step::handler, Step::second,          from, amount, NR_EFFECT_LIST(kWork_##handler), Effects{}, \
   &Record::lock, &Handles::refusalTween},
#include "rooms/Moves.def"
#undef NR_MOVE
#undef NR_DOOR
};

const MoveRow* RowByHandler(Step handler) {
  for (const auto& row : kMoves)
    if (row.handler == handler) return &row;
  return nullptr;
}

// The second step of a door entry is its room's Forward step; the first row
// naming the step carries the same amount and extra work for both.
const MoveRow* RowBySecondStep(Step second) {
  for (const auto& row : kMoves)
    if (row.second == second) return &row;
  return nullptr;
}

bool HasSecondStep(Effects work) {
  for (const auto& e : work)
    if (std::holds_alternative<effect::FollowUp>(e.what)) return true;
  return false;
}

}  // namespace

void Navigation::StartMove(Step handler) {
  const MoveRow* row = RowByHandler(handler);
  if (!row) return;
  if (row->lock && !(game_.*(row->lock))) {
    game_.Sound(game_.SE_UI[5]);
    game_.Say("msg_door_locked");
    game_.Restart(game_.*(row->refusalTween));
    return;
  }
  if (moveInFlight_) return;
  // A move leaves the view it belongs to. Handlers and steps that schedule a
  // move (a way through a cut-in, the vent, the cover) may fire after the
  // player has already walked on; from any other view the move would carry
  // RoomNo past closed ways into numbers that are no view.
  if (game_.RoomNo != row->from) return;
  moveInFlight_ = true;
  game_.Sound(game_.SE_UI[1]);
  game_.Hide(MoveButtons(game_, row->from));
  Apply(game_, row->work, row->second);
  if (!HasSecondStep(row->work)) game_.Schedule(row->second, 0.5);
}

void Navigation::FinishMove(Step second) {
  const MoveRow* row = RowBySecondStep(second);
  if (!row) return;
  moveInFlight_ = false;
  game_.RoomNo += row->amount;
  game_.DisplayRoom();
  if (auto left = ViewFlag(row->from)) game_.*left = false;
  Apply(game_, row->afterwards);
}

#define NR_MOVE(handler, second, ...)                                    \
  void GameManager::handler() { navigation_->StartMove(Step::handler); } \
  void GameManager::second() { navigation_->FinishMove(Step::second); }
#define NR_DOOR(handler, ...) \
  void GameManager::handler() { navigation_->StartMove(Step::handler); }
#include "rooms/Moves.def"
#undef NR_MOVE
#undef NR_DOOR

// The way out of view 7B only asks the exit sequence to begin; it plays no
// sound and leaves the buttons to the exit sequence.
void GameManager::PushButton_Room07B_EXIT() { Schedule(Step::PushButton_ExitCheck_YES, 0.1); }

// Back in view 1A, the locker closes again.
void GameManager::LockerClose01() {
  Show(room01A[2]);
  Hide(room01A[3]);
  Sound(SE_BG[11]);
}

// The room 6B apparition's phases, one per walk from view 1B into view 6B.
void GameManager::OkikuCount_1ON() {
  R6B_OkikuCount_0 = false;
  R6B_OkikuCount_1 = true;
}
void GameManager::OkikuCount_2ON() {
  R6B_OkikuCount_1 = false;
  R6B_OkikuCount_2 = true;
}
void GameManager::OkikuCount_EndON() {
  R6B_OkikuCount_2 = false;
  R6B_OkikuCount_End = true;
}

}  // namespace nr
