#include "work/Work.h"

#include "core/GameManager.h"

namespace nr {

void Work::ShowStatusIcon(int job) {
  GameManager& g = game_;
  g.Hide(g.upperUI[16]);
  g.Show(g.upperUI[17]);
  g.UI_WorkStatusON = true;
  for (int k = 1; k <= 3; ++k) g.SetShown(g.upperUI[17 + k], k == job);
  if (g.EnergyScore <= 9 && !g.RecoveryON) {
    g.Schedule(Step::EnergyRecovery01, 60);
    g.RecoveryON = true;
  }
}

}  // namespace nr
