// The opening demo of a fresh game: view 1B with the player held still, the
// opening fade gone after 2 s, and control handed over after 10 s.
#include "core/GameManager.h"

namespace nr {

void GameManager::BeginOpeningDemo() {
  RoomNo = ROOM01B;
  DisplayRoom();  // while inOpningDemo is false the view hides the character and its buttons
  SpiritsScore = 0;
  Restart(move_Room1AtoB_1);
  Restart(move_Room1AtoB_2);
  Restart(move_inRoom1B_1);
  Play(Charamove_inRoom1B);
  Hide(room01A[2]);
  Show(room01A[3]);
  Show(opningDemo[0]);
  Schedule(Step::OpFadeOFF01, 2);
  Schedule(Step::OpeningDemoEnd01, 10);
}

void GameManager::OpFadeOFF01() { Hide(screenFade[3]); }

void GameManager::OpeningDemoEnd01() {
  Show(room01C[0]);
  Show(moveButtonRoom01[10]);
  Sound(SE_UI[7]);
  inOpningDemo = true;
  ShowPlayScreen();
}

// The end of the demo and a resumed game both land here. The status bar's
// tweens and animations are bound only once the status bar is shown.
void GameManager::ShowPlayScreen() {
  Hide(opningDemo[0]);
  Hide(opningDemo[1]);
  Show(upperUI[0]);
  Show(upperUI[5]);
  Show(BGM_obj[0]);
  BindStatusBarHandles();
}

}  // namespace nr
