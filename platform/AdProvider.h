#pragma once
// The advertising service of the engine, as the engine drives it.
//
// The ad components (ads/) see only the SDK classes of core/AdSdk.h. The
// engine owns one AdProvider for its whole life and calls it at four points:
// when a scene has been read (AddLayer: the provider's own elements go on top
// of the scene's tree), when that scene starts or ends, and once per frame,
// between the frame's scheduled steps and its tweens (Frame: due events are
// delivered there, so an SDK event never runs inside a game step or a tap).
//
// The front-end hands the provider to the engine (EngineConfig::adProvider):
// the desktop and the browser the local one (platform/desktop_ads/), a phone
// build one on the mobile ads SDK. Every provider keeps the same promises:
// the SDK's callbacks, which arrive on the SDK's own threads, are only
// queued, and Frame() delivers them on the main loop; objects a component has
// dropped are never called back; AddLayer may add nothing, since the SDK
// draws its own views; Destroy takes a banner off the screen.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/AdSdk.h"
#include "core/Stage.h"
#include "platform/SceneData.h"

namespace nr {

enum class AdsBehaviour { Load, Fail, None };
std::optional<AdsBehaviour> ParseAdsBehaviour(std::string_view name);
std::string_view AdsBehaviourName(AdsBehaviour behaviour);

struct AdsTiming {
  double loadSeconds = 0.5;          // from a request to its loaded or failed event
  double videoSeconds = 5.0;         // a rewarded video's countdown
  double endCardSeconds = 2.0;       // a watched video closes on its own after this
  double interstitialSeconds = 4.0;  // an interstitial closes on its own after this
};

class AdProvider : public MobileAds {
 public:
  // The handler of the full-screen ads' close button.
  static constexpr std::string_view kCloseStep = "AdOverlay_Close";
  // The layer's elements as groups, for the runner: AdBanner[0] the top
  // banner, [1] the bottom one; AdFullScreen[0] the full-screen ad.
  static constexpr const char* kBannerGroup = "AdBanner";
  static constexpr const char* kFullScreenGroup = "AdFullScreen";

  // Adds the provider's own elements on top of a scene that has just been read.
  virtual void AddLayer(SceneData& scene) = 0;
  // Registers the provider's own button handlers with the scene being loaded.
  virtual void RegisterSteps(StepRegistry& registry) = 0;
  // The scene read last has started / the running scene ends.
  virtual void SceneStarted(SceneData& scene) = 0;
  virtual void SceneEnding() = 0;
  // Once per frame: counts down what is shown and delivers the events now due.
  virtual void Frame() = 0;
  // Frames until the next Frame() that has something to do (0: every one,
  // as while a full-screen ad counts down; -1: none until a request).
  virtual long FramesUntilDue() const { return 0; }
  // Whether the provider has shown, hidden or changed any of its elements
  // since the last call (the window draws only frames that change).
  virtual bool TakeVisibleChange() = 0;
  // How later requests are answered.
  virtual void SetBehaviour(AdsBehaviour behaviour) = 0;
};

// Makes the provider for the behaviour asked; the front-end hands it.
using AdProviderFactory = std::function<std::unique_ptr<AdProvider>(AdsBehaviour behaviour)>;

}  // namespace nr
