#pragma once
// The engine: the real implementation of every stage operation. It loads a
// scene file into an element tree, creates the scene's controllers, runs
// frames (taps, scheduled steps, tweens and animations, per-frame updates,
// music) and switches scenes. It knows no game rules; back-ends draw its tree
// and play its sounds, and the headless runner drives it with a virtual clock.
//
// One frame (Frame(), 1/60 s) does, in this order:
//   1. the queued taps: hit-test, then the tapped element's handlers;
//   2. the clock advances one frame and every step now due runs (in due order,
//      equal due times in scheduling order; a step scheduled meanwhile that is
//      already due runs in this frame, after those already due);
//   2b. the ad provider counts down what it shows and delivers its due events;
//       the save file takes its storage's news and its notice is shown or
//       counted down (platform/SaveNoticeView.h);
//   3. tweens, then animations, advance one frame (only those playing); then
//      the steps the animations' event keys reached run, in order;
//   4. every controller's Update(), in creation order;
//   5. music: each track plays while one of its music elements is shown with
//      all its ancestors; only changes reach AudioOut, so hiding and showing
//      an element within one frame neither restarts nor starts anything.
// A SwitchScene is carried out right after the handler, step or Update that
// asked for it returns: the old scene's controllers end, its pending steps are
// dropped, the new scene loads, and the rest of the old frame is not run.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Stage.h"
#include "platform/Backends.h"
#include "platform/AdProvider.h"
#include "platform/ElementTree.h"
#include "platform/FrameRate.h"
#include "platform/Languages.h"
#include "platform/SaveStorage.h"

namespace nr {

struct RunningScene;
class Problems;

using ControllerFactory = std::function<std::unique_ptr<Controller>(std::string_view type, Stage& stage)>;

struct EngineConfig {
  std::string assetDir;      // holds scenes/, texts/, pictures/
  std::string saveDir;       // where the save file lives
  std::string saveFileName;  // the build setting
  // Where scenes read from their files are kept in binary between runs
  // (platform/SceneCache.h); empty: every run reads the files.
  std::string sceneCacheDir;
  // The storage the save file lives in, for the save folder, handed by the
  // front-end (files on a desktop, platform/posix/FileStorage.h; the
  // browser's own store). Null: the game is not saved.
  std::function<std::unique_ptr<SaveStorage>(const std::string& saveDir)> saveStorage;
  // The ad service, handed by the front-end (platform/desktop_ads/ on the
  // desktop and in the browser). Required.
  AdProviderFactory adProvider;
  // The element the stage's SetRoomPanelPosition moves (the game's setup
  // names it); empty: none.
  std::string roomPanelElement;
  std::string language = "English";  // a language name ("Japanese", "English" ...)
  // The languages the game has texts for (empty: English alone); the game's
  // setup hands them down, the engine refuses any other.
  Languages languages;
  ControllerFactory controllers;          // creates the game's controllers by type name
  AudioOut* audio = nullptr;              // may be null (headless): plays are still recorded
  SystemServices* services = nullptr;     // may be null: log to stderr, pages refused
  std::vector<std::string> allowedPages;  // the only addresses OpenExternalPage opens
  // Where the pages shipped with the game lie, as a browser opens them
  // ("file:///usr/share/ninerooms/pages/" on a desktop, "./" on the site).
  // An allowed address that names one ("about.html#credits") opens there,
  // in the game's language; empty: none is shipped, and such an address is
  // refused.
  std::string shippedPages;
  // Buttons that are not shown: every element whose tap calls one of these
  // steps is hidden as its scene loads (a link to a page the build has no
  // address for).
  std::vector<std::string> hiddenButtons;
  // The system language the game is told ("ja", "zh-Hant" ...); empty: the
  // first of the services' preferred locales, or, when there are none, the
  // locale of `language`.
  std::string systemLocale;
  // How the ad provider answers requests (the build's setting unless the
  // command line says otherwise).
  AdsBehaviour ads = ParseAdsBehaviour(NR_ADS_BEHAVIOUR).value_or(AdsBehaviour::Load);
  // Whether a controller type has a field of that name (checks the scene's
  // initialValues); null: names are not checked.
  std::function<bool(std::string_view type, std::string_view field)> knowsField;
  // Keep the clips played for TakePlayedClips. Only a front-end that takes
  // them (the runner) sets it; otherwise nothing is kept, so a long play
  // does not grow a list nobody reads.
  bool recordPlayedClips = false;
  // Whether the files of a scene to switch to are in (the browser's arrive
  // while the title shows); null: always. While not, the switch waits and
  // the scene that asked runs on.
  std::function<bool(std::string_view scene)> sceneFilesIn;
  // Read every scene under <assetDir>/scenes ahead on a worker thread while
  // a scene plays, so that a switch finds the next one read
  // (platform/SceneReadAhead.h); off: each load reads its scene itself.
  bool readScenesAhead = false;
};

// What a front-end has made before the engine exists: its back-ends, the
// save folder and the language it chose.
struct FrontEndParts {
  AudioOut* audio = nullptr;
  SystemServices* services = nullptr;
  std::string saveDir;
  std::string language;  // empty: the game's default
  bool recordPlayedClips = false;
  bool saveIsScratch = false;
};
// The game's one way to configure an engine from a front-end's parts: the
// window, the screenshot path and the runner all build their engine with it.
using EngineConfigFn = std::function<EngineConfig(const FrontEndParts&)>;

class Engine final : public Stage, public StepRegistry {
 public:
  static constexpr int kFramesPerSecond = nr::kFramesPerSecond;

