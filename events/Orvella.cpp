// Orvella of room 7B: her drop into room 5B, her talk phases in order, and the
// scheduled steps of the ticket hand-over and the item-8 scene.
#include "events/Orvella.h"

#include "core/GameManager.h"
#include "inventory/Tickets.h"
#include "rooms/Navigation.h"

namespace nr {

void Orvella::Drop01() {
  GameContext& g = game_;
  for (int i = 15; i <= 18; ++i) g.Show(g.room05B[i]);
  g.Sound(g.SE_BG[56]);
  g.Hide(g.room05B[0]);
  g.Hide(g.room05B[9]);
  g.Show(g.room05B[10]);
  g.Show(g.room05B[19]);
  g.Schedule(Step::Event01_OrvellaDrop02, 0.15);
  g.Schedule(Step::ExitSave01, 0.1);
}

void Orvella::Drop02() {
  GameContext& g = game_;
  g.Show(g.room05B[20]);
  g.Show(g.room05B[21]);
  g.Sound(g.SE_BG[56]);
  g.Schedule(Step::Event01_OrvellaDrop03, 2);
}

void Orvella::Drop03() {
  GameContext& g = game_;
  for (int i : {16, 18, 21, 10}) g.Hide(g.room05B[i]);
  g.Show(g.room05C[0]);
  g.Show(g.moveButtonRoom05[10]);
  g.Show(g.room05B[11]);
}

// Each later phase presupposes the ones before it, so none can be skipped.
void Orvella::Talk() {
  GameContext& g = game_;
  // The talk leads to the exit, which counts on the player standing in 7B: a
  // tap on her while the player is already walking out of the view would
  // send the exit view's move off from the next room.
  if (g.navigation().MoveInFlight()) return;
  g.Sound(g.SE_UI[0]);
  if (!Tickets::AllHeld(g))
    AskForTicket();
  else if (!g.flag_ticketComp)
    HandOverTicket();
  else if (!g.flag_Ans13)
    RemindOfGate();
  else if (!g.flag_Item8)
    AskForItem8();
  else if (!g.flag_Use8_1)
    PlayItem8Scene();
  else
    OfferExit();
}

// 1. The ticket request, with the pieces found so far; the hunt begins.
void Orvella::AskForTicket() {
  GameContext& g = game_;
  g.Sound(g.SE_UI[2]);
  g.Show(g.CI_Talk_Orvella[0]);
  g.Show(g.CI_Talk_Orvella[1]);
  g.flag_Eve02 = true;
  g.Hide(g.upperUI[8]);
  g.Show(g.upperUI[9]);
  for (int n = 1; n <= 5; ++n)
    if (g.*kTicketFlags[n - 1]) g.Show(g.CI_Talk_Orvella[1 + n]);
}

// 2. The hand-over of the complete ticket.
void Orvella::HandOverTicket() {
  GameContext& g = game_;
  g.Sound(g.SE_BG[8]);
  g.Show(g.CI_Talk_Orvella[0]);
  g.Show(g.CI_Talk_Orvella[10]);
  g.Schedule(Step::CI_TalkOrvella_Comp01, 1);
}

// 3. The reminder: the gate of room 7B is still shut.
void Orvella::RemindOfGate() {
  GameContext& g = game_;
  g.Sound(g.SE_UI[9]);
  g.Show(g.CI_Talk_Orvella[0]);
  g.Show(g.CI_Talk_Orvella[10]);
  g.Hide(g.CI_Talk_Orvella[11]);
  g.Show(g.CI_Talk_Orvella[13]);
}

// 4. The request for item 8.
void Orvella::AskForItem8() {
  GameContext& g = game_;
  g.Show(g.CI_Talk_Orvella[0]);
  g.Show(g.CI_Talk_Orvella[15]);
  g.Hint_Item08 = true;
}

// 5. The item-8 scene; its close button is away until the scene is over.
void Orvella::PlayItem8Scene() {
  GameContext& g = game_;
  g.Show(g.CI_Talk_Orvella[0]);
  g.Sound(g.SE_BG[0]);
  g.Show(g.CI_Talk_Orvella[16]);
  g.Hide(g.CI_Talk_Orvella[7]);
  g.Schedule(Step::CI_TalkOrvella_Use8_01, 2);
}

// 6. The way out: the exit question, and a save.
void Orvella::OfferExit() {
  GameContext& g = game_;
  g.Show(g.CI_Talk_Orvella[0]);
  g.Show(g.CI_Talk_Orvella[18]);
  g.Schedule(Step::ExitSave01, 0.1);
}

void Orvella::TakeTicket() {
  GameContext& g = game_;
  g.Sound(g.SE_UI[9]);
  g.flag_ticketComp = true;
  g.Show(g.CI_Talk_Orvella[12]);
  g.Schedule(Step::CI_TalkOrvella_Comp02, 2);
  g.Schedule(Step::ExitSave01, 0.1);  // the ticket is hers for good
}

void Orvella::StandByTheGate() {
  GameContext& g = game_;
  g.Hide(g.CI_Talk_Orvella[11]);
  g.Show(g.CI_Talk_Orvella[13]);
  g.Hide(g.room07C[5]);
  g.Show(g.room07C[9]);
}

void Orvella::TakeItem8() {
  GameContext& g = game_;
  g.Show(g.CI_Talk_Orvella[22]);
  g.Sound(g.SE_BG[8]);
  g.Show(g.CI_Talk_Orvella[19]);
  g.flag_Use8_1 = true;
  g.Schedule(Step::CI_TalkOrvella_Use8_02, 3);
}

void Orvella::EndItem8Scene() {
  GameContext& g = game_;
  g.Hide(g.CI_Talk_Orvella[16]);
  g.Show(g.CI_Talk_Orvella[17]);
  g.Show(g.moveButtonRoom07[15]);
  g.Sound(g.SE_BG[78]);
}

// Pages not hidden here stay as they are and show again with the panel.
void Orvella::Close() {
  GameContext& g = game_;
  g.Sound(g.SE_UI[3]);
  for (int i : {0, 1, 10, 15, 16, 17}) g.Hide(g.CI_Talk_Orvella[i]);
  g.Show(g.CI_Talk_Orvella[7]);
  g.Hint_Item08 = false;
}

void Orvella::Land() {
  GameContext& g = game_;
  g.Hide(g.room07C[7]);
  g.Show(g.room07C[9]);
}

// --- GameManager's steps ---

void GameManager::Event01_OrvellaDrop01() { orvella_->Drop01(); }
void GameManager::Event01_OrvellaDrop02() { orvella_->Drop02(); }
void GameManager::Event01_OrvellaDrop03() { orvella_->Drop03(); }
void GameManager::PushButton_Room07B_OrvellaTalk01() { orvella_->Talk(); }
void GameManager::CI_TalkOrvella_Comp01() { orvella_->TakeTicket(); }
void GameManager::CI_TalkOrvella_Comp02() { orvella_->StandByTheGate(); }
void GameManager::CI_TalkOrvella_Use8_01() { orvella_->TakeItem8(); }
void GameManager::CI_TalkOrvella_Use8_02() { orvella_->EndItem8Scene(); }
void GameManager::PushButton_Close_Tal_Orvella() { orvella_->Close(); }
void GameManager::R7B_OrvellaLanding01() { orvella_->Land(); }

}  // namespace nr
