// The message line (messageLine[0] the plate, messageLine[1] its text): what
// a player without sound is told when a tap does nothing visible. Each line
// times out on its own, so the plate goes only when the newest line has had
// its full time; scheduled steps cannot be taken back, hence the count.
#include "core/GameManager.h"

namespace nr {
namespace {
constexpr double kMessageLineSeconds = 2.5;
}  // namespace

void GameContext::Say(std::string_view key) {
  stage_.SetElementText(messageLine[1], key);
  Show(messageLine[0]);
  ++messageLinesShowing_;
  messageLineView_ = RoomNo;
  Schedule(Step::MessageLineOff, kMessageLineSeconds);
}

void GameManager::MessageLineOff() {
  if (messageLinesShowing_ > 0 && --messageLinesShowing_ == 0) Hide(messageLine[0]);
}

void GameManager::WatchMessageLine() {
  if (messageLinesShowing_ > 0 && RoomNo != messageLineView_) Hide(messageLine[0]);
}

}  // namespace nr
