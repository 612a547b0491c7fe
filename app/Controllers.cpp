/*
 * Matches the type name from a scene file against each known controller in turn and hands the
 * caller a new, owned object tied to the given stage.
 */
#include "app/Controllers.h"

#include "ads/AdMobBanner.h"
#include "ads/AdMobInterstitial.h"
#include "ads/AdMobReward.h"
#include "ads/AdmobStartUp.h"
#include "ads/IDFA.h"
#include "core/GameManager.h"
#include "scenes/EndingManager.h"
#include "scenes/LanguageSwitcher.h"
#include "scenes/SoundManager.h"
#include "scenes/TitleManager.h"

namespace nr {

std::unique_ptr<Controller> CreateController(std::string_view type, Stage& stage) {
  // This name is spelled out here, while the other tests compare with a constant of the class
  // itself, so renaming a kType changes what scene files must say.
  if (type == "GameManager") return std::make_unique<GameManager>(stage);
  if (type == AdMobReward::kType) return std::make_unique<AdMobReward>(stage);
  if (type == AdMobBanner1::kType) return std::make_unique<AdMobBanner1>(stage);
  if (type == AdMobBanner2::kType) return std::make_unique<AdMobBanner2>(stage);
  if (type == AdMobInterstitial::kType) return std::make_unique<AdMobInterstitial>(stage);
  if (type == AdmobStartUp::kType) return std::make_unique<AdmobStartUp>(stage);
  if (type == IDFA::kType) return std::make_unique<IDFA>(stage);
  if (type == TitleManager::kType) return std::make_unique<TitleManager>(stage);
  if (type == SoundManager::kType) return std::make_unique<SoundManager>(stage);
  if (type == LanguageSwitcher::kType) return std::make_unique<LanguageSwitcher>(stage);
// Each NR_ENDING row of the included list becomes one more test, against the controller name in
// that manager's kRow. The dots swallow the row's further columns, which are not needed here.
#define NR_ENDING(scene, manager, ...) \
  if (type == manager::kRow.controller) return std::make_unique<manager>(stage);
#include "scenes/Endings.def"
#undef NR_ENDING
  return nullptr;
}

}  // namespace nr
