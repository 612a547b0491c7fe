#pragma once
// Orvella, the character of room 7B: her drop into room 5B during the third
// job, her talk cut-in, whose phases drive the main line from the ticket hunt
// to the way out, and her pictures in room 7B. Every phase is a state of the
// record (the ticket, the gate, item 8), so she keeps none of her own.

namespace nr {

class GameContext;

class Orvella {
 public:
  explicit Orvella(GameContext& game) : game_(game) {}

  // Her drop through the ceiling of room 5B, in three steps.
  void Drop01();
  void Drop02();
  void Drop03();

  // A tap on her: the first phase that applies, one per tap.
  void Talk();
  // The ticket changes hands (1 s after the talk) and she takes her place
  // by the gate (2 s later).
  void TakeTicket();
  void StandByTheGate();
  // Item 8 changes hands (2 s after the talk); the scene closes 3 s later.
  void TakeItem8();
  void EndItem8Scene();
  void Close();
  // Back from the gate's close-up: she lands at her place again.
  void Land();

 private:
  void AskForTicket();
  void HandOverTicket();
  void RemindOfGate();
  void AskForItem8();
  void PlayItem8Scene();
  void OfferExit();

  GameContext& game_;
};

}  // namespace nr
