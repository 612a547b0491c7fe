/*
 * Plays the part of an ad network on the desktop: ads are plain elements added to a scene, shown
 * and hidden as objects load, show and close. The SDK objects hold little themselves; they
 * register with the provider and pass their calls to it. Loads, closings and rewards become events
 * in a queue dated in frames, and callbacks run only when Frame delivers them, never inside the
 * call that caused them. AddLayer must have built the elements before SceneStarted looks them up
 * by name, and SceneEnding lets go of the scene.
 */
#include "platform/desktop_ads/DesktopAds.h"

#include <utility>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/FrameRate.h"

namespace nr {

namespace {

// The layer's elements the provider switches, by name.
constexpr const char* kStripNames[2] = {"adBanner_top", "adBanner_bottom"};
constexpr const char* kFullScreen = "adFullScreen";
constexpr const char* kVideoTitle = "adFullScreen_video";
constexpr const char* kInterstitialTitle = "adFullScreen_interstitial";
constexpr const char* kRewardIn = "adFullScreen_rewardIn";
constexpr const char* kCountdown = "adFullScreen_countdown";
constexpr const char* kDone = "adFullScreen_done";

constexpr float kBannerHeight = 150;  // the anchored adaptive height of a portrait phone, in canvas units
constexpr const char* kFailText = "no ad to show (the desktop ads are set to fail)";

// At least one frame, so a time of 0 still takes effect on a later frame rather than at once.
long Frames(double seconds) { return std::max(1L, std::lround(seconds * kFramesPerSecond)); }

Element Box(std::string name, int32_t parent, float x, float y, float w, float h) {
  Element e;
  e.name = std::move(name);
  e.parent = parent;
  e.x = x;
  e.y = y;
  e.w = w;
  e.h = h;
  e.shape = Shape::None;
  return e;
}

Element Label(std::string name, int32_t parent, float y, float h, std::string key, float size) {
  Element e = Box(std::move(name), parent, 0, y, 900, h);
  e.textKey = std::move(key);
  e.fontSize = size;
  e.textColor = {250, 250, 250, 255};
  return e;
}

class DesktopAds;

// What every desktop SDK object shares: its id with the provider and a
// generation that a new load request or a Destroy moves on, so that an answer
// to an older request is dropped.
struct AdObject {
  // Also tells CallbacksOf which class the untyped SDK pointer refers to, so it must match the
  // class that registers.
  enum class Kind { Banner, Interstitial, Rewarded };
  // A load goes from Loading to Loaded or Failed; a full-screen ad goes on to Showing and Used.
  // Only Loaded can be shown, so each showing needs a load of its own.
  enum class State { Idle, Loading, Loaded, Failed, Showing, Used, Destroyed };
  Kind kind;
  State state = State::Idle;
  long generation = 0;
  explicit AdObject(Kind k) : kind(k) {}
};

// Holds raw pointers to the SDK objects while they hold a reference back, so the provider must
// outlive every object it hands out.
class DesktopAds final : public AdProvider {
 public:
  DesktopAds(AdsBehaviour behaviour, AdsTiming timing) : behaviour_(behaviour), timing_(timing) {}

  // --- MobileAds -------------------------------------------------------------
  void Initialize(std::function<void()> onComplete) override {
    // With None the callback is never called. Otherwise it comes with a later frame; id 0 belongs
    // to no object, as ids start at 1.
    if (behaviour_ != AdsBehaviour::None) Queue(0, EventKind::Initialized, 0, std::move(onComplete));
  }
  AdSize CurrentOrientationAnchoredAdaptiveBannerWithWidth(float width) override {
    // Until a scene has started, the full width is the initial value of canvasW_.
    return {width == kFullWidth ? canvasW_ : width, kBannerHeight};
  }
  std::unique_ptr<BannerView> NewBannerView(std::string_view, AdSize size, AdPosition position) override;
  std::unique_ptr<InterstitialAd> NewInterstitialAd(std::string_view) override;
  std::unique_ptr<RewardedAd> NewRewardedAd(std::string_view) override;
  void SetiOSAppPauseOnBackground(bool) override {}  // no such thing on the desktop

