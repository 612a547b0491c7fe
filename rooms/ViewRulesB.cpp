// The own rules of the B views 2B ... 9B and of the exit view.
#include "core/Effects.h"
#include "rooms/ViewRules.h"

namespace nr {

void View2B(GameManager& g) {
  Apply(g, {Show(&H::room01A, 0), Show(&H::room02C, 1)});
  if (g.flag_Item6) {
    // the picture ghost is gone: the soul ghosts come out one after another
    Apply(g, {Hide(&H::room02B, 0), Hide(&H::room02B, 5), Hide(&H::room02B, 4), Show(&H::room02B, 6),
              After(Step::R2B_SoulGhostL1ON_1, 1), After(Step::R2B_SoulGhostL2ON_1, 4),
              After(Step::R2B_SoulGhostR1ON_1, 3), After(Step::R2B_SoulGhostR2ON_1, 5)});
  }
  // Ticket piece 3 lies in room 6A but comes with event 2 on this view.
  if (!g.ticket03) g.SetShown(g.room06A[4], g.flag_Eve02);
  g.Hide(g.room02A[0]);
}

void View3B(GameManager& g) {
  Apply(g, {Hide(&H::room03A, 0), Show(&H::room03C, 0), Show(&H::room03C, 1), Show(&H::room03B, 0),
            Hide(&H::backGround, 8)});
  if (!g.flag_Work01) {
    // Until job 1 is taken up, every visit starts it afresh.
    g.WorkScore = 0;
    Apply(g, {Hide(&H::upperUI, 16), Show(&H::upperUI, 17)});
    g.UI_WorkStatusON = true;
    g.EnergyScore = 10;
    Apply(g, {Show(&H::upperUI, 18), Hide(&H::upperUI, 19), Hide(&H::upperUI, 20)});
  }
}

void View4B(GameManager& g) {
  Apply(g, {Hide(&H::room04A, 0), Show(&H::room04C, 0), Show(&H::room04C, 1), Show(&H::room04B, 0),
            Hide(&H::backGround, 8)});
  if (!g.flag_Work02) {
    g.WorkScore = 0;
    Apply(g, {Hide(&H::upperUI, 18), Show(&H::upperUI, 19), Hide(&H::upperUI, 20)});
  }
}

void View5B(GameManager& g) {
  Apply(g, {Hide(&H::room05A, 0), Show(&H::room05C, 0), Show(&H::room05C, 1), Hide(&H::backGround, 8),
            After(Step::R5B_jobStatusON, 0.1)});
  if (!g.flag_Work03) {
    g.WorkScore = 0;
    Apply(g, {Hide(&H::upperUI, 18), Hide(&H::upperUI, 19), Show(&H::upperUI, 20)});
  }
  Apply(g, {Show(&H::room05B, 15).If(&R::flag_Eve01), Show(&H::room05B, 20).If(&R::flag_Eve01),
            Show(&H::room05B, 17).If(&R::flag_Eve01)});
  g.SetShown(g.room05B[22], g.flag_Eve02 && !g.ticket02);  // ticket piece 2
  if (g.jobStatusComp) g.Show(g.room05B[14]);
}

void View6B(GameManager& g) {
  Apply(g, {Hide(&H::room06A, 0), Show(&H::room01A, 0), Show(&H::room07A, 0), Show(&H::room06C, 0),
            Show(&H::room06B, 10).If(&R::flag_Use2_1)});
  if (g.flag_Eve01) {
    g.Show(g.room06B[9]);
    if (!g.R6B_OkikuCount_1 && !g.R6B_OkikuCount_2 && !g.R6B_OkikuCount_End && !g.R6B_Use5_end)
      Apply(g, {Show(&H::room06B, 11), Show(&H::room06B, 12), Show(&H::room06B, 17)});
  }
  // The apparition's phases; each showing of the view plays its sounds again.
  if (!g.R6B_Use5_end) {
    if (g.R6B_OkikuCount_1)
      Apply(g, {Hide(&H::room06B, 17), Hide(&H::room06B, 13), Show(&H::room06B, 14), UISound(16), BGSound(5)});
    if (g.R6B_OkikuCount_2)
      Apply(g, {Hide(&H::room06B, 17), Hide(&H::room06B, 14), Show(&H::room06B, 15), UISound(16), BGSound(5)});
    if (g.R6B_OkikuCount_End)
      Apply(g, {Hide(&H::room06B, 15), Show(&H::room06B, 16), Hide(&H::room06B, 17), UISound(16), BGSound(5),
                BGSound(67), After(Step::R6B_Use5End01, 0.5)});
  }
  if (g.R6B_Use5_end) Apply(g, {Show(&H::room06B, 16), Hide(&H::room06B, 17), Show(&H::moveButtonRoom06, 14)});
  const bool ticket1 = g.flag_Eve02 && !g.ticket01;  // ticket piece 1
  g.SetShown(g.room06B[18], ticket1);
  g.SetShown(g.room06B[19], ticket1);
}

void View7B(GameManager& g) {
  Apply(g, {Hide(&H::room07A, 0), Show(&H::room07C, 0)});
  if (g.flag_Eve01) {
    if (!g.flag_ticketComp) {
      g.Show(g.room07C[5]);
    } else {
      g.Hide(g.room07C[5]);
      g.Show(g.room07C[9]);
    }
  }
  g.Show(g.room06A[0]);
}

void View8B(GameManager& g) {
  g.SetShown(g.room08B[5], g.flag_Work03);
  if (!g.flag_Eve02) Apply(g, {Hide(&H::room08B, 11), Hide(&H::room08B, 12)});
  // ticket piece 4
  if (!g.ticket04 && g.flag_Eve02) g.Show(g.room08B[11]);
  if (g.ticket04) Apply(g, {Hide(&H::room08B, 12), Hide(&H::room08B, 11)});
}

void View9B(GameManager& g) {
  if (g.flag_Eve02) g.Show(g.room09B[4]);
  g.Hide(g.room09B[3]);
  g.Schedule(Step::R9B_Que10_OFF, 0.1);
}

void ViewExit(GameManager& g) {
  Apply(g, {Hide(&H::room07B, 1), Show(&H::escapeB, 0), Show(&H::escapeB, 1), Hide(&H::upperUI, 1),
            Hide(&H::bottomUI, 1), Tween(&H::move_ExitStart01), After(Step::EscapeEventStart01, 8),
            After(Step::EscaplePillarStart01, 12)});
  // The four collections on the exit view.
  Apply(g, {Hide(&H::escapeB, 11).If(&R::jobStatusComp), Show(&H::escapeB, 12).If(&R::jobStatusComp),
            Hide(&H::escapeB, 13).If(&R::DecoComp), Show(&H::escapeB, 14).If(&R::DecoComp),
            Hide(&H::escapeB, 15).If(&R::flag_SaleComp), Show(&H::escapeB, 16).If(&R::flag_SaleComp),
            Hide(&H::escapeB, 17).If(&R::flag_SoulFishComp), Show(&H::escapeB, 18).If(&R::flag_SoulFishComp)});
  // The grade: its own music, and one more mark for each grade up.
  if (g.assariEscape) Apply(g, {Show(&H::BGM_obj, 15), Hide(&H::escapeB, 19), Show(&H::escapeB, 20)});
  if (g.sukkiriEscape)
    Apply(g, {Show(&H::BGM_obj, 16), Hide(&H::escapeB, 19), Show(&H::escapeB, 20), Hide(&H::escapeB, 21),
              Show(&H::escapeB, 22)});
  if (g.kireisappariEscape)
    Apply(g, {Show(&H::BGM_obj, 17), Hide(&H::escapeB, 19), Show(&H::escapeB, 20), Hide(&H::escapeB, 21),
              Show(&H::escapeB, 22), Hide(&H::escapeB, 23), Show(&H::escapeB, 24)});
}

}  // namespace nr
