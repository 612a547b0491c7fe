/*
 * Maps a controller's type name to a new object bound to the given stage and owned by the caller;
 * an unmatched name gives nullptr, so the result must be tested before use.
 */
#include "core/Controllers.h"

#include "ads/AdMobBanner.h"
#include "ads/AdMobInterstitial.h"
#include "ads/AdMobReward.h"
#include "ads/AdmobStartUp.h"
#include "ads/IDFA.h"
#include "core/GameManager.h"

namespace nr {

std::unique_ptr<Controller> CreateController(std::string_view type, Stage& stage) {
  if (type == "GameManager") return std::make_unique<GameManager>(stage);
  if (type == AdMobReward::kType) return std::make_unique<AdMobReward>(stage);
  // One class serves both banners, so the constant passed on tells them apart.
  if (type == kAdMobBanner1.type) return std::make_unique<AdMobBanner>(stage, kAdMobBanner1);
  if (type == kAdMobBanner2.type) return std::make_unique<AdMobBanner>(stage, kAdMobBanner2);
  if (type == AdMobInterstitial::kType) return std::make_unique<AdMobInterstitial>(stage);
  if (type == AdmobStartUp::kType) return std::make_unique<AdmobStartUp>(stage);
  if (type == IDFA::kType) return std::make_unique<IDFA>(stage);
  return nullptr;
}

}  // namespace nr
