// Orvella, the character of room 7B: her drop into room 5B during the third
// job, and her talk cut-in, whose phases drive the main line from the ticket
// hunt to the way out. Each tap on her acts on the first phase that applies,
// so no phase can be skipped.
#include "core/Effects.h"

namespace nr {
namespace {

struct TalkPhase {
  bool (*applies)(const GameManager&);
  void (*act)(GameManager&);
};

const TalkPhase kTalkPhases[] = {
    // 1. The ticket request, with the pieces found so far; the hunt begins.
    {[](const GameManager& g) { return !g.AllTicketPieces(); },
     [](GameManager& g) {
       Apply(g, {UISound(2), Show(&H::CI_Talk_Orvella, 0, 1), Set(&R::flag_Eve02), Hide(&H::upperUI, 8),
                 Show(&H::upperUI, 9)});
       for (int n = 1; n <= 5; ++n)
         if (g.*kTicketFlags[n - 1]) g.Show(g.CI_Talk_Orvella[1 + n]);
     }},
    // 2. The hand-over of the complete ticket.
    {[](const GameManager& g) { return !g.flag_ticketComp; },
     [](GameManager& g) {
       Apply(g, {BGSound(8), Show(&H::CI_Talk_Orvella, 0), Show(&H::CI_Talk_Orvella, 10),
                 After(Step::CI_TalkOrvella_Comp01, 1)});
     }},
    // 3. The reminder: the room 7B lock is still shut.
    {[](const GameManager& g) { return !g.flag_Ans13; },
     [](GameManager& g) {
       Apply(g, {UISound(9), Show(&H::CI_Talk_Orvella, 0), Show(&H::CI_Talk_Orvella, 10),
                 Hide(&H::CI_Talk_Orvella, 11), Show(&H::CI_Talk_Orvella, 13)});
     }},
    // 4. The request for item 8.
    {[](const GameManager& g) { return !g.flag_Item8; },
     [](GameManager& g) {
       Apply(g, {Show(&H::CI_Talk_Orvella, 0), Show(&H::CI_Talk_Orvella, 15)});
       g.Hint_Item08 = true;
     }},
    // 5. The item-8 scene.
    {[](const GameManager& g) { return !g.flag_Use8_1; },
     [](GameManager& g) {
       Apply(g, {Show(&H::CI_Talk_Orvella, 0), BGSound(0), Show(&H::CI_Talk_Orvella, 16),
                 Hide(&H::CI_Talk_Orvella, 7), After(Step::CI_TalkOrvella_Use8_01, 2)});
     }},
    // 6. The way out: the exit question.
    {[](const GameManager&) { return true; },
     [](GameManager& g) {
       Apply(g, {Show(&H::CI_Talk_Orvella, 0), Show(&H::CI_Talk_Orvella, 18), After(Step::ExitSave01, 0.1)});
     }},
};

}  // namespace

// Her drop through the ceiling of room 5B.
void GameManager::Event01_OrvellaDrop01() {
  for (int i = 15; i <= 18; ++i) Show(room05B[i]);
  Sound(SE_BG[56]);
  Hide(room05B[0]);
  Hide(room05B[9]);
  Show(room05B[10]);
  Show(room05B[19]);
  Schedule(Step::Event01_OrvellaDrop02, 0.15);
  Schedule(Step::ExitSave01, 0.1);
}

void GameManager::Event01_OrvellaDrop02() {
  Show(room05B[20]);
  Show(room05B[21]);
  Sound(SE_BG[56]);
  Schedule(Step::Event01_OrvellaDrop03, 2);
}

void GameManager::Event01_OrvellaDrop03() {
  for (int i : {16, 18, 21, 10}) Hide(room05B[i]);
  Show(room05C[0]);
  Show(moveButtonRoom05[10]);
  Show(room05B[11]);
}

void GameManager::PushButton_Room07B_OrvellaTalk01() {
  Sound(SE_UI[0]);
  for (const auto& phase : kTalkPhases) {
    if (!phase.applies(*this)) continue;
    phase.act(*this);
    return;
  }
}

// The ticket changes hands, and she takes her place by the lock.
void GameManager::CI_TalkOrvella_Comp01() {
  Sound(SE_UI[9]);
  flag_ticketComp = true;
  Show(CI_Talk_Orvella[12]);
  Schedule(Step::CI_TalkOrvella_Comp02, 2);
}

void GameManager::CI_TalkOrvella_Comp02() {
  Hide(CI_Talk_Orvella[11]);
  Show(CI_Talk_Orvella[13]);
  Hide(room07C[5]);
  Show(room07C[9]);
}

// Item 8 changes hands; the way to the exit opens.
void GameManager::CI_TalkOrvella_Use8_01() {
  Show(CI_Talk_Orvella[22]);
  Sound(SE_BG[8]);
  Show(CI_Talk_Orvella[19]);
  flag_Use8_1 = true;
  Schedule(Step::CI_TalkOrvella_Use8_02, 3);
}

void GameManager::CI_TalkOrvella_Use8_02() {
  Hide(CI_Talk_Orvella[16]);
  Show(CI_Talk_Orvella[17]);
  Show(moveButtonRoom07[15]);
  Sound(SE_BG[78]);
}

// Pages not hidden here stay as they are and show again with the panel.
void GameManager::PushButton_Close_Tal_Orvella() {
  Sound(SE_UI[3]);
  for (int i : {0, 1, 10, 15, 16, 17}) Hide(CI_Talk_Orvella[i]);
  Show(CI_Talk_Orvella[7]);
  Hint_Item08 = false;
}

// Back from the room 7B lock's close-up: she lands at her place again.
void GameManager::R7B_OrvellaLanding01() {
  Hide(room07C[7]);
  Show(room07C[9]);
}

}  // namespace nr