  explicit Engine(EngineConfig config);
  ~Engine() override;

  // Loads and starts a scene; on failure keeps nothing of it, returns false
  // and puts every problem found, one per line, into *error. The scene that
  // was running ends only once the new one has been validated, so a refused
  // scene leaves the old one running. Not to be called from a step: steps use
  // SwitchScene.
  bool LoadScene(std::string_view name, std::string* error);
  const std::string& SceneName() const;
  bool HasScene() const;
  // Waits until the scenes being read ahead are read (a bench's pause off
  // the clock); returns at once when none are.
  void WaitReadAhead();
  // The problems of the last scene switch that failed (empty: none), cleared by reading.
  std::string TakeSwitchError();

  // Queues a tap at a canvas point (origin at the canvas centre, y up); it is
  // delivered at the start of the next frame.
  void QueueTap(float x, float y);
  // Runs the hit-test and the tapped element's handler now; returns the element
  // the tap reached (or -1).
  int32_t TapNow(float x, float y);
  // The element a tap at that point would reach (topmost shown element that
  // takes or blocks taps), or -1.
  int32_t HitTest(float x, float y) const;

  // A finger or the mouse button, at canvas points. Down presses what the
  // hit-test finds there: an element with a tap handler is drawn pressed
  // from then on. Up over that same element taps it (delivered at the start
  // of the next frame, as QueueTap); sliding off it, the element hidden or
  // its scene gone before the up, Drop (released off the canvas) and Cancel
  // end the press without a tap. One press at a time: another pointer's
  // down is ignored while one is held.
  void PointerDown(int64_t pointer, float x, float y);
  void PointerMove(int64_t pointer, float x, float y);
  void PointerUp(int64_t pointer, float x, float y);
  void PointerDrop(int64_t pointer);
  void PointerCancel();
  // The element drawn pressed now, or -1.
  int32_t PressedElement() const;
  // The canvas height (canvas units; the width stays the scene's): brought
  // into the range of platform/CanvasHeight.h, kept across scene switches;
  // 0 puts back the scene's own height.
  void SetCanvasHeight(float height);
  // The back key (Escape): taps the first of the scene's back-key handlers
  // that could be tapped now, through the hit-test, as a finger would. False
  // when the scene has no back-key list (the front-end then leaves the game).
  bool PressBack();

  // Runs one frame of 1/60 s.
  void Frame();
  long FrameCount() const;
  double Now() const;  // seconds of game time since the scene started

  // Runs a registered step now by name; false when there is none.
  bool RunStep(std::string_view name);
  // The names of every step the running scene's controllers registered.
  std::vector<std::string> StepNames() const;

  // What back-ends and the runner read.
  const ElementTree& tree() const;
  const std::vector<Picture>& pictures() const;
  float canvasW() const;
  float canvasH() const;
  // Elements wired to a handler, in scene order (indexed at the scene's load).
  const std::vector<int32_t>& ElementsWithHandler(std::string_view handler) const;
  // An element addressed as GROUP[I], or -1.
  int32_t ElementAt(std::string_view group, int index) const;
  // Where the element is defined, for messages ("FILE: elements[3] \"name\"").
  const std::string& ElementPlace(int32_t id) const;
  // The element of that name, or -1 (without a log line).
  int32_t ElementNamed(std::string_view name) const;
  // The controller of that type in the current scene, or nullptr.
  Controller* FindControllerByType(std::string_view type) const;
  // Clips played since the last call, as "TABLE[I]" (e.g. "SE_UI[5]");
  // always empty unless the config asks to record them.
  std::vector<std::string> TakePlayedClips();
  // The value last set for a mixer parameter, in decibels; nothing when no
  // step has set it yet.
  std::optional<float> MixerParameter(std::string_view name) const;

