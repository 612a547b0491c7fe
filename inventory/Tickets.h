#pragma once
// The ticket pieces: the ticket panel behind the status bar's ticket icon and
// the pieces lying in rooms 5B, 6A, 6B and 8B (inventory/TicketPieces.def).
// Which pieces are held is in the record; the panel shows it.

namespace nr {

class GameContext;
struct GameRecord;

class Tickets {
 public:
  explicit Tickets(GameContext& game) : game_(game) {}

  // All five pieces held.
  static bool AllHeld(const GameRecord& record);

  // The ticket icon: opens the panel once the hunt has begun (refuses
  // before), and brings its contents up to date either way.
  void OpenPanel();
  void ClosePanel();
  // A tap on piece 1 ... 4 lying in its room.
  void PickUp(int piece);
  // Piece 4 drops from its hook in room 8B, unless it is held already.
  void DropPiece4();

 private:
  GameContext& game_;
};

}  // namespace nr
