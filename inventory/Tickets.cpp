// The ticket pieces: the ticket panel and the pick-ups of the pieces lying in
// the rooms. Piece 5 comes out of the item-2 use in room 9B, which opens the
// panel the same way.
#include "inventory/Tickets.h"

#include "core/GameManager.h"

namespace nr {
namespace {

struct TicketPiece {
  int piece;
  bool GameRecord::*held;
  ElementGroup GameHandles::*group;
  int first, last;
  AnimationRef GameHandles::*arrives;
  int refusal;
};

constexpr TicketPiece kPieces[] = {
#define NR_TICKET_PIECE(piece, handler, held, group, first, last, arrives, refusal) \
  {piece, &GameRecord::held, &GameHandles::group, first, last, &GameHandles::arrives, refusal},
#include "inventory/TicketPieces.def"
#undef NR_TICKET_PIECE
};

}  // namespace

bool Tickets::AllHeld(const GameRecord& record) {
  for (auto piece : kTicketFlags)
    if (!(record.*piece)) return false;
  return true;
}

void Tickets::OpenPanel() {
  GameContext& g = game_;
  g.Restart(g.ticketIcon_Tap01);
  // Before the first talk in room 7B there is no ticket to look at.
  if (!g.flag_Eve02) {
    g.Sound(g.SE_UI[5]);
    g.Say("msg_ticket_none_yet");
  } else {
    g.Sound(g.SE_UI[2]);
    g.Show(g.ticket_CutIn[0]);
  }
  // The contents are brought up to date either way, every piece held
  // included: the piece that completes the ticket shows in its place too.
  for (int k = 1; k <= 5; ++k) {
    if (!(g.*kTicketFlags[k - 1])) continue;
    g.Hide(g.ticket_CutIn[10 + k]);
    g.Show(g.ticket_CutIn[4 + k]);
  }
  if (!AllHeld(g)) return;
  g.Hide(g.ticket_CutIn[1]);
  g.Hide(g.ticket_CutIn[3]);
  g.Show(g.ticket_CutIn[2]);
  // the complete ticket's page: with item 8 held, or without
  g.SetShown(g.ticket_CutIn[10], !g.flag_Item8);
  g.SetShown(g.ticket_CutIn[4], g.flag_Item8);
  g.Play(g.tcketCompleted);
  if (!g.ticketAllON) {  // the completion sound, once per game
    g.Sound(g.SE_UI[9]);
    g.ticketAllON = true;
  }
}

void Tickets::ClosePanel() {
  GameContext& g = game_;
  g.Sound(g.SE_UI[3]);
  g.Hide(g.ticket_CutIn[0]);
}

void Tickets::PickUp(int piece) {
  GameContext& g = game_;
  const TicketPiece& p = kPieces[piece - 1];
  if (!g.flag_Eve02) {
    if (p.refusal >= 0) {
      g.Sound(g.SE_UI[p.refusal]);
      g.Say("msg_ticket_piece_not_yet");
    }
    return;
  }
  g.Sound(g.SE_UI[4]);
  g.*(p.held) = true;
  for (int i = p.first; i <= p.last; ++i) g.Hide((g.*(p.group))[i]);
  g.Schedule(Step::PushButton_UI_Ticket01, 0.1);
  g.Play(g.*(p.arrives));
  g.Schedule(Step::ExitSave01, 0.1);
}

void Tickets::DropPiece4() {
  GameContext& g = game_;
  if (g.ticket04) return;
  g.Play(g.R8A_Ticket04_Drop01);
  g.Sound(g.SE_BG[88]);
  g.Show(g.room08B[12]);
}

// --- GameManager's steps ---

void GameManager::PushButton_UI_Ticket01() { tickets_->OpenPanel(); }
void GameManager::PushButton_Close_TicketCI() { tickets_->ClosePanel(); }
void GameManager::R8B_Ticket04ON_01() { tickets_->DropPiece4(); }

#define NR_TICKET_PIECE(piece, handler, ...) \
  void GameManager::handler() { tickets_->PickUp(piece); }
#include "inventory/TicketPieces.def"
#undef NR_TICKET_PIECE

}  // namespace nr