  // --- AdProvider ------------------------------------------------------------
  void AddLayer(SceneData& scene) override;
  void RegisterSteps(StepRegistry& registry) override {
    // The step captures `this`, so the provider must live as long as the step can run. The close
    // button made in AddLayer names the same step.
    registry.AddStep(kCloseStep, [this] { CloseFullScreen(); });
  }
  void SceneStarted(SceneData& scene) override {
    // Points into the running scene; valid only until SceneEnding clears it.
    tree_ = &scene.tree;
    canvasW_ = scene.canvasW;
    auto find = [&](const char* name) {
      auto it = scene.elementByName.find(name);
      // A missing element becomes -1, which SetShown and ShowCountdown pass over.
      return it == scene.elementByName.end() ? -1 : it->second;
    };
    for (int p = 0; p < 2; ++p) strip_[p] = find(kStripNames[p]);
    fullScreen_ = find(kFullScreen);
    videoTitle_ = find(kVideoTitle);
    interstitialTitle_ = find(kInterstitialTitle);
    rewardIn_ = find(kRewardIn);
    countdown_ = find(kCountdown);
    done_ = find(kDone);
  }
  void SceneEnding() override {
    // The scene's components have dropped their objects by now; whatever is
    // still queued belongs to nobody.
    events_.clear();
    showing_ = -1;
    stripOwner_[0] = stripOwner_[1] = -1;
    tree_ = nullptr;
  }
  void Frame() override;
  // Tells how many frames can pass before this provider has work: 0 while a full-screen ad runs,
  // since its clock counts every frame, and -1 when nothing is queued. At tick 100 with events due
  // at 130 and 112 the answer is 12.
  long FramesUntilDue() const override {
    if (showing_ >= 0) return 0;
    long soonest = -1;
    for (const Event& e : events_) {
      const long frames = std::max(0L, e.due - tick_);
      if (soonest < 0 || frames < soonest) soonest = frames;
    }
    return soonest;
  }
  // Reading clears the flag, so a change is reported once.
  bool TakeVisibleChange() override { return std::exchange(visibleChange_, false); }
  void SetBehaviour(AdsBehaviour behaviour) override { behaviour_ = behaviour; }

  // --- Used by the SDK objects ----------------------------------------------
  int Register(AdObject* object, void* sdkObject) {
    int id = nextId_++;
    objects_[id] = {object, sdkObject};
    return id;
  }
  void Unregister(int id) {
    // Events still queued for the id now find no object and are dropped in Deliver.
    objects_.erase(id);
    if (showing_ == id) HideFullScreen();
    for (int p = 0; p < 2; ++p)
      if (stripOwner_[p] == id) SetStrip(p, -1);
  }
  void RequestLoad(int id, AdObject& object) {
    ++object.generation;
    object.state = AdObject::State::Loading;
    // How it is answered is decided when the answer is due, as a network
    // would: switching to "fail" fails the requests still out.
    Queue(id, EventKind::Answer, object.generation, {}, Frames(timing_.loadSeconds));
  }
  // Destroy: nothing more is heard from the object, and it leaves the screen.
  void Retire(int id, AdObject& object) {
    ++object.generation;
    object.state = AdObject::State::Destroyed;
    if (showing_ == id) HideFullScreen();
    for (int p = 0; p < 2; ++p)
      if (stripOwner_[p] == id) SetStrip(p, -1);
  }
  void ShowFullScreen(int id, AdObject& object);

 private:
  // Answer covers both success and failure; the other kinds already say what happened.
  enum class EventKind { Initialized, Answer, Closed, Earned };
  struct Event {
    // The value of tick_ from which Frame may deliver it.
    long due;
    // An id rather than a pointer, because the object may be gone by the time the event is due.
    int id;
    EventKind kind;
    long generation;
    std::function<void()> callback;  // Initialized only
  };
  struct Live {
    AdObject* object;
    void* sdkObject;
  };
  struct Callbacks {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failed;
    std::function<void()> closed, earned;
  };
  static Callbacks CallbacksOf(AdObject::Kind kind, void* sdk);

