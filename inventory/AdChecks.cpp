// The ad check dialog: a hint costs one rewarded video, and the dialog asks
// first. The video itself is shown by the AdMobReward component, which the
// scene wires to the watch button after PushButton_ADCheck_Watch; its reward
// reaches the game only through the frame refresh.
#include "core/GameManager.h"
#include "core/RewardSource.h"
#include "inventory/HintFlags.h"

namespace nr {
namespace {

// The dialog opens fresh: a "no video" notice from an earlier try goes.
void OpenAdCheck(GameContext& g) {
  g.Sound(g.SE_UI[10]);
  g.Hide(g.ADCheck[1]);
  g.Show(g.ADCheck[0]);
}

// A ticket piece's hint button sets that piece's hint context itself.
void OpenTicketAdCheck(GameContext& g, int piece) {
  g.Sound(g.SE_UI[10]);
  g.*kTicketHintFlags[piece - 1] = true;
  g.Hide(g.ADCheck[1]);
  g.Show(g.ADCheck[0]);
}

}  // namespace

void GameManager::PushButton_ADCheck_Hints() { OpenAdCheck(*this); }
void GameManager::PushButton_ADCheck_Ticket01() { OpenTicketAdCheck(*this, 1); }
void GameManager::PushButton_ADCheck_Ticket02() { OpenTicketAdCheck(*this, 2); }
void GameManager::PushButton_ADCheck_Ticket03() { OpenTicketAdCheck(*this, 3); }
void GameManager::PushButton_ADCheck_Ticket04() { OpenTicketAdCheck(*this, 4); }
void GameManager::PushButton_ADCheck_Ticket05() { OpenTicketAdCheck(*this, 5); }

// Watch. With a video ready the dialog closes and the fade flashes while the
// video comes up. Without one (a load failed, or is still under way) the
// dialog stays and says that no video is available right now, rather than
// flashing the fade for nothing; the component, tapped by the same button,
// asks for a new video meanwhile.
void GameManager::PushButton_ADCheck_Watch() {
  Sound(SE_UI[0]);
  if (!admscript || !admscript->IsRewardReady()) {
    Show(ADCheck[1]);
    return;
  }
  Hide(ADCheck[0]);
  Show(screenFade[1]);
  Schedule(Step::ADCheckYES, 0.5);
}

void GameManager::ADCheckYES() { Hide(screenFade[1]); }

void GameManager::PushButton_ADCheck_Bake() {
  Sound(SE_UI[3]);
  Hide(ADCheck[0]);
  for (auto flag : kTicketHintFlags) this->*flag = false;
}

}  // namespace nr
