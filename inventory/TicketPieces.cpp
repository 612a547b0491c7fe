// The ticket pieces: the ticket panel behind the status bar's ticket icon,
// the pieces lying in rooms 5B, 6A, 6B and 8B and their pick-ups. Piece 5
// comes out of the item-2 use in room 9B, which opens the panel the same way.
#include "core/Effects.h"

namespace nr {
namespace {

// The pieces picked up straight from the floor: what leaves the room, the
// panel's animation for the piece, and whether a tap before the ticket hunt
// refuses out loud (piece 1) or is ignored (pieces 2 and 3).
struct FloorPiece {
  bool R::*held;
  Effect leavesRoom;
  AnimationRef H::*arrives;
  bool refusesAloud;
};

const FloorPiece kFloorPieces[] = {
    {&R::ticket01, Hide(&H::room06B, 18, 19), &H::tcketPiece01Get, true},
    {&R::ticket02, Hide(&H::room05B, 22), &H::tcketPiece02Get, false},
    {&R::ticket03, Hide(&H::room06A, 4), &H::tcketPiece03Get, false},
};

}  // namespace

bool GameManager::AllTicketPieces() const {
  for (auto piece : kTicketFlags)
    if (!(this->*piece)) return false;
  return true;
}

void GameManager::PushButton_UI_Ticket01() {
  Restart(ticketIcon_Tap01);
  // Before the first talk in room 7B there is no ticket to look at.
  if (!flag_Eve02) {
    Sound(SE_UI[5]);
  } else {
    Sound(SE_UI[2]);
    Show(ticket_CutIn[0]);
  }
  // The contents are brought up to date either way.
  if (!AllTicketPieces()) {
    for (int k = 1; k <= 5; ++k) {
      if (!(this->*kTicketFlags[k - 1])) continue;
      Hide(ticket_CutIn[10 + k]);
      Show(ticket_CutIn[4 + k]);
    }
    return;
  }
  Hide(ticket_CutIn[1]);
  Hide(ticket_CutIn[3]);
  Show(ticket_CutIn[2]);
  SetShown(ticket_CutIn[4], flag_Item8);
  SetShown(ticket_CutIn[10], !flag_Item8);
  Play(tcketCompleted);
  if (!ticketAllON) {  // the completion sound, once per game
    Sound(SE_UI[9]);
    ticketAllON = true;
  }
}

void GameManager::PushButton_Close_TicketCI() {
  Sound(SE_UI[3]);
  Hide(ticket_CutIn[0]);
}

void GameManager::PickUpFloorPiece(int piece) {
  const FloorPiece& p = kFloorPieces[piece - 1];
  if (!flag_Eve02) {
    if (p.refusesAloud) Sound(SE_UI[5]);
    return;
  }
  Sound(SE_UI[4]);
  this->*(p.held) = true;
  Apply(*this, {p.leavesRoom});
  Schedule(Step::PushButton_UI_Ticket01, 0.1);
  Play(this->*(p.arrives));
}

void GameManager::PushButton_R6B_Tichet01Get() { PickUpFloorPiece(1); }
void GameManager::PushButton_R5B_Tichet02Get() { PickUpFloorPiece(2); }
void GameManager::PushButton_R6A_Tichet03Get() { PickUpFloorPiece(3); }

// Piece 4 hangs in room 8B until item 7 shakes it down.
void GameManager::R8B_Ticket04ON_01() {
  if (ticket04) return;
  Play(R8A_Ticket04_Drop01);
  Sound(SE_BG[88]);
  Show(room08B[12]);
}

void GameManager::PushButton_Ticket04Get() {
  Sound(SE_UI[4]);  // also when the hunt has not begun: the piece stays
  if (!flag_Eve02) return;
  ticket04 = true;
  Hide(room08B[12]);
  Hide(room08B[11]);
  Schedule(Step::PushButton_UI_Ticket01, 0.1);
  Play(tcketPiece04Get);
}

}  // namespace nr
