#pragma once
// The advertising SDK as the ad components see it: initialisation, banner
// views, interstitials, rewarded videos and ad requests, with the events each
// of them raises. It is the seam between the ad components (ads/) and
// whatever serves the ads: on the desktop a local provider
// (platform/desktop_ads/DesktopAds.h), on a phone the mobile ads SDK behind
// the same classes (see platform/AdProvider.h for what such a provider must
// keep).
//
// Events are delivered on the main loop, in the engine's own phase of a frame,
// never inside a game step or a tap. A component that drops one of these
// objects hears nothing more from it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace nr {

// A default ad request, as the SDK's request builder makes it.
struct AdRequest {};

// Why a load failed; the components only turn it into text for the log.
struct AdError {
  std::string message;
  const std::string& ToString() const { return message; }
};

// A banner size in canvas units.
struct AdSize {
  float width = 0, height = 0;
};

enum class AdPosition { Top, Bottom };

class BannerView {
 public:
  virtual ~BannerView() = default;
  std::function<void()> OnAdLoaded;
  std::function<void(const AdError&)> OnAdFailedToLoad;
  virtual void LoadAd(const AdRequest& request) = 0;
  // Takes the banner off the screen for good; nothing more is heard from it.
  virtual void Destroy() = 0;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  std::function<void()> OnAdLoaded;
  std::function<void(const AdError&)> OnAdFailedToLoad;
  std::function<void()> OnAdClosed;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  std::function<void()> OnAdLoaded;
  std::function<void(const AdError&)> OnAdFailedToLoad;
  std::function<void()> OnAdClosed;
  std::function<void()> OnUserEarnedReward;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class MobileAds {
 public:
  virtual ~MobileAds() = default;
  // The SDK's full-width value for banner sizes.
  static constexpr float kFullWidth = -1;

  virtual void Initialize(std::function<void()> onComplete) = 0;
  // The anchored adaptive banner size for the current orientation.
  virtual AdSize CurrentOrientationAnchoredAdaptiveBannerWithWidth(float width) = 0;
  virtual std::unique_ptr<BannerView> NewBannerView(std::string_view adUnitId, AdSize size, AdPosition position) = 0;
  virtual std::unique_ptr<InterstitialAd> NewInterstitialAd(std::string_view adUnitId) = 0;
  virtual std::unique_ptr<RewardedAd> NewRewardedAd(std::string_view adUnitId) = 0;
  AdRequest BuildRequest() const { return {}; }
  // Whether the app pauses on iOS while a full-screen ad is shown.
  virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
};

// An SDK that serves nothing: loads never complete, nothing is shown.
namespace silent {

// Objects of an SDK that serves nothing: they take requests and stay silent.
class SilentBanner final : public BannerView {
 public:
  void LoadAd(const AdRequest&) override {}
  void Destroy() override {}
};
class SilentInterstitial final : public InterstitialAd {
 public:
  void LoadAd(const AdRequest&) override {}
  bool IsLoaded() const override { return false; }
  void Show() override {}
  void Destroy() override {}
};
class SilentRewarded final : public RewardedAd {
 public:
  void LoadAd(const AdRequest&) override {}
  bool IsLoaded() const override { return false; }
  void Show() override {}
};

class SilentAds final : public MobileAds {
 public:
  void Initialize(std::function<void()>) override {}
  AdSize CurrentOrientationAnchoredAdaptiveBannerWithWidth(float) override { return {}; }
  std::unique_ptr<BannerView> NewBannerView(std::string_view, AdSize, AdPosition) override {
    return std::make_unique<SilentBanner>();
  }
  std::unique_ptr<InterstitialAd> NewInterstitialAd(std::string_view) override {
    return std::make_unique<SilentInterstitial>();
  }
  std::unique_ptr<RewardedAd> NewRewardedAd(std::string_view) override { return std::make_unique<SilentRewarded>(); }
  void SetiOSAppPauseOnBackground(bool) override {}
};

}  // namespace silent

inline MobileAds& NoAds() {
  static silent::SilentAds ads;
  return ads;
}

}  // namespace nr
