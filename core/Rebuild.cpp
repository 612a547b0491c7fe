// The start-up's rebuild: the stage made to agree with the saved flags that
// the room display does not cover. The tables are applied in this order.
#include <vector>

#include "core/Effects.h"

namespace nr {
namespace {

// Item bar: item 1 first; a later rule overrides an earlier one, so the icon
// of the highest-numbered part held wins.
const std::vector<Rule>& ItemBar() {
  static const std::vector<Rule> rules = [] {
    std::vector<Rule> r = {
        {{Not(&R::flag_Item1_1)},
         {Hide(&H::item_Icon, 11), Hide(&H::item_Icon, 22), Hide(&H::item_Icon, 23), Hide(&H::item_Icon, 24),
          Show(&H::item_Icon, 1)}},
        {{Is(&R::flag_Item1_1)},
         {Hide(&H::item_Icon, 1), Hide(&H::item_Icon, 22), Hide(&H::item_Icon, 23), Hide(&H::item_Icon, 24),
          Show(&H::item_Icon, 11)}},
        {{Is(&R::flag_Item1_2)},
         {Hide(&H::item_Icon, 1), Hide(&H::item_Icon, 11), Hide(&H::item_Icon, 23), Hide(&H::item_Icon, 24),
          Show(&H::item_Icon, 22)}},
        {{Is(&R::flag_Item1_3)},
         {Hide(&H::item_Icon, 1), Hide(&H::item_Icon, 11), Hide(&H::item_Icon, 22), Hide(&H::item_Icon, 24),
          Show(&H::item_Icon, 23)}},
        {{Is(&R::flag_Item1_4)},
         {Hide(&H::item_Icon, 1), Hide(&H::item_Icon, 11), Hide(&H::item_Icon, 22), Hide(&H::item_Icon, 23),
          Show(&H::item_Icon, 24)}},
    };
    // Items 2 ... 8: the empty slot [n] or the icon [10 + n].
    constexpr bool R::*kItems[] = {&R::flag_Item2, &R::flag_Item3, &R::flag_Item4, &R::flag_Item5,
                                   &R::flag_Item6, &R::flag_Item7, &R::flag_Item8};
    int n = 2;
    for (auto item : kItems) {
      r.push_back({{Not(item)}, {Hide(&H::item_Icon, 10 + n), Show(&H::item_Icon, n)}});
      r.push_back({{Is(item)}, {Hide(&H::item_Icon, n), Show(&H::item_Icon, 10 + n)}});
      ++n;
    }
    return r;
  }();
  return rules;
}

// Status bar and ticket panel.
const std::vector<Rule>& StatusBar() {
  static const std::vector<Rule> rules = [] {
    std::vector<Rule> r = {
        {{Is(&R::flag_Eve02)}, {Hide(&H::upperUI, 8), Show(&H::upperUI, 9)}},
        {{Is(&R::flag_Work01), Not(&R::flag_Work02), Not(&R::flag_Work03)}, {},
         [](GameManager& g) { g.ShowWorkIcon(1); }},
        {{Is(&R::flag_Work01), Is(&R::flag_Work02), Not(&R::flag_Work03)}, {},
         [](GameManager& g) { g.ShowWorkIcon(2); }},
        {{Is(&R::flag_Work01), Is(&R::flag_Work02), Is(&R::flag_Work03)}, {},
         [](GameManager& g) { g.ShowWorkIcon(3); }},
    };
    int nn = 1;
    for (auto ticket : kTicketFlags) {
      r.push_back({{Is(ticket)}, {Show(&H::ticket_CutIn, 4 + nn), Hide(&H::ticket_CutIn, 10 + nn),
                                  Show(&H::upperUI, 10 + nn)}});
      ++nn;
    }
    r.push_back({{Is(&R::ticket01), Is(&R::ticket02), Is(&R::ticket03), Is(&R::ticket04), Is(&R::ticket05)},
                 {Hide(&H::ticket_CutIn, 1), Show(&H::ticket_CutIn, 2), Hide(&H::ticket_CutIn, 3),
                  Show(&H::ticket_CutIn, 4)}});
    return r;
  }();
  return rules;
}

// Doors, drawers and vents already opened.
const std::vector<Rule>& PuzzlesSolved() {
  static const std::vector<Rule> rules = {
      {{Is(&R::flag_Ans01)}, {Hide(&H::room01A, 4), Show(&H::moveButtonRoom01, 1)}},
      {{Is(&R::flag_Ans02)}, {Hide(&H::room01A, 5), Show(&H::moveButtonRoom01, 2)}},
      {{Is(&R::flag_Ans03)}, {Hide(&H::CI_Ans03, 1), Show(&H::CI_Ans03, 2)}},
      {{Is(&R::flag_Ans04)},
       {Hide(&H::room03A, 3), Hide(&H::room08A, 2), Hide(&H::room09A, 2), Show(&H::room03A, 4),
        Show(&H::moveButtonRoom03, 5), Show(&H::moveButtonRoom08, 5), Show(&H::moveButtonRoom09, 5)}},
      {{Is(&R::flag_Ans05)}, {Hide(&H::room04A, 3), Show(&H::room04A, 4), Show(&H::moveButtonRoom04, 5)}},
      {{Is(&R::flag_Ans06)}, {Hide(&H::room05A, 3), Show(&H::room05A, 4), Show(&H::moveButtonRoom05, 5)}},
      {{Is(&R::flag_Ans10)},
       {Hide(&H::room01B, 5), Show(&H::room01B, 6), Anim(&H::Room1B_VentStairs_ON01),
        Show(&H::moveButtonRoom01, 12)}},
      {{Is(&R::flag_Ans13)},
       {Hide(&H::room07B, 0), Hide(&H::room07B, 5), Show(&H::room07B, 1), Show(&H::room07B, 6)}},
  };
  return rules;
}

// Items already taken and things already used.
const std::vector<Rule>& TakenAndUsed() {
  static const std::vector<Rule> rules = {
      {{Is(&R::flag_Item1_1)}, {Hide(&H::CI_Ans03, 3), Hide(&H::CI_Ans03, 8), Show(&H::CI_Ans03, 4)}},
      {{Is(&R::flag_Item1_4)}, {Hide(&H::room08B, 10)}},
      {{Is(&R::flag_Item2)}, {Hide(&H::room01A, 12)}},
      {{Is(&R::flag_Item3)}, {Hide(&H::room01A, 13)}},
      {{Is(&R::flag_Item4)}, {Hide(&H::room05B, 3), Show(&H::room05B, 4)}},
      {{Is(&R::flag_Item5)}, {Hide(&H::room05B, 7), Show(&H::room05B, 8)}},
      {{Is(&R::flag_Item6)}, {Hide(&H::room02B, 0), Hide(&H::room02B, 5), Hide(&H::room02B, 4), Hide(&H::room06A, 9)}},
      {{Is(&R::flag_Item7)}, {Hide(&H::room06B, 3), Show(&H::room06B, 4)}},
      {{Is(&R::flag_Item8)}, {Hide(&H::room06B, 7), Show(&H::room06B, 8)}},
      {{Is(&R::flag_CafeOpen)}, {Hide(&H::room08A, 2), Show(&H::moveButtonRoom08, 5)}},
      {{Is(&R::flag_ShopOpen)}, {Hide(&H::room09A, 2), Show(&H::moveButtonRoom09, 5)}},
      {{Is(&R::flag_Use1_1)}, {Hide(&H::CI_Ans04, 1), Hide(&H::CI_Ans04, 2), Hide(&H::CI_Ans04, 7), Show(&H::CI_Ans04, 5)}},
      {{Is(&R::flag_Use1_2)}, {Hide(&H::CI_Ans05, 1), Hide(&H::CI_Ans05, 2), Hide(&H::CI_Ans05, 7), Show(&H::CI_Ans05, 5)}},
      {{Is(&R::flag_Use1_3)}, {Hide(&H::CI_Ans06, 1), Hide(&H::CI_Ans06, 2), Hide(&H::CI_Ans06, 7), Show(&H::CI_Ans06, 5)}},
      {{Is(&R::flag_Use1_4)}, {Hide(&H::CI_Ans13, 1), Hide(&H::CI_Ans13, 2), Hide(&H::CI_Ans13, 7), Show(&H::CI_Ans13, 5)}},
      {{Is(&R::flag_Use3_1)}, {Hide(&H::room01B, 2), Show(&H::room01B, 3)}},
  };
  return rules;
}

// The room 6B apparition (elements of room06B).
const std::vector<Rule>& Apparition() {
  static const std::vector<Rule> rules = {
      {{Is(&R::flag_Eve01), Not(&R::R6B_OkikuCount_1), Not(&R::R6B_OkikuCount_2), Not(&R::R6B_OkikuCount_End),
        Not(&R::R6B_Use5_end)},
       {Show(&H::room06B, 11), Show(&H::room06B, 12), Show(&H::room06B, 17)}},
      {{Is(&R::R6B_OkikuCount_0), Not(&R::R6B_Use5_end)},
       {Hide(&H::room06B, 12), Show(&H::room06B, 11), Show(&H::room06B, 13), Hide(&H::room06B, 17)}},
      {{Is(&R::R6B_OkikuCount_1), Not(&R::R6B_Use5_end)},
       {Show(&H::room06B, 11), Hide(&H::room06B, 12, 13), Show(&H::room06B, 14), Hide(&H::room06B, 17)}},
      {{Is(&R::R6B_OkikuCount_2), Not(&R::R6B_Use5_end)},
       {Show(&H::room06B, 11), Hide(&H::room06B, 12, 14), Show(&H::room06B, 15), Hide(&H::room06B, 17)}},
      {{Is(&R::R6B_OkikuCount_End), Not(&R::R6B_Use5_end)},
       {Show(&H::room06B, 11), Hide(&H::room06B, 12, 15), Show(&H::room06B, 16), Hide(&H::room06B, 17)}},
      {{Is(&R::R6B_Use5_end)},
       {Show(&H::room06B, 11), Hide(&H::room06B, 12, 15), Show(&H::room06B, 16), Hide(&H::room06B, 17),
        Show(&H::moveButtonRoom06, 14)}},
  };
  return rules;
}

// Ticket piece 4 has left room 8B.
const std::vector<Rule>& TicketFourTaken() {
  static const std::vector<Rule> rules = {
      {{Is(&R::ticket04)}, {Hide(&H::room08B, 12), Hide(&H::room08B, 11)}},
  };
  return rules;
}

}  // namespace

void GameManager::RebuildFromFlags() {
  ApplyRules(*this, ItemBar());
  ApplyRules(*this, StatusBar());
  ApplyRules(*this, PuzzlesSolved());
  ApplyRules(*this, TakenAndUsed());
  ApplyRules(*this, Apparition());
  HideDecorationsTaken();  // collections/Decorations.cpp
  ApplyRules(*this, TicketFourTaken());
}

void GameManager::ShowWorkIcon(int job) {
  Hide(upperUI[16]);
  Show(upperUI[17]);
  UI_WorkStatusON = true;
  for (int k = 1; k <= 3; ++k) SetShown(upperUI[17 + k], k == job);
  if (EnergyScore <= 9 && !RecoveryON) {
    Schedule(Step::EnergyRecovery01, 60);
    RecoveryON = true;
  }
}

}  // namespace nr