  // The default delay of one frame keeps an event out of the frame that queues it: queued at tick
  // 100, it is due at 101. Callers can therefore finish their own work before any handler runs.
  void Queue(int id, EventKind kind, long generation, std::function<void()> callback = {}, long delayFrames = 1) {
    events_.push_back({tick_ + delayFrames, id, kind, generation, std::move(callback)});
  }
  void Deliver(const Event& event);
  void SetShown(int32_t element, bool shown) {
    // An element already in the wanted state raises no change, so repeated calls cost no redraw
    // request.
    if (!tree_ || element <= 0 || element >= tree_->size() || tree_->at(element).shown == shown) return;
    tree_->at(element).shown = shown;
    visibleChange_ = true;
  }
  // The latest banner to load at an edge takes the strip over. Destroying the earlier one then
  // leaves the strip up, since callers clear it only for its owner.
  void SetStrip(int position, int owner) {
    stripOwner_[position] = owner;
    SetShown(strip_[position], owner >= 0);
  }
  // Takes the ad off without any event, which is what a destroyed object needs; CloseFullScreen
  // adds the Closed event. The children keep their state until ShowFullScreen sets them again.
  void HideFullScreen() {
    showing_ = -1;
    SetShown(fullScreen_, false);
  }
  void CloseFullScreen() {
    if (showing_ < 0) return;
    // Kept before HideFullScreen resets showing_.
    int id = showing_;
    auto it = objects_.find(id);
    HideFullScreen();
    if (it == objects_.end()) return;
    it->second.object->state = AdObject::State::Used;
    // Closing a video before its countdown ends sends only this, since Frame queues Earned at
    // zero. A reward already queued still arrives first, as events keep their order.
    Queue(id, EventKind::Closed, it->second.object->generation);
  }
  void ShowCountdown(long framesLeft) {
    if (!tree_ || countdown_ <= 0) return;
    // Rounded up, so the last frame before the end still reads 1, and kFramesPerSecond + 1 frames
    // read 2.
    long seconds = (framesLeft + kFramesPerSecond - 1) / kFramesPerSecond;
    std::string text = std::to_string(seconds);
    // The number changes once a second, so most frames stop here and report no change.
    if (tree_->at(countdown_).text == text) return;
    tree_->at(countdown_).text = std::move(text);
    visibleChange_ = true;
  }

  AdsBehaviour behaviour_;
  AdsTiming timing_;
  // Counts calls of Frame and runs on across scenes; due times are measured against it.
  long tick_ = 0;
  int nextId_ = 1;
  std::map<int, Live> objects_;
  std::vector<Event> events_;

  // The layer of the running scene.
  ElementTree* tree_ = nullptr;
  bool visibleChange_ = false;
  float canvasW_ = 1080;
  // Index 0 is the top strip, 1 the bottom one, here and in stripOwner_.
  int32_t strip_[2] = {-1, -1};
  // The id of the banner that shows in each strip, or -1 when it is hidden.
  int stripOwner_[2] = {-1, -1};
  int32_t fullScreen_ = -1, videoTitle_ = -1, interstitialTitle_ = -1, rewardIn_ = -1, countdown_ = -1, done_ = -1;

  // The full-screen ad on screen (-1: none) and its clock.
  int showing_ = -1;
  long videoLeft_ = 0;    // frames of the countdown left; 0 once watched
  long endCardLeft_ = 0;  // frames until a watched video or an interstitial closes itself
  bool earned_ = false;
};

// --- The SDK objects ---------------------------------------------------------

class DesktopBanner final : public BannerView {
 public:
  // Registers its own address as the exact class, which is what lets Deliver and CallbacksOf cast
  // it back.
  DesktopBanner(DesktopAds& ads, AdPosition position)
      : ads_(ads), position_(position), id_(ads.Register(&object_, this)) {}
  ~DesktopBanner() override { ads_.Unregister(id_); }
  // The banner appears by itself once the load succeeds; there is no separate step to show it.
  void LoadAd(const AdRequest&) override { ads_.RequestLoad(id_, object_); }
  void Destroy() override { ads_.Retire(id_, object_); }
  AdPosition position() const { return position_; }

