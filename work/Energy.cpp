// Energy, its recovery chain and the wages the three jobs pay.
#include <span>

#include "core/Effects.h"

namespace nr {

namespace {

// Which jobs a wage needs to have been started.
enum class Need : uint8_t { Any, Yes, No };

bool Meets(Need need, bool started) { return need == Need::Any || (need == Need::Yes) == started; }

// One row per wage: the job that pays it, the jobs that must (not) have been
// started, the work counter it starts from, the coins and the panel's wage
// label (CI_work0N[label]). The last matching row of a job pays.
struct Wage {
  int job;
  Need job1, job2, job3;
  int fromWorks;
  int coins;
  int label;
};

using N = Need;
constexpr Wage kWages[] = {
    {1, N::Yes, N::Any, N::No, 0, 1, 5},   {1, N::Yes, N::Yes, N::Yes, 0, 10, 6},
    {2, N::Yes, N::Yes, N::No, 0, 3, 5},   {2, N::Yes, N::Yes, N::Yes, 0, 10, 6},
    {3, N::Any, N::Any, N::Any, 0, 10, 10}, {3, N::Any, N::Any, N::Any, 10, 15, 11},
    {3, N::Any, N::Any, N::Any, 20, 20, 12}, {3, N::Any, N::Any, N::Any, 30, 25, 13},
    {3, N::Any, N::Any, N::Any, 40, 30, 14}, {3, N::Any, N::Any, N::Any, 50, 35, 15},
};

// Coins are tested before they are added, so a wage can lift them past 999.
constexpr int kPayLimit[] = {0, 998, 998, 989};

const Wage* WageOf(const GameManager& g, int job) {
  const Wage* found = nullptr;
  for (const Wage& w : kWages)
    if (w.job == job && Meets(w.job1, g.flag_Work01) && Meets(w.job2, g.flag_Work02) &&
        Meets(w.job3, g.flag_Work03) && g.WorkScore >= w.fromWorks)
      found = &w;
  return found;
}

ElementGroup& WorkPanel(GameManager& g, int job) {
  return job == 1 ? g.CI_work01 : job == 2 ? g.CI_work02 : g.CI_work03;
}

}  // namespace

void GameManager::RefuseForEnergy() {
  Sound(SE_UI[5]);
  Sound(SE_BG[9]);
  Play(Energy_Empty01);
}

void GameManager::StartEnergyRecovery() {
  if (EnergyScore > 9 || RecoveryON) return;
  Schedule(Step::EnergyRecovery01, 60);
  RecoveryON = true;
}

// The two steps of the chain alternate, each scheduling the other. The chain
// ends at the step that finds the energy full: the step scheduled by the last
// refill runs once more and lets go of RecoveryON.
void GameManager::RecoverEnergy(Step next) {
  if (EnergyScore <= 9) {
    if (!RecoveryON) return;
    ++EnergyScore;
    Schedule(next, 60);
  } else {
    EnergyScore = 10;
    RecoveryON = false;
  }
}

void GameManager::EnergyRecovery01() { RecoverEnergy(Step::EnergyRecovery02); }
void GameManager::EnergyRecovery02() { RecoverEnergy(Step::EnergyRecovery01); }

void GameManager::PayWork(int job) {
  if (CoinScore > kPayLimit[job]) return;
  const Wage* wage = WageOf(*this, job);
  if (!wage) return;
  CoinScore += wage->coins;
  Sound(SE_UI[13]);
}

// Exactly one wage label of the job's panel; before the job pays anything the
// first one.
void GameManager::ShowWageLabel(int job) {
  const Wage* now = WageOf(*this, job);
  for (const Wage& w : kWages)
    if (w.job == job) SetShown(WorkPanel(*this, job)[w.label], false);
  int label = now ? now->label : 0;
  if (!now)
    for (const Wage& w : kWages)
      if (w.job == job) {
        label = w.label;
        break;
      }
  Show(WorkPanel(*this, job)[label]);
}

// A tester's top-up; no sound, and the recovery chain is left as it is.
void GameManager::PushButton_AAATempFull() {
  if (CoinScore <= 899) CoinScore += 100;
  if (EnergyScore <= 9) EnergyScore += 1;
  if (SoulScore <= 89) SoulScore += 10;
}

}  // namespace nr
