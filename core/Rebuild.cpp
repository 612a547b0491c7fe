// The start-up's rebuild: the stage made to agree with the saved flags that
// the room display does not cover. The tables are applied in this order.
#include "core/Effects.h"
#include "core/GameManager.h"

namespace nr {
namespace {

// Ticket piece nn (1 ... 5) held: its cut-in picture and its status-bar icon.
constexpr Rule TicketHeld(int nn) {
  return {
      {Is(kTicketFlags[nn - 1])},
      {Show(&Handles::ticket_CutIn, 4 + nn), Hide(&Handles::ticket_CutIn, 10 + nn), Show(&Handles::upperUI, 10 + nn)}};
}

// Status bar and ticket panel.
constexpr Rule kStatusBar[] = {
    {{Is(&Record::flag_Eve02)}, {Hide(&Handles::upperUI, 8), Show(&Handles::upperUI, 9)}},
    TicketHeld(1),
    TicketHeld(2),
    TicketHeld(3),
    TicketHeld(4),
    TicketHeld(5),
    {{Is(&Record::ticket01), Is(&Record::ticket02), Is(&Record::ticket03), Is(&Record::ticket04),
      Is(&Record::ticket05)},
     {Hide(&Handles::ticket_CutIn, 1), Show(&Handles::ticket_CutIn, 2), Hide(&Handles::ticket_CutIn, 3),
      Show(&Handles::ticket_CutIn, 4)}},
};
// Counts the flags, not the rows, so it stops the build when a piece is added. A sixth piece needs
// its own TicketHeld row, a place in the all-pieces rule, whose five conditions already fill
// Rule::when, and a longer ticket loop in Update.
static_assert(std::size(kTicketFlags) == 5, "kStatusBar has one TicketHeld row per ticket piece");

// Doors, drawers and vents already opened.
constexpr Rule kPuzzlesSolved[] = {
    {{Is(&Record::flag_Ans01)}, {Hide(&Handles::room01A, 4), Show(&Handles::moveButtonRoom01, 1)}},
    {{Is(&Record::flag_Ans02)}, {Hide(&Handles::room01A, 5), Show(&Handles::moveButtonRoom01, 2)}},
    {{Is(&Record::flag_Ans03)}, {Hide(&Handles::CI_Ans03, 1), Show(&Handles::CI_Ans03, 2)}},
    {{Is(&Record::flag_Ans04)},
     {Hide(&Handles::room03A, 3), Hide(&Handles::room08A, 2), Hide(&Handles::room09A, 2), Show(&Handles::room03A, 4),
      Show(&Handles::moveButtonRoom03, 5), Show(&Handles::moveButtonRoom08, 5), Show(&Handles::moveButtonRoom09, 5)}},
    {{Is(&Record::flag_Ans05)},
     {Hide(&Handles::room04A, 3), Show(&Handles::room04A, 4), Show(&Handles::moveButtonRoom04, 5)}},
    {{Is(&Record::flag_Ans06)},
     {Hide(&Handles::room05A, 3), Show(&Handles::room05A, 4), Show(&Handles::moveButtonRoom05, 5)}},
    {{Is(&Record::flag_Ans10)},
     {Hide(&Handles::room01B, 5), Show(&Handles::room01B, 6), Anim(&Handles::Room1B_VentStairs_ON01),
      Show(&Handles::moveButtonRoom01, 12)}},
    {{Is(&Record::flag_Ans13)},
     {Hide(&Handles::room07B, 0), Hide(&Handles::room07B, 5), Show(&Handles::room07B, 1), Show(&Handles::room07B, 6)}},
};

// Items already taken and things already used.
constexpr Rule kTakenAndUsed[] = {
    {{Is(&Record::flag_Item1_1)},
     {Hide(&Handles::CI_Ans03, 3), Hide(&Handles::CI_Ans03, 8), Show(&Handles::CI_Ans03, 4)}},
    {{Is(&Record::flag_Item1_4)}, {Hide(&Handles::room08B, 10)}},
    {{Is(&Record::flag_Item2)}, {Hide(&Handles::room01A, 12)}},
    {{Is(&Record::flag_Item3)}, {Hide(&Handles::room01A, 13)}},
    {{Is(&Record::flag_Item4)}, {Hide(&Handles::room05B, 3), Show(&Handles::room05B, 4)}},
    {{Is(&Record::flag_Item5)}, {Hide(&Handles::room05B, 7), Show(&Handles::room05B, 8)}},
    // The portrait's ghost is freed: its glint went with it.
    {{Is(&Record::flag_Item6)},
     {Hide(&Handles::room02B, 0), Hide(&Handles::room02B, 5), Hide(&Handles::room02B, 4), Hide(&Handles::room02B, 1),
      Hide(&Handles::room06A, 9)}},
    {{Is(&Record::flag_Item7)}, {Hide(&Handles::room06B, 3), Show(&Handles::room06B, 4)}},
    {{Is(&Record::flag_Item8)}, {Hide(&Handles::room06B, 7), Show(&Handles::room06B, 8)}},
    {{Is(&Record::flag_CafeOpen)}, {Hide(&Handles::room08A, 2), Show(&Handles::moveButtonRoom08, 5)}},
    {{Is(&Record::flag_ShopOpen)}, {Hide(&Handles::room09A, 2), Show(&Handles::moveButtonRoom09, 5)}},
    {{Is(&Record::flag_Use1_1)},
     {Hide(&Handles::CI_Ans04, 1), Hide(&Handles::CI_Ans04, 2), Hide(&Handles::CI_Ans04, 7),
      Show(&Handles::CI_Ans04, 5)}},
    {{Is(&Record::flag_Use1_2)},
     {Hide(&Handles::CI_Ans05, 1), Hide(&Handles::CI_Ans05, 2), Hide(&Handles::CI_Ans05, 7),
      Show(&Handles::CI_Ans05, 5)}},
    {{Is(&Record::flag_Use1_3)},
     {Hide(&Handles::CI_Ans06, 1), Hide(&Handles::CI_Ans06, 2), Hide(&Handles::CI_Ans06, 7),
      Show(&Handles::CI_Ans06, 5)}},
    {{Is(&Record::flag_Use1_4)},
     {Hide(&Handles::CI_Ans13, 1), Hide(&Handles::CI_Ans13, 2), Hide(&Handles::CI_Ans13, 7),
      Show(&Handles::CI_Ans13, 5)}},
    {{Is(&Record::flag_Use3_1)}, {Hide(&Handles::room01B, 2), Show(&Handles::room01B, 3)}},
    // The soul fish put into the tank swim in the room's tank as well.
    {{Is(&Record::flag_SoulFish01On)}, {Show(&Handles::room01B, 28)}},
    {{Is(&Record::flag_SoulFish02On)}, {Show(&Handles::room01B, 29)}},
    {{Is(&Record::flag_SoulFish03On)}, {Show(&Handles::room01B, 30)}},
    {{Is(&Record::flag_SoulFish05On)}, {Show(&Handles::room01B, 31)}},
    // What a solve or a use has opened looks opened after a restart too: the
    // desk's unlocked mark, the unlocked lockers on the locker bank, the
    // powered doors open in their cut-ins, the cover of view 9B off.
    {{Is(&Record::flag_Ans03)}, {Hide(&Handles::CI_Ans03, 6), Show(&Handles::CI_Ans03, 7)}},
    {{Is(&Record::flag_Ans07)}, {Show(&Handles::room01A, 1)}},
    {{Is(&Record::flag_Ans08)}, {Show(&Handles::room01A, 14)}},
    {{Is(&Record::flag_Ans04)},
     {Hide(&Handles::CI_Ans04, 3), Show(&Handles::CI_Ans04, 4), Hide(&Handles::CI_Ans04, 5),
      Show(&Handles::CI_Ans04, 6)}},
    {{Is(&Record::flag_Ans05)},
     {Hide(&Handles::CI_Ans05, 3), Show(&Handles::CI_Ans05, 4), Hide(&Handles::CI_Ans05, 5),
      Show(&Handles::CI_Ans05, 6)}},
    {{Is(&Record::flag_Ans06)},
     {Hide(&Handles::CI_Ans06, 3), Show(&Handles::CI_Ans06, 4), Hide(&Handles::CI_Ans06, 5),
      Show(&Handles::CI_Ans06, 6)}},
    {{Is(&Record::flag_Ans13)},
     {Hide(&Handles::CI_Ans13, 3), Show(&Handles::CI_Ans13, 4), Hide(&Handles::CI_Ans13, 5),
      Show(&Handles::CI_Ans13, 6)}},
    {{Is(&Record::flag_Use2_2)}, {Hide(&Handles::room09B, 5)}},
    // Item 8 given: the way out of view 7B stays open.
    {{Is(&Record::flag_Use8_1)}, {Show(&Handles::moveButtonRoom07, 15)}},
};

// The room 6B apparition (elements of room06B).
constexpr Rule kApparition[] = {
    {{Is(&Record::flag_Eve01), Not(&Record::R6B_OkikuCount_1), Not(&Record::R6B_OkikuCount_2),
      Not(&Record::R6B_OkikuCount_End), Not(&Record::R6B_Use5_end)},
     {Show(&Handles::room06B, 11), Show(&Handles::room06B, 12), Show(&Handles::room06B, 17)}},
    {{Is(&Record::R6B_OkikuCount_0), Not(&Record::R6B_Use5_end)},
     {Hide(&Handles::room06B, 12), Show(&Handles::room06B, 11), Show(&Handles::room06B, 13),
      Hide(&Handles::room06B, 17)}},
    {{Is(&Record::R6B_OkikuCount_1), Not(&Record::R6B_Use5_end)},
     {Show(&Handles::room06B, 11), Hide(&Handles::room06B, 12, 13), Show(&Handles::room06B, 14),
      Hide(&Handles::room06B, 17)}},
    {{Is(&Record::R6B_OkikuCount_2), Not(&Record::R6B_Use5_end)},
     {Show(&Handles::room06B, 11), Hide(&Handles::room06B, 12, 14), Show(&Handles::room06B, 15),
      Hide(&Handles::room06B, 17)}},
    {{Is(&Record::R6B_OkikuCount_End), Not(&Record::R6B_Use5_end)},
     {Show(&Handles::room06B, 11), Hide(&Handles::room06B, 12, 15), Show(&Handles::room06B, 16),
      Hide(&Handles::room06B, 17)}},
    {{Is(&Record::R6B_Use5_end)},
     {Show(&Handles::room06B, 11), Hide(&Handles::room06B, 12, 15), Show(&Handles::room06B, 16),
      Hide(&Handles::room06B, 17), Show(&Handles::moveButtonRoom06, 14)}},
};

// Ticket piece 4 has left room 8B.
constexpr Rule kTicketFourTaken[] = {
    {{Is(&Record::ticket04)}, {Hide(&Handles::room08B, 12), Hide(&Handles::room08B, 11)}},
};

}  // namespace

// The record's tables; the subsystems' own parts of the rebuild (the item bar,
// the work status icon, the decorations) come from their owner
// (core/GameManager.cpp).
void GameManager::RebuildFromTables() {
  ApplyRules(*this, kStatusBar);
  ApplyRules(*this, kPuzzlesSolved);
  ApplyRules(*this, kTakenAndUsed);
  ApplyRules(*this, kApparition);
  ApplyRules(*this, kTicketFourTaken);
}

}  // namespace nr