 private:
  DesktopAds& ads_;
  AdPosition position_;
  AdObject object_{AdObject::Kind::Banner};
  int id_;
};

class DesktopInterstitial final : public InterstitialAd {
 public:
  explicit DesktopInterstitial(DesktopAds& ads) : ads_(ads), id_(ads.Register(&object_, this)) {}
  ~DesktopInterstitial() override { ads_.Unregister(id_); }
  void LoadAd(const AdRequest&) override { ads_.RequestLoad(id_, object_); }
  // False again as soon as the ad is shown, until another load succeeds.
  bool IsLoaded() const override { return object_.state == AdObject::State::Loaded; }
  void Show() override { ads_.ShowFullScreen(id_, object_); }
  void Destroy() override { ads_.Retire(id_, object_); }

 private:
  DesktopAds& ads_;
  AdObject object_{AdObject::Kind::Interstitial};
  int id_;
};

// Works like the interstitial but can also earn a reward; its kind is what makes ShowFullScreen
// run a countdown.
class DesktopRewarded final : public RewardedAd {
 public:
  explicit DesktopRewarded(DesktopAds& ads) : ads_(ads), id_(ads.Register(&object_, this)) {}
  ~DesktopRewarded() override { ads_.Unregister(id_); }
  void LoadAd(const AdRequest&) override { ads_.RequestLoad(id_, object_); }
  bool IsLoaded() const override { return object_.state == AdObject::State::Loaded; }
  void Show() override { ads_.ShowFullScreen(id_, object_); }