  // Whether a music track (by name) is playing now.
  bool IsMusicPlaying(std::string_view track) const;
  // Steps waiting in the scheduler.
  size_t PendingSteps() const;

  // Whether anything drawn may have changed since the last call (a scene
  // load, a shown flag, a text, a picture, the room panel, a playing tween or
  // animation); clears the signal. A back-end that draws nothing while it is
  // false draws the same frames as one that always draws.
  bool TakeVisibleChange();
  // Whether a tween or an animation is playing.
  bool Animating() const;
  // Frames until the next frame that may change something by itself: 0
  // while a tween or a one-off animation plays, else until the next key of
  // an idle loop, scheduled step, ad event or save notice's end; -1 when
  // none is (an idle loop is looked ahead kLookAheadFrames). What changes
  // only in answer to these (the controllers' per-frame updates) needs no
  // frames in between; a save written late is not foreseen: a front-end
  // that sleeps still wakes now and then.
  long FramesUntilDue() const;
  static constexpr long kLookAheadFrames = 2 * kFramesPerSecond;
  // The advertising service (the runner switches its behaviour).
  AdProvider& AdService();

  // Languages.
  void SetLanguage(std::string_view language);
  const std::string& Language() const;

  // Stage
  void SetElementShown(ElementRef element, bool shown) override;
  void RestartTween(TweenRef tween) override;
  TweenRef FindTweenById(std::string_view id) override;
  AnimationRef FindAnimation(ElementRef element) override;
  void PlayAnimation(AnimationRef animation) override;
  void PlayAnimationClip(AnimationRef animation, std::string_view clip) override;
  void PlaySound(ClipRef clip) override;
  void ScheduleStep(std::string_view step, double delaySeconds) override;
  void SetCounterText(ElementRef text, int32_t value) override;
  void SetElementText(ElementRef text, std::string_view key) override;
  void SetElementPicture(ElementRef element, PictureRef picture) override;
  void SetRoomPanelPosition(float x, float y) override;
  void SwitchScene(std::string_view sceneName) override;
  void OpenExternalPage(std::string_view address) override;
  void SetMixerParameter(std::string_view name, float decibels) override;
  std::string SystemLocale() override;
  bool HasLanguage(std::string_view name) override;
  void SetCurrentLanguage(std::string_view name) override;
  std::string CurrentLanguage() override;
  void KeepAcrossScenes(ElementRef element) override;
  ElementRef FindElementByName(std::string_view name) override;
  void Log(std::string_view line) override;
  MobileAds& Ads() override;
  ElementGroup FindGroup(std::string_view name) override;
  ClipTable FindSoundTable(std::string_view name) override;
  PictureTable FindPictureTable(std::string_view name) override;
  SoundSourceRef FindSoundSource(std::string_view elementName) override;
  Controller* FindController(ElementRef element, std::string_view type) override;
  std::vector<Property> InitialValues(std::string_view controllerType) override;
  std::optional<std::vector<Property>> ReadSave() override;
  void WriteSave(const std::vector<Property>& properties) override;
  void DeleteSave() override;
  void KeepSaveCopyAside(std::string_view why) override;

  // StepRegistry
  void AddStep(std::string_view name, std::function<void()> run) override;

 private:
  // The steps of a scene load (LoadScene).
  void CreateControllers(RunningScene& fresh, Problems& problems);
  void RegisterInto(RunningScene& scene, Controller& controller);
  void CheckScene(RunningScene& fresh, Problems& problems);
  void EndScene();
  void PlaceScene(std::unique_ptr<RunningScene> fresh);
  void StartScene();
  static void IndexScene(RunningScene& scene);
  void AdvanceMotion(RunningScene& scene, std::vector<int32_t>& fired);
  // Carries out a SwitchScene asked for by the call that just returned; true
  // when a scene load happened (the caller must not go on with the old scene).
  bool AfterCall();

  // Ends the press's hold on its element (it is drawn as before).
  void ReleasePressed();
  // Applies the asked-for canvas height to the running scene.
  void FitScene();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace nr
