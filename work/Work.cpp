/*
 * Keeps the work-status icon in step with the job flags: a visit to a job not yet taken up resets
 * the shared counter and picks the icon, and a rebuild derives the icon from the flags alone.
 */
#include "work/Work.h"

#include "core/Effects.h"
#include "work/TesterTools.h"

namespace nr {

void Work::ShowStatusIcon(int job) {
  GameContext& g = game_;
  g.Hide(g.upperUI[16]);
  g.Show(g.upperUI[17]);
  g.UI_WorkStatusON = true;
  for (int k = 1; k <= 3; ++k) g.SetShown(g.upperUI[17 + k], k == job);
  StartRecovery();
}

void Work::RebuildStatusIcon() {
  const GameContext& g = game_;
  if (g.flag_Work01 && !g.flag_Work02 && !g.flag_Work03) ShowStatusIcon(1);
  if (g.flag_Work01 && g.flag_Work02 && !g.flag_Work03) ShowStatusIcon(2);
  if (g.flag_Work01 && g.flag_Work02 && g.flag_Work03) ShowStatusIcon(3);
}

void Work::EnterJobView(int job) {
  GameContext& g = game_;
  constexpr bool Record::*kTakenUp[] = {&Record::flag_Work01, &Record::flag_Work02, &Record::flag_Work03};
  // The range test must come first, since job - 1 indexes the table. A job already taken up keeps
  // its count.
  if (job < 1 || job > 3 || g.*kTakenUp[job - 1]) return;
  g.WorkScore = 0;
  if (job == 1) {
    g.Hide(g.upperUI[16]);
    g.Show(g.upperUI[17]);
    g.UI_WorkStatusON = true;
    g.EnergyScore = 10;
  }
  for (int k = 1; k <= 3; ++k) g.SetShown(g.upperUI[17 + k], k == job);
}

void Work::ShowTesterTools() {
  if (TesterToolsEnabled()) game_.Show(game_.stage().FindElementByName(kTesterTopUpElement));
}

}  // namespace nr
