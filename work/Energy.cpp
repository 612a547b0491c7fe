// Energy, its refill chain, and the wages the three jobs pay within their
// limits (work/Wages.def).
#include <span>

#include "core/Effects.h"
#include "core/GameManager.h"
#include "work/Work.h"

namespace nr {

namespace {

// Whether a wage needs a job to have been taken up.
enum class Need : uint8_t { Any, Yes, No };

constexpr bool Meets(Need need, bool takenUp) { return need == Need::Any || (need == Need::Yes) == takenUp; }

struct Wage {
  int job;
  Need job1, job2, job3;
  int fromWorks;
  int coins;
  int label;
};

constexpr Wage kWages[] = {
#define NR_WAGE(job, job1, job2, job3, fromWorks, coins, label) \
  {job, Need::job1, Need::job2, Need::job3, fromWorks, coins, label},
#include "work/Wages.def"
#undef NR_WAGE
};

// Coins are tested before they are added, so a wage can lift them past 999.
constexpr int kPayLimit[] = {0, 998, 998, 989};
// Past its pay limit a job's work still counts but pays nothing; the work
// panel then says so in place of the wage (CI_work0N[label]; 0: no such label).
constexpr int kPurseFullLabel[] = {0, 0, 0, 16};

const Wage* CurrentWage(const GameContext& g, int job) {
  const Wage* found = nullptr;
  for (const Wage& w : kWages)
    if (w.job == job && Meets(w.job1, g.flag_Work01) && Meets(w.job2, g.flag_Work02) && Meets(w.job3, g.flag_Work03) &&
        g.WorkScore >= w.fromWorks)
      found = &w;
  return found;
}

ElementGroup& WorkPanel(GameContext& g, int job) {
  return job == 1 ? g.CI_work01 : job == 2 ? g.CI_work02 : g.CI_work03;
}

}  // namespace

void Work::RefuseForEnergy() {
  GameContext& g = game_;
  g.Sound(g.SE_UI[5]);
  g.Say("msg_energy_empty");
  g.Sound(g.SE_BG[9]);
  g.Play(g.Energy_Empty01);
}

void Work::StartRecovery() {
  GameContext& g = game_;
  if (g.EnergyScore > 9 || g.RecoveryON) return;
  g.Schedule(Step::EnergyRecovery01, 60);
  g.RecoveryON = true;
}

// The two steps of the chain alternate, each scheduling the other. The chain
// ends at the step that finds the bar full: the step scheduled by the last
// refill runs once more and lets go of RecoveryON, so the flag stands for a
// step still to come and no second chain starts beside it.
void Work::RecoverEnergy(Step next) {
  GameContext& g = game_;
  if (g.EnergyScore <= 9) {
    if (!g.RecoveryON) return;
    ++g.EnergyScore;
    g.Schedule(next, 60);
  } else {
    g.EnergyScore = 10;
    g.RecoveryON = false;
  }
}

// A tester's top-up: no sound, and the refill chain is left as it is.
void Work::TopUp() {
  GameContext& g = game_;
  if (g.CoinScore <= 899) g.CoinScore += 100;
  if (g.EnergyScore <= 9) g.EnergyScore += 1;
  if (g.SoulScore <= 89) g.SoulScore += 10;
}

void Work::Pay(int job) {
  GameContext& g = game_;
  if (g.CoinScore > kPayLimit[job]) return;
  const Wage* wage = CurrentWage(g, job);
  if (!wage) return;
  g.CoinScore += wage->coins;
  g.Sound(g.SE_UI[13]);
}

void Work::ShowWageLabel(int job) {
  GameContext& g = game_;
  const Wage* now = CurrentWage(g, job);
  const Wage* first = nullptr;
  for (const Wage& w : kWages) {
    if (w.job != job) continue;
    if (!first) first = &w;
    g.Hide(WorkPanel(g, job)[w.label]);
  }
  const bool purseFull = kPurseFullLabel[job] && g.CoinScore > kPayLimit[job];
  if (kPurseFullLabel[job]) g.SetShown(WorkPanel(g, job)[kPurseFullLabel[job]], purseFull);
  if (!purseFull) g.Show(WorkPanel(g, job)[(now ? now : first)->label]);
}

void Work::RaiseCounter() { ++game_.WorkScore; }

void GameManager::EnergyRecovery01() { work_->RecoverEnergy(Step::EnergyRecovery02); }
void GameManager::EnergyRecovery02() { work_->RecoverEnergy(Step::EnergyRecovery01); }
void GameManager::PushButton_AAATempFull() { work_->TopUp(); }

}  // namespace nr
