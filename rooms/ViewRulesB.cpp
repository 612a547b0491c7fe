// The own rules of the B views 2B ... 9B and of the exit view.
#include "core/Effects.h"
#include "rooms/ViewRules.h"
#include "work/Work.h"

namespace nr {

// Dresses the B views and the exit view from the progress flags, as the last view-specific part of
// DisplayRoom. Showing a view again therefore schedules its steps and plays its sounds again.
// Views 2B to 7B hide element 0 of their own room's A group, and 2B, 6B and 7B show that of
// neighbouring rooms. Views 3B to 5B also hand over to the job code through work().
void View2B(GameContext& g) {
  g.Show(g.room01A[0]);
  g.Show(g.room02C[1]);
  if (g.flag_Item6) {
    // the picture ghost is gone: the soul ghosts come out one after another
    g.Hide(g.room02B[0]);
    g.Hide(g.room02B[5]);
    g.Hide(g.room02B[4]);
    g.Show(g.room02B[6]);
    g.RecheckSoulGhosts();
    // The delays all count from this call, so the order is L1 at 1 s, R1 at 3 s, L2 at 4 s and R2
    // at 5 s.
    g.Schedule(Step::R2B_SoulGhostL1ON_1, 1);
    g.Schedule(Step::R2B_SoulGhostL2ON_1, 4);
    g.Schedule(Step::R2B_SoulGhostR1ON_1, 3);
    g.Schedule(Step::R2B_SoulGhostR2ON_1, 5);
  }
  // Ticket piece 3 lies in room 6A but comes with event 2 on this view.
  if (!g.ticket03) g.SetShown(g.room06A[4], g.flag_Eve02);
  g.Hide(g.room02A[0]);
}

void View3B(GameContext& g) {
  g.Hide(g.room03A[0]);
  g.Show(g.room03C[0]);
  g.Show(g.room03C[1]);
  g.Show(g.room03B[0]);
  // View 3A shows this backdrop again on the way back.
  g.Hide(g.backGround[8]);
  g.work().EnterJobView(1);
}

void View4B(GameContext& g) {
  g.Hide(g.room04A[0]);
  g.Show(g.room04C[0]);
  g.Show(g.room04C[1]);
  g.Show(g.room04B[0]);
  g.Hide(g.backGround[8]);
  g.work().EnterJobView(2);
}

void View5B(GameContext& g) {
  g.Hide(g.room05A[0]);
  g.Show(g.room05C[0]);
  g.Show(g.room05C[1]);
  g.Hide(g.backGround[8]);
  g.Schedule(Step::R5B_jobStatusON, 0.1);
  g.work().EnterJobView(3);
  if (g.flag_Eve01) {
    g.Show(g.room05B[15]);
    g.Show(g.room05B[20]);
    g.Show(g.room05B[17]);
  }
  g.SetShown(g.room05B[22], g.flag_Eve02 && !g.ticket02);  // ticket piece 2
  if (g.jobStatusComp) g.Show(g.room05B[14]);
}

void View6B(GameContext& g) {
  g.Hide(g.room06A[0]);
  g.Show(g.room01A[0]);
  g.Show(g.room07A[0]);
  g.Show(g.room06C[0]);
  if (g.flag_Use2_1) g.Show(g.room06B[10]);
  if (g.flag_Eve01) {
    g.Show(g.room06B[9]);
    // Holds until the first phase begins. The OkikuCount steps clear one phase flag as they set
    // the next, which keeps the blocks below from overlapping.
    if (!g.R6B_OkikuCount_1 && !g.R6B_OkikuCount_2 && !g.R6B_OkikuCount_End && !g.R6B_Use5_end) {
      g.Show(g.room06B[11]);
      g.Show(g.room06B[12]);
      g.Show(g.room06B[17]);
    }
  }
  // The apparition's phases; each showing of the view plays its sounds again.
  if (!g.R6B_Use5_end) {
    if (g.R6B_OkikuCount_1) {
      g.Hide(g.room06B[17]);
      g.Hide(g.room06B[13]);
      g.Show(g.room06B[14]);
      g.Sound(g.SE_UI[16]);
      g.Sound(g.SE_BG[5]);
    }
    if (g.R6B_OkikuCount_2) {
      g.Hide(g.room06B[17]);
      g.Hide(g.room06B[14]);
      g.Show(g.room06B[15]);
      g.Sound(g.SE_UI[16]);
      g.Sound(g.SE_BG[5]);
    }
    if (g.R6B_OkikuCount_End) {
      g.Hide(g.room06B[15]);
      g.Show(g.room06B[16]);
      g.Hide(g.room06B[17]);
      g.Sound(g.SE_UI[16]);
      g.Sound(g.SE_BG[5]);
      g.Sound(g.SE_BG[67]);
      g.Schedule(Step::R6B_Use5End01, 0.5);
    }
  }
  // Once this flag is set the phases above are skipped, so the view shows element 16 without their
  // sounds and gains move button 14.
  if (g.R6B_Use5_end) {
    g.Show(g.room06B[16]);
    g.Hide(g.room06B[17]);
    g.Show(g.moveButtonRoom06[14]);
  }
  // False both before event 2 and after the piece is taken, so SetShown hides the pair in either
  // case.
  const bool ticket1 = g.flag_Eve02 && !g.ticket01;  // ticket piece 1
  g.SetShown(g.room06B[18], ticket1);
  g.SetShown(g.room06B[19], ticket1);
}

void View7B(GameContext& g) {
  g.Hide(g.room07A[0]);
  g.Show(g.room07C[0]);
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

void View8B(GameContext& g) {
  g.SetShown(g.room08B[5], g.flag_Work03);
  if (!g.flag_Eve02) {
    g.Hide(g.room08B[11]);
    g.Hide(g.room08B[12]);
  }
  // ticket piece 4
  if (!g.ticket04 && g.flag_Eve02) g.Show(g.room08B[11]);
  // A taken piece hides both elements, whatever event 2's flag says.
  if (g.ticket04) {
    g.Hide(g.room08B[12]);
    g.Hide(g.room08B[11]);
  }
}

void View9B(GameContext& g) {
  if (g.flag_Eve02) g.Show(g.room09B[4]);
  g.Hide(g.room09B[3]);
  g.Schedule(Step::R9B_Que10_OFF, 0.1);
}

// This view's table row has no move buttons or covers. It sets inEndingExit, which makes
// ResumeGame put the player back in view 7B.
void ViewExit(GameContext& g) {
  g.Hide(g.room07B[1]);
  g.Show(g.escapeB[0]);
  g.Show(g.escapeB[1]);
  g.Hide(g.upperUI[1]);
  g.Hide(g.bottomUI[1]);
  g.Restart(g.move_ExitStart01);
  // Both delays start now, so the second step follows the first by 4 s.
  g.Schedule(Step::EscapeEventStart01, 8);
  g.Schedule(Step::EscaplePillarStart01, 12);
  // The four collections on the exit view.
  if (g.jobStatusComp) {
    g.Hide(g.escapeB[11]);
    g.Show(g.escapeB[12]);
  }
  if (g.DecoComp) {
    g.Hide(g.escapeB[13]);
    g.Show(g.escapeB[14]);
  }
  if (g.flag_SaleComp) {
    g.Hide(g.escapeB[15]);
    g.Show(g.escapeB[16]);
  }
  if (g.flag_SoulFishComp) {
    g.Hide(g.escapeB[17]);
    g.Show(g.escapeB[18]);
  }
  g.ShowExitGrade();  // events/ExitSequence.cpp
}

}  // namespace nr
