// Moves between rooms and views. Every move is one row: the view it leaves,
// what its second step adds to RoomNo, the handler's own stage work and the
// second step's extra work. One piece of code plays every row.
#include <vector>

#include "core/Effects.h"
#include "rooms/Views.h"

namespace nr {
namespace {

struct MoveRow {
  Step handler;
  Step second;
  int from;    // RoomNo of the view the move leaves
  int amount;  // added to RoomNo by the second step
  // The handler's own work, after SE_UI[1] and hiding the view's move
  // buttons; the second step is scheduled where SecondStep() stands, or last.
  std::vector<Effect> work;
  // The second step's extra work, after the display and clearing the old flag.
  std::vector<Effect> afterwards = {};
  // Door entries: refused (SE_UI[5] and this tap tween) while `lock` is false.
  bool R::*lock = nullptr;
  TweenRef H::*refusalTween = nullptr;
};


constexpr const char* kWalkBack = "Cha_MoveBtoA01";
constexpr const char* kFadeIn = "Fadein_5f";

// Effects that several rows share.
const Effect kDarkRoom6A = After(Step::R6A_RoomDarkLevel, 0.1);
const Effect kUfoStep = After(Step::R9B_UFO4_ON01, 0.1);

const std::vector<MoveRow>& Moves() {
  static const std::vector<MoveRow> rows = {
      // --- room 1 ---
      {Step::PushButton_Room01A_Forward, Step::DelayRoom01A_F, 1, +10,
       {BGSound(10), Tween(&H::move_Room1AtoB_1), Tween(&H::move_Room1AtoB_2), Tween(&H::move_inRoom1B_1),
        Anim(&H::Charamove_inRoom1B), Anim(&H::Room1A_LockerOff), Anim(&H::Room1A_DoorCloseR01),
        Anim(&H::Room1A_DoorCloseL01), Hide(&H::room01A, 15), Hide(&H::room01A, 10), Hide(&H::room01A, 11),
        Hide(&H::room01A, 2), Show(&H::room01A, 3), Hide(&H::room01A, 6, 9)}},
      {Step::PushButton_Room01A_Right, Step::DelayRoom01A_R, 1, +1,
       {Hide(&H::RoomCover, 2), Hide(&H::room01C, 0), Hide(&H::room01A, 11), Tween(&H::move_Room1to2)}},
      {Step::PushButton_Room01A_Left, Step::DelayRoom01A_L, 1, +5,
       {Hide(&H::RoomCover, 6), Hide(&H::room01C, 0), Hide(&H::room01A, 11), Tween(&H::move_Room1to6),
        kDarkRoom6A}},
      {Step::PushButton_Room01B_Back, Step::DelayRoom01B_B, 11, -10,
       {Show(&H::room01A, 10), Show(&H::room01A, 11), SecondStep(), Show(&H::room01A, 0),
        Tween(&H::move_Room1BtoA_1), Tween(&H::move_Room1BtoA_2), Tween(&H::move_outRoom1B_1),
        Clip(&H::Charamove_inRoom1B, kWalkBack), Clip(&H::Room1A_LockerOff, kFadeIn),
        Clip(&H::Room1A_DoorCloseR01, kFadeIn), Clip(&H::Room1A_DoorCloseL01, kFadeIn)},
       {After(Step::LockerClose01, 0.3)}},
      {Step::PushButton_Room01B_Right, Step::DelayRoom01B_R, 11, +1,
       {Hide(&H::RoomCover, 2), SecondStep(), Hide(&H::room02A, 0), Tween(&H::move_Room1to2)}},
      {Step::PushButton_Room01B_Left, Step::DelayRoom01B_L, 11, +5,
       {Hide(&H::RoomCover, 6), SecondStep(), Hide(&H::room06A, 0), Hide(&H::room01C, 0), Show(&H::room06B, 0),
        Show(&H::room06B, 9).If(&R::flag_Eve01),
        // Each walk into view 6B advances the apparition by one phase.
        After(Step::OkikuCount_1ON, 0.2).If(&R::R6B_OkikuCount_0),
        After(Step::OkikuCount_2ON, 0.2).If(&R::R6B_OkikuCount_1),
        After(Step::OkikuCount_EndON, 0.2).If(&R::R6B_OkikuCount_2), Tween(&H::move_Room1to6)}},
      // --- room 2 ---
      {Step::PushButton_Room02A_Left, Step::DelayRoom02A_L, 2, -1,
       {Hide(&H::RoomCover, 1), Show(&H::room01A, 11), Hide(&H::room02C, 0), Tween(&H::move_Room2to1)}},
      {Step::PushButton_Room02A_Up, Step::DelayRoom02A_U, 2, +1,
       {Hide(&H::RoomCover, 3), Hide(&H::room02C, 0), Tween(&H::move_Room2to3), SecondStep(),
        Backdrop(kRow345)}},
      {Step::PushButton_Room02B_Left, Step::DelayRoom02B_L, 12, -1,
       {Hide(&H::RoomCover, 1), Tween(&H::move_Room2to1), Hide(&H::room01A, 0), Hide(&H::room02C, 1)},
       // Leaving view 2B sends every soul ghost back in.
       {Hide(&H::room02B, 6), Hide(&H::room02B, 10, 13), Clear(&R::SoulGhostL1_ON), Hide(&H::room02B, 15, 18),
        Clear(&R::SoulGhostL2_ON), Hide(&H::room02B, 20, 23), Clear(&R::SoulGhostR1_ON),
        Hide(&H::room02B, 25, 28), Clear(&R::SoulGhostR2_ON)}},
      // --- room 3 ---
      {Step::PushButton_Room03A_Forward, Step::DelayRoom03A_F, 3, +10,
       {BGSound(30), Hide(&H::room03A, 2), Hide(&H::room03A, 4), Tween(&H::move_Room3AtoB_1),
        Tween(&H::move_Room3AtoB_2), Tween(&H::move_inRoom3B_1), Anim(&H::Charamove_inRoom3B),
        Show(&H::room03B, 0), Hide(&H::room03A, 5), Hide(&H::backGround, 8),
        After(Step::R3B_jobStatusON, 0.1)}},
      {Step::PushButton_Room03A_Left, Step::DelayRoom03A_L, 3, +1,
       {Hide(&H::RoomCover, 4), Hide(&H::room03C, 0), Tween(&H::move_Room3to4)}},
      {Step::PushButton_Room03A_Down, Step::DelayRoom03A_D, 3, -1,
       {Hide(&H::RoomCover, 2), Hide(&H::room03C, 0), Tween(&H::move_Room3to2), SecondStep(),
        Backdrop(kRow126)}},
      {Step::PushButton_Room03B_Back, Step::DelayRoom03B_B, 13, -10,
       {BGSound(30), Show(&H::room03A, 4), Show(&H::room03A, 0), Tween(&H::move_Room3BtoA_1),
        Tween(&H::move_Room3BtoA_2), Tween(&H::move_outRoom3B_1), Hide(&H::room03B, 0), Hide(&H::room03C, 1),
        Clip(&H::Charamove_inRoom3B, kWalkBack)},
       {Show(&H::room03A, 2), BGSound(31)}},
      // --- room 4 ---
      {Step::PushButton_Room04A_Forward, Step::DelayRoom04A_F, 4, +10,
       {BGSound(30), Hide(&H::room04A, 2), Hide(&H::room04A, 4), Tween(&H::move_Room4AtoB_1),
        Tween(&H::move_Room4AtoB_2), Tween(&H::move_inRoom4B_1), Anim(&H::Charamove_inRoom4B),
        Show(&H::room04B, 0), Hide(&H::backGround, 8), After(Step::R4B_jobStatusON, 0.1)}},
      {Step::PushButton_Room04A_Left, Step::DelayRoom04A_L, 4, +1,
       {Hide(&H::RoomCover, 5), Tween(&H::move_Room4to5), Hide(&H::room04C, 0)}},
      {Step::PushButton_Room04A_Right, Step::DelayRoom04A_R, 4, -1,
       {Hide(&H::RoomCover, 3), Tween(&H::move_Room4to3), Hide(&H::room04C, 0)}},
      {Step::PushButton_Room04B_Back, Step::DelayRoom04B_B, 14, -10,
       {BGSound(30), Show(&H::room04A, 4), Show(&H::room04A, 0), Tween(&H::move_Room4BtoA_1),
        Tween(&H::move_Room4BtoA_2), Tween(&H::move_outRoom4B_1), Clip(&H::Charamove_inRoom4B, kWalkBack),
        Hide(&H::room04B, 0), Hide(&H::room04C, 1)},
       {Show(&H::room04A, 2), BGSound(31)}},
      // --- room 5 ---
      {Step::PushButton_Room05A_Forward, Step::DelayRoom05A_F, 5, +10,
       {BGSound(30), Hide(&H::room05A, 2), Hide(&H::room05A, 4), Tween(&H::move_Room5AtoB_1),
        Tween(&H::move_Room5AtoB_2), Tween(&H::move_inRoom5B_1), Anim(&H::Charamove_inRoom5B),
        Hide(&H::backGround, 8)}},
      {Step::PushButton_Room05A_Right, Step::DelayRoom05A_R, 5, -1,
       {Hide(&H::RoomCover, 4), Hide(&H::room05C, 0), Tween(&H::move_Room5to4)}},
      {Step::PushButton_Room05B_Back, Step::DelayRoom05B_B, 15, -10,
       {BGSound(30), Show(&H::room05A, 4), Show(&H::room05A, 0), Tween(&H::move_Room5BtoA_1),
        Tween(&H::move_Room5BtoA_2), Tween(&H::move_outRoom5B_1), Clip(&H::Charamove_inRoom5B, kWalkBack),
        Hide(&H::room05C, 1, 9)},
       {Show(&H::room05A, 2), BGSound(31)}},
      // --- room 6 ---
      {Step::PushButton_Room06A_Right, Step::DelayRoom06A_R, 6, -5,
       {Hide(&H::RoomCover, 1), Show(&H::room01A, 11), Hide(&H::room06C, 1), Tween(&H::move_Room6to1)},
       {Hide(&H::room06A, 5, 8)}},
      {Step::PushButton_Room06A_Down, Step::DelayRoom06A_D, 6, +1,
       {Hide(&H::RoomCover, 7), Hide(&H::room06C, 1), Tween(&H::move_Room6to7), SecondStep(),
        Backdrop(kRow789)},
       {Hide(&H::room06A, 5, 8)}},
      {Step::PushButton_Room06B_Right, Step::DelayRoom06B_R, 16, -5,
       {Hide(&H::RoomCover, 1), Hide(&H::room06C, 0), Tween(&H::move_Room6to1), SecondStep(),
        Hide(&H::room01A, 0)},
       {Hide(&H::room06B, 0), Hide(&H::room06B, 13).If(&R::R6B_OkikuCount_0),
        Hide(&H::room06B, 14).If(&R::R6B_OkikuCount_1), Hide(&H::room06B, 15).If(&R::R6B_OkikuCount_2)}},
      {Step::PushButton_Room06B_Down, Step::DelayRoom06B_D, 16, +1,
       {Hide(&H::RoomCover, 7), Hide(&H::room06C, 0),
        Show(&H::room07C, 5).If(&R::flag_Eve01).If(&R::flag_ticketComp, false),
        Show(&H::room07C, 9).If(&R::flag_Eve01).If(&R::flag_ticketComp), Tween(&H::move_Room6to7), SecondStep(),
        Hide(&H::room07A, 0), Backdrop(kRow789)},
       {Hide(&H::room06B, 0)}},
      // --- room 7 ---
      {Step::PushButton_Room07A_Right, Step::DelayRoom07A_R, 7, +1,
       {Hide(&H::RoomCover, 8), Hide(&H::room07C, 1), Tween(&H::move_Room7to8)}},
      {Step::PushButton_Room07A_Up, Step::DelayRoom07A_U, 7, -1,
       {Hide(&H::RoomCover, 6), Hide(&H::room07C, 1), Tween(&H::move_Room7to6), SecondStep(),
        Backdrop(kRow126), kDarkRoom6A}},
      {Step::PushButton_Room07B_Up, Step::DelayRoom07B_U, 17, -1,
       {Hide(&H::RoomCover, 6), Show(&H::room06B, 0), Hide(&H::room07C, 0), Tween(&H::move_Room7to6),
        SecondStep(), Hide(&H::room06A, 0), Backdrop(kRow126)},
       {Hide(&H::room07C, 5), Hide(&H::room07C, 9)}},
      // --- room 8 ---
      {Step::PushButton_Room08A_Right, Step::DelayRoom08A_R, 8, +1,
       {Hide(&H::RoomCover, 9), Hide(&H::room08C, 0), Tween(&H::move_Room8to9)}},
      {Step::PushButton_Room08A_Left, Step::DelayRoom08A_L, 8, -1,
       {Hide(&H::RoomCover, 7), Hide(&H::room08C, 0), Tween(&H::move_Room8to7)}},
      {Step::PushButton_Room08A_Forward, Step::DelayRoom08A_F, 8, +10,
       {Tween(&H::move_Room8AtoB_1), Tween(&H::move_Room8AtoB_2), Tween(&H::move_inRoom8B_1),
        Anim(&H::Charamove_inRoom8B), Anim(&H::Room8A_Door_R01), Anim(&H::Room8A_Door_L01),
        Hide(&H::room08A, 5), BGSound(80), Show(&H::room08B, 7).If(&R::flag_Eve02)},
       {Hide(&H::room08A, 0)}},
      {Step::PushButton_Room08B_Back, Step::DelayRoom08B_B, 18, -10,
       {Show(&H::room08A, 0), Tween(&H::move_Room8BtoA_1), Tween(&H::move_Room8BtoA_2),
        Tween(&H::move_outRoom8B_1), Clip(&H::Charamove_inRoom8B, kWalkBack),
        Clip(&H::Room8A_Door_R01, "R8A_RDoor_Close"), Clip(&H::Room8A_Door_L01, "R8A_LDoor_Close"),
        BGSound(80)}},
      // --- room 9 ---
      {Step::PushButton_Room09A_Left, Step::DelayRoom09A_L, 9, -1,
       {Hide(&H::RoomCover, 8), Tween(&H::move_Room9to8)},
       {kUfoStep}},
      {Step::PushButton_Room09A_Forward, Step::DelayRoom09A_F, 9, +10,
       {BGSound(90), Tween(&H::move_Room9AtoB_1), Tween(&H::move_Room9AtoB_2), Tween(&H::move_inRoom9B_1),
        Anim(&H::Charamove_inRoom9B), Hide(&H::room09A, 3)},
       {Hide(&H::room09A, 0), kUfoStep}},
      {Step::PushButton_Room09B_Back, Step::DelayRoom09B_B, 19, -10,
       {BGSound(90), Show(&H::room09A, 0), Tween(&H::move_Room9BtoA_1), Tween(&H::move_Room9BtoA_2),
        Tween(&H::move_outRoom9B_1), Clip(&H::Charamove_inRoom9B, kWalkBack), Hide(&H::room09B, 3),
        After(Step::R9B_Que10_OFF, 0.1)}},
      // --- door entries of rooms 3, 4, 5: the second way into their B views.
      // Unlike Forward they play no walk, show no B layer and leave
      // backGround[8] to the B view's display.
      {Step::PushButton_Room03A_Door01, Step::DelayRoom03A_F, 3, +10,
       {BGSound(30), Hide(&H::room03A, 2), Hide(&H::room03A, 4), Tween(&H::move_Room3AtoB_1),
        Tween(&H::move_Room3AtoB_2), Tween(&H::move_inRoom3B_1), Hide(&H::room03A, 5), SecondStep(),
        After(Step::R3B_jobStatusON, 0.1)},
       {}, &R::flag_Ans04, &H::Room3A_CR_Tap},
      {Step::PushButton_Room04A_Door01, Step::DelayRoom04A_F, 4, +10,
       {BGSound(30), Hide(&H::room04A, 2), Hide(&H::room04A, 4), Tween(&H::move_Room4AtoB_1),
        Tween(&H::move_Room4AtoB_2), Tween(&H::move_inRoom4B_1), SecondStep(),
        After(Step::R4B_jobStatusON, 0.1)},
       {}, &R::flag_Ans05, &H::Room4A_CR_Tap},
      {Step::PushButton_Room05A_Door01, Step::DelayRoom05A_F, 5, +10,
       {BGSound(30), Hide(&H::room05A, 2), Hide(&H::room05A, 4), Tween(&H::move_Room5AtoB_1),
        Tween(&H::move_Room5AtoB_2), Tween(&H::move_inRoom5B_1), SecondStep()},
       {}, &R::flag_Ans06, &H::Room5A_CR_Tap},
  };
  return rows;
}

const MoveRow* RowByHandler(Step handler) {
  for (const auto& row : Moves())
    if (row.handler == handler) return &row;
  return nullptr;
}

// The second step of a door entry is its room's Forward step; the first row
// naming the step carries the same amount and extra work for both.
const MoveRow* RowBySecondStep(Step second) {
  for (const auto& row : Moves())
    if (row.second == second) return &row;
  return nullptr;
}

bool HasSecondStep(const std::vector<Effect>& work) {
  for (const auto& e : work)
    if (e.kind == Effect::Kind::SecondStep) return true;
  return false;
}

}  // namespace

void GameManager::StartMove(Step handler) {
  const MoveRow* row = RowByHandler(handler);
  if (!row) return;
  if (row->lock && !(this->*(row->lock))) {
    Sound(SE_UI[5]);
    Restart(this->*(row->refusalTween));
    return;
  }
  if (moveInFlight_) return;
  moveInFlight_ = true;
  Sound(SE_UI[1]);
  Hide(MoveButtons(*this, row->from));
  Apply(*this, row->work, row->second);
  if (!HasSecondStep(row->work)) Schedule(row->second, 0.5);
}

void GameManager::FinishMove(Step second) {
  const MoveRow* row = RowBySecondStep(second);
  if (!row) return;
  moveInFlight_ = false;
  RoomNo += row->amount;
  DisplayRoom();
  if (auto left = ViewFlag(row->from)) this->*left = false;
  Apply(*this, row->afterwards);
}

#define NR_MOVE(handler, second)                                   \
  void GameManager::handler() { StartMove(Step::handler); }        \
  void GameManager::second() { FinishMove(Step::second); }
#define NR_DOOR(handler) \
  void GameManager::handler() { StartMove(Step::handler); }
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
