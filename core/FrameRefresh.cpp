// The per-frame refresh: the status bar's counters, energy pips and ticket
// icons, the view music, and the rewarded ad's payout.
#include "core/GameManager.h"
#include "core/RewardSource.h"

namespace nr {
namespace {

using Record = GameRecord;

// Background music by the view flags, each rule applied when any of its
// flags holds, in this order. The A views share BGM_obj[10]; the B views
// 1B, 2B, 6B and 7B hand their music on along their walk; the exit view
// silences the music of view 7B (its own music comes with its display).
struct MusicRule {
  bool Record::*anyOf[3];
  int hide[3];  // -1: none
  int show;     // -1: none
  bool showFirst;
};
constexpr int kAViewsMusic = 10;
constexpr MusicRule kMusic[] = {
    {{&Record::inRoom01A, &Record::inRoom02A, &Record::inRoom06A}, {1, -1, -1}, kAViewsMusic, true},
    {{&Record::inRoom03A, &Record::inRoom04A, &Record::inRoom05A}, {3, 4, 5}, kAViewsMusic, true},
    {{&Record::inRoom07A, &Record::inRoom08A, &Record::inRoom09A}, {8, 9, -1}, kAViewsMusic, true},
    {{&Record::inRoom01B}, {10, 2, 6}, 1, false},
    {{&Record::inRoom02B}, {1, -1, -1}, 2, false},
    {{&Record::inRoom03B}, {10, -1, -1}, 3, false},
    {{&Record::inRoom04B}, {10, -1, -1}, 4, false},
    {{&Record::inRoom05B}, {10, -1, -1}, 5, false},
    {{&Record::inRoom06B}, {1, 7, -1}, 6, false},
    {{&Record::inRoom07B}, {6, -1, -1}, 7, false},
    {{&Record::inRoom08B}, {10, -1, -1}, 8, false},
    {{&Record::inRoom09B}, {10, -1, -1}, 9, false},
    {{&Record::inEndingExit}, {7, -1, -1}, -1, false},
};

}  // namespace

void GameManager::Update() {
  // 1. Counter texts.
  stage_.SetCounterText(UI_CoinValue, CoinScore);
  stage_.SetCounterText(UI_SoulValue, SoulScore);
  stage_.SetCounterText(UI_WorkValue, WorkScore);
  ShowCounterGains();  // a gain's "+N" beside its counter

  // 2. Energy pips upperUI[21] ... [30]; a value outside 0..10 leaves them.
  if (EnergyScore >= 0 && EnergyScore <= 10)
    for (int pip = 1; pip <= 10; ++pip) SetShown(upperUI[20 + pip], pip <= EnergyScore);

  // 3. Ticket icons: only ever shown here, never hidden.
  for (int n = 0; n < 5; ++n)
    if (this->*kTicketFlags[n]) Show(upperUI[11 + n]);
  if (ticket05) Hide(room09B[6]);

  // 4. Background music.
  for (const auto& rule : kMusic) {
    bool applies = false;
    for (auto flag : rule.anyOf) applies = applies || (flag && this->*flag);
    if (!applies) continue;
    if (rule.showFirst && rule.show >= 0) Show(BGM_obj[rule.show]);
    for (int h : rule.hide)
      if (h >= 0) Hide(BGM_obj[h]);
    if (!rule.showFirst && rule.show >= 0) Show(BGM_obj[rule.show]);
  }

  // 5. A line said in another view does not follow the player.
  WatchMessageLine();

  // 6. A rewarded ad has paid out: open the hint panel, once per reward.
  if (admscript && admscript->TakeReward()) {
    Sound(SE_UI[2]);
    Show(screenFade[4]);
    Schedule(Step::CI_HintOpen01, 0.01);
    Schedule(Step::HintFadeIN_OFF, 0.5);
  }
}

}  // namespace nr
