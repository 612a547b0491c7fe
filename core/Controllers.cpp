#include "core/Controllers.h"

#include "ads/AdMobReward.h"
#include "core/GameManager.h"

namespace nr {

std::unique_ptr<Controller> CreateController(std::string_view type, Stage& stage) {
  if (type == "GameManager") return std::make_unique<GameManager>(stage);
  if (type == AdMobReward::kType) return std::make_unique<AdMobReward>(stage);
  return nullptr;
}

}  // namespace nr