 private:
  DesktopAds& ads_;
  AdObject object_{AdObject::Kind::Rewarded};
  int id_;
};

// Only the position matters here: the ad unit id and the size are ignored, as AddLayer has already
// fixed the strips' size.
std::unique_ptr<BannerView> DesktopAds::NewBannerView(std::string_view, AdSize, AdPosition position) {
  return std::make_unique<DesktopBanner>(*this, position);
}
std::unique_ptr<InterstitialAd> DesktopAds::NewInterstitialAd(std::string_view) {
  return std::make_unique<DesktopInterstitial>(*this);
}
std::unique_ptr<RewardedAd> DesktopAds::NewRewardedAd(std::string_view) {
  return std::make_unique<DesktopRewarded>(*this);
}

// --- The layer ---------------------------------------------------------------

void DesktopAds::AddLayer(SceneData& scene) {
  ElementTree& tree = scene.tree;
  const float w = scene.canvasW, h = scene.canvasH;
  // Parents must be added before their children, because the returned id is what links a child to
  // its parent. The name entered here is what SceneStarted searches for.
  auto add = [&](Element e) {
    int32_t id = tree.Add(e);
    if (e.parent >= 0) tree.at(e.parent).children.push_back(id);
    scene.elementPlaces.push_back("the desktop ad layer: " + e.name);
    scene.elementByName.emplace(e.name, id);
    return id;
  };
  int32_t layer = add(Box("adLayer", ElementTree::kRoot, 0, 0, w, h));
  std::vector<int32_t>& banners = scene.groups[kBannerGroup];
  for (int p = 0; p < 2; ++p) {
    // Positions are measured from the middle of the parent, with y upward: on a canvas 1920 high
    // the top strip's centre is at 885, so its upper edge lies at 960, the canvas edge.
    float y = (p == 0 ? 1 : -1) * (h - kBannerHeight) / 2;
    Element strip = Box(kStripNames[p], layer, 0, y, w, kBannerHeight);
    strip.anchor = p == 0 ? Anchor::Top : Anchor::Bottom;  // a banner sticks to its edge of a tall phone
    // Neutral ad space in the bars' style: the dark plate with its brass
    // edge, and a quiet steel label that says what the space is for.
    strip.shape = Shape::Rect;
    strip.color = {36, 38, 46, 255};
    strip.outlineColor = {138, 106, 58, 255};
    strip.outlineWidth = 4;
    strip.textKey = "ad_banner";
    strip.fontSize = 36;
    strip.textColor = {180, 188, 198, 255};
    strip.blocksTaps = true;
    // Stays hidden until SetStrip gives it an owner.
    strip.shown = false;
    banners.push_back(add(strip));
  }
  Element full = Box(kFullScreen, layer, 0, 0, w, h);
  full.shape = Shape::Rect;
  full.color = {16, 16, 22, 245};
  // Keeps taps from reaching the game behind the ad.
  full.blocksTaps = true;
  full.shown = false;
  int32_t fs = add(full);
  scene.groups[kFullScreenGroup] = {fs};
  add(Label(kVideoTitle, fs, 560, 100, "ad_video_title", 60));
  add(Label(kInterstitialTitle, fs, 560, 100, "ad_interstitial_title", 60));
  Element screen = Box("adFullScreen_screen", fs, 0, 60, 860, 560);
  screen.shape = Shape::Rounded;
  screen.color = {58, 96, 150, 255};
  int32_t scr = add(screen);
  add(Label(kRewardIn, scr, 170, 80, "ad_video_reward_in", 44));
  // Has no text key, as ShowCountdown writes its number directly.
  Element count = Box(kCountdown, scr, 0, -20, 400, 220);
  count.fontSize = 180;
  count.textColor = {250, 250, 250, 255};
  add(count);
  // Shares the screen with the countdown; ShowFullScreen and Frame make sure only one of the two
  // is shown.
  add(Label(kDone, scr, 0, 300, "ad_video_done", 48));
  // A child of the panel itself, so it is there from the first frame and a video can be closed
  // before the reward.
  Element close = Box("adFullScreen_close", fs, 360, 820, 280, 120);
  close.anchor = Anchor::Top;
  close.shape = Shape::Rounded;
  close.color = {240, 240, 240, 255};
  close.textKey = "ad_close";
  close.fontSize = 44;
  close.handler = std::string(kCloseStep);
  add(close);
}

void DesktopAds::ShowFullScreen(int id, AdObject& object) {
  // A refused call changes nothing: an ad asked for while another is up stays Loaded and can be
  // shown later.
  if (object.state != AdObject::State::Loaded || showing_ >= 0 || !tree_) return;
  object.state = AdObject::State::Showing;
  showing_ = id;
  bool video = object.kind == AdObject::Kind::Rewarded;
  earned_ = false;
  // An interstitial starts with 0, which sends Frame straight to the closing clock.
  videoLeft_ = video ? Frames(timing_.videoSeconds) : 0;
  endCardLeft_ = video ? Frames(timing_.endCardSeconds) : Frames(timing_.interstitialSeconds);
  SetShown(fullScreen_, true);
  // Each child is set both ways, since the previous ad may have been of the other kind or have
  // left its end card up.
  SetShown(videoTitle_, video);
  SetShown(interstitialTitle_, !video);
  SetShown(rewardIn_, video);
  SetShown(countdown_, video);
  SetShown(done_, false);
  ShowCountdown(videoLeft_);
}

// --- The frame ---------------------------------------------------------------

void DesktopAds::Frame() {
  ++tick_;
  // The two clocks run one after the other. With 300 video frames and 120 for the end card, the
  // reward is queued on the 300th frame and the ad closes itself on the 420th.
  if (showing_ >= 0) {
    if (videoLeft_ > 0) {
      ShowCountdown(--videoLeft_);
      if (videoLeft_ == 0) {
        // Watched to the end: the reward is earned now, the end card says so.
        earned_ = true;
        auto it = objects_.find(showing_);
        if (it != objects_.end()) Queue(showing_, EventKind::Earned, it->second.object->generation);
        SetShown(rewardIn_, false);
        SetShown(countdown_, false);
        SetShown(done_, true);
      }
    } else if (--endCardLeft_ <= 0) {
      CloseFullScreen();
    }
  }
  // Deliver what is due, in the order it was queued; a handler may queue more,
  // which waits for a later frame. Most frames have nothing due.
  if (std::none_of(events_.begin(), events_.end(), [&](const Event& e) { return e.due <= tick_; })) return;
  // Due events are moved out before any is delivered, because a handler may queue more and so
  // reallocate events_ under a running loop.
  std::vector<Event> due;
  // Stable, so both the waiting and the due events keep the order in which they were queued.
  auto split = std::stable_partition(events_.begin(), events_.end(), [&](const Event& e) { return e.due > tick_; });
  std::move(split, events_.end(), std::back_inserter(due));
  events_.erase(split, events_.end());
  for (const Event& e : due) Deliver(e);
}

void DesktopAds::Deliver(const Event& event) {
  // Handled before the lookup, as this event has no object.
  if (event.kind == EventKind::Initialized) {
    if (event.callback) event.callback();
    return;
  }
  auto it = objects_.find(event.id);
  // Two loads in quick succession queue answers for generations 1 and 2; the first no longer
  // matches, so the caller hears one answer, not two.
  if (it == objects_.end() || it->second.object->generation != event.generation) return;
  AdObject& object = *it->second.object;
  EventKind kind = event.kind;
  bool loaded = false, failed = false;
  if (kind == EventKind::Answer) {
    // The object simply stays in Loading.
    if (behaviour_ == AdsBehaviour::None) return;  // never answered
    loaded = behaviour_ == AdsBehaviour::Load;
    failed = !loaded;
  }
  // Copies of the object's callbacks: a handler may drop the very object
  // that calls it.
  Callbacks on = CallbacksOf(object.kind, it->second.sdkObject);
  if (loaded) {
    // State and strip are set before the handler runs, so it can call Show at once. Nothing may
    // touch `object` after a handler, which may have deleted it.
    object.state = AdObject::State::Loaded;
    if (object.kind == AdObject::Kind::Banner)
      SetStrip(static_cast<DesktopBanner*>(it->second.sdkObject)->position() == AdPosition::Top ? 0 : 1, event.id);
    if (on.loaded) on.loaded();
  } else if (failed) {
    object.state = AdObject::State::Failed;
    if (on.failed) on.failed(AdError{kFailText});
  } else if (kind == EventKind::Earned) {
    if (on.earned) on.earned();
  } else if (kind == EventKind::Closed) {
    if (on.closed) on.closed();
  }
}

// Read at delivery, so handlers assigned after LoadAd but before the answer still count. Callbacks
// a kind doesn't have stay empty, and Deliver tests each before calling it.
DesktopAds::Callbacks DesktopAds::CallbacksOf(AdObject::Kind kind, void* sdk) {
  switch (kind) {
    case AdObject::Kind::Banner: {
      auto* b = static_cast<DesktopBanner*>(sdk);
      return {b->OnAdLoaded, b->OnAdFailedToLoad, {}, {}};
    }
    case AdObject::Kind::Interstitial: {
      auto* a = static_cast<DesktopInterstitial*>(sdk);
      return {a->OnAdLoaded, a->OnAdFailedToLoad, a->OnAdClosed, {}};
    }
    case AdObject::Kind::Rewarded: {
      auto* a = static_cast<DesktopRewarded*>(sdk);
      return {a->OnAdLoaded, a->OnAdFailedToLoad, a->OnAdClosed, a->OnUserEarnedReward};
    }
  }
  return {};
}

}  // namespace

// The class is local to this unit, so callers reach it only through the AdProvider interface.
std::unique_ptr<AdProvider> MakeDesktopAds(AdsBehaviour behaviour, AdsTiming timing) {
  return std::make_unique<DesktopAds>(behaviour, timing);
}

}  // namespace nr
