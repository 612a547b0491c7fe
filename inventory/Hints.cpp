// The hint panel's way in: after a rewarded ad the frame refresh shows the
// full-screen fade (screenFade[4]) and schedules the panel and this step.
#include "core/GameManager.h"

namespace nr {

// The fade goes again, so it never stays over the stage blocking taps.
void GameManager::HintFadeIN_OFF() { Hide(screenFade[4]); }

}  // namespace nr
