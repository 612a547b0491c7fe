#pragma once
// The contract between the game logic and the presentation layer (the stage).
// The logic holds handles and calls these operations; it never draws, never
// creates scene content and never asks whether a handle exists: the scene file
// is validated at load time to supply everything the logic addresses.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AdSdk.h"

namespace nr {

// Handles are indices into the stage's own tables; -1 means "not bound".
// Operations ignore an unbound handle (and log it), so a gap in a scene that
// slipped past validation never crashes the game.
template <typename Tag>
struct Handle {
  int32_t id = -1;
  constexpr bool bound() const { return id >= 0; }
  constexpr bool operator==(const Handle&) const = default;
};
using ElementRef = Handle<struct ElementTag>;      // a scene element (also a text element)
using TweenRef = Handle<struct TweenTag>;          // a tween registered under a string id
using AnimationRef = Handle<struct AnimationTag>;  // the animation player on an element
using ClipRef = Handle<struct ClipTag>;            // a sound clip
using PictureRef = Handle<struct PictureTag>;      // a picture an image element can show
using SoundSourceRef = Handle<struct SoundSourceTag>;

// A named, ordered table of handles addressed by index: a group of elements
// (room01A[4]), of sound clips (SE_UI, SE_BG, SE_EV) or of pictures
// (AnsNNbuttonPicture). Out-of-range indices give an unbound handle instead
// of undefined behaviour.
template <typename Ref>
class RefTable {
 public:
  RefTable() = default;
  explicit RefTable(std::vector<Ref> refs) : refs_(std::move(refs)) {}
  Ref operator[](int index) const {
    return index >= 0 && index < static_cast<int>(refs_.size()) ? refs_[index] : Ref{};
  }
  int size() const { return static_cast<int>(refs_.size()); }

 private:
  std::vector<Ref> refs_;
};
using ElementGroup = RefTable<ElementRef>;
using ClipTable = RefTable<ClipRef>;
using PictureTable = RefTable<PictureRef>;

// One named value of a controller, as the save-data package stores it and as
// the scene file gives initial values.
struct Property {
  enum class Kind { Int, Bool };
  std::string name;
  Kind kind = Kind::Int;
  int32_t value = 0;
};

class Controller;

class Stage {
 public:
  virtual ~Stage() = default;

  // --- The operations the logic calls ---------------------------------------
  // Sets the element's own shown flag; setting the value it has changes nothing.
  virtual void SetElementShown(ElementRef element, bool shown) = 0;
  // Rewinds the tween to its start, start delay included, and plays it.
  virtual void RestartTween(TweenRef tween) = 0;
  // The first tween registered under the id (used only to bind handles).
  virtual TweenRef FindTweenById(std::string_view id) = 0;
  // The animation player attached to the element (used only to bind handles).
  virtual AnimationRef FindAnimation(ElementRef element) = 0;
  // Plays the player's default clip from its start.
  virtual void PlayAnimation(AnimationRef animation) = 0;
  // Plays the named clip from its start.
  virtual void PlayAnimationClip(AnimationRef animation, std::string_view clip) = 0;
  // Plays the clip once on the scene's sound source; plays overlap.
  virtual void PlaySound(ClipRef clip) = 0;
  // Runs the controller step of that name once, after the delay in seconds.
  // Each call is one run; nothing cancels it.
  virtual void ScheduleStep(std::string_view step, double delaySeconds) = 0;
  // Writes the integer in decimal digits (minus sign when negative) into a text.
  virtual void SetCounterText(ElementRef text, int32_t value) = 0;
  // Sets a text element to the text of that localisation key, in the current
  // language (and again in a language chosen later).
  virtual void SetElementText(ElementRef text, std::string_view key) {
    (void)text;
    Log("SetElementText " + std::string(key) + ": this stage shows no texts");
  }
  // Sets the picture an image element shows.
  virtual void SetElementPicture(ElementRef element, PictureRef picture) = 0;
  // Sets the local position of the room panel to (x, y).
  virtual void SetRoomPanelPosition(float x, float y) = 0;
  // Leaves the current scene and loads the named one (after the current step).
  virtual void SwitchScene(std::string_view sceneName) = 0;
  // Opens a web page outside the game.
  virtual void OpenExternalPage(std::string_view address) = 0;
  // Sets an exposed mixer parameter in decibels (0 full, -80 silent), e.g.
  // "BGMVol", "SEVol". The value holds across scene switches.
  virtual void SetMixerParameter(std::string_view name, float decibels) {
    Log("SetMixerParameter " + std::string(name) + ": this stage has no mixer; " + std::to_string(decibels) +
        " dB ignored");
  }
  // The device's system language as a locale tag ("ja-JP", "zh-Hant-TW", "fr").
  virtual std::string SystemLocale() { return {}; }
  // Whether the localisation data holds a language of that name ("Korean").
  virtual bool HasLanguage(std::string_view) { return false; }
  // Makes that language the current one of every localised text.
  virtual void SetCurrentLanguage(std::string_view) {}
  // The package name of the language the texts are shown in now.
  virtual std::string CurrentLanguage() { return {}; }
  // Finds a scene element by its name.
  virtual ElementRef FindElementByName(std::string_view name) = 0;
  // Keeps the element, its children and the controllers attached to them
  // alive across scene switches (as a persistent object): at every later
  // switch they move into the new scene as a child of its root (at the
  // element's own x, y), drawn over it, and those controllers
  // get SceneLoaded() instead of a new Awake/Start. When the new scene has an
  // element of the same name, the kept one takes its place (the new scene's
  // copy and its controllers are dropped), so a scene that declares its own
  // sound controller does not get two. Animations, music and pictures of the
  // kept elements stay behind with their scene; texts are resolved afresh.
  virtual void KeepAcrossScenes(ElementRef element) {
    (void)element;
    Log("KeepAcrossScenes: this stage switches no scenes; ignored");
  }
  // The platform's debug log.
  virtual void Log(std::string_view line) = 0;
  // The advertising SDK (a stage without one serves no ads).
  virtual MobileAds& Ads() { return NoAds(); }

  // --- Binding, once at start-up --------------------------------------------
  virtual ElementGroup FindGroup(std::string_view name) = 0;
  virtual ClipTable FindSoundTable(std::string_view name) = 0;
  virtual PictureTable FindPictureTable(std::string_view name) = 0;
  // The sound source on the named element (the controller's own element).
  virtual SoundSourceRef FindSoundSource(std::string_view elementName) = 0;
  // The controller of that type attached to the element (GetComponent), or nullptr.
  virtual Controller* FindController(ElementRef element, std::string_view type) = 0;

  // --- Scene data for controllers -------------------------------------------
  // The initial values the scene file gives the controller type (may be empty).
  virtual std::vector<Property> InitialValues(std::string_view controllerType) = 0;

  // --- Save-data package ----------------------------------------------------
  // The properties of the save file in file order, or nothing when there is no
  // readable save (a damaged file has been moved aside and logged by then).
  virtual std::optional<std::vector<Property>> ReadSave() = 0;
  // Replaces the save file atomically with these properties, in this order.
  virtual void WriteSave(const std::vector<Property>& properties) = 0;
  // Deletes the save file; nothing happens when there is none.
  virtual void DeleteSave() = 0;
  // Keeps a copy of the save file as last read, byte for byte, beside it
  // (the game had to repair what it held); logs where, with `why`.
  virtual void KeepSaveCopyAside(std::string_view why) {
    Log("save file " + std::string(why) + "; this stage keeps no copy");
  }
};

// What a controller addresses in its scene. The scene loader refuses a scene
// that lacks any of it, naming the file and what is missing.
struct SceneRequirements {
  struct Group {
    std::string name;
    int highestIndex;
  };
  struct Animation {
    std::string group;
    int index;
    std::vector<std::string> clips;
  };
  struct Table {
    std::string name;
    int minSize;
  };
  std::vector<Group> groups;
  std::vector<std::string> tweenIds;
  std::vector<Animation> animations;
  std::vector<Table> soundTables;
  std::vector<Table> pictureTables;
  std::vector<std::string> elements;  // single elements found by name
};

// Where controllers register their handlers and scheduled steps by name.
class StepRegistry {
 public:
  virtual ~StepRegistry() = default;
  virtual void AddStep(std::string_view name, std::function<void()> run) = 0;
};

// A scene controller (GameManager, TitleManager, AdMobReward ...): created by
// the scene, attached to one of its elements, ended with the scene.
class Controller {
 public:
  virtual ~Controller() = default;
  // Registers every handler and scheduled step; called before the scene's
  // handler names are checked, so a scene wiring an unknown name is refused.
  virtual void RegisterSteps(StepRegistry&) {}
  // Adds what this controller addresses in its scene.
  virtual void Require(SceneRequirements&) const {}
  // Once after every controller of the scene exists, before any Start.
  virtual void Awake() {}
  // Once, before the first frame.
  virtual void Start() {}
  // Once per frame, after the frame's scheduled steps and animation.
  virtual void Update() {}
  // A controller kept across scenes (Stage::KeepAcrossScenes), once the next
  // scene has loaded and started: handles found before belong to the old
  // scene, so it binds again here.
  virtual void SceneLoaded() {}
};

// A controller's own step list, checked as GameManager's is: a scene wires a
// step by name ("tap": "Name") and the loader refuses a name no controller of
// the scene registers; scheduling goes through the list's enum, so a
// misspelt step does not compile and a listed step without a body does not
// link. A controller lists its steps in a file of its own, one NR_STEP(name)
// a line (e.g. scenes/TitleSteps.def), and declares:
//
//   class TitleManager : public StepController<TitleManager> {
//    public:
//     explicit TitleManager(Stage& stage) : StepController(stage) {}
//   #define NR_STEP(name) void name();
//   #include "scenes/TitleSteps.def"
//   #undef NR_STEP
//     enum class Step {
//   #define NR_STEP(name) name,
//   #include "scenes/TitleSteps.def"
//   #undef NR_STEP
//     };
//     static constexpr StepRow<TitleManager> kSteps[] = {
//   #define NR_STEP(name) {#name, &TitleManager::name},
//   #include "scenes/TitleSteps.def"
//   #undef NR_STEP
//     };
//   };
//
// and schedules with Schedule(Step::PushButton_Start, 0.5).
template <typename C>
struct StepRow {
  std::string_view name;
  void (C::*run)();
};

template <typename Self>
class StepController : public Controller {
 public:
  void RegisterSteps(StepRegistry& registry) override {
    Self* self = static_cast<Self*>(this);
    for (const StepRow<Self>& row : Self::kSteps) registry.AddStep(row.name, [self, run = row.run] { (self->*run)(); });
  }

 protected:
  explicit StepController(Stage& stage) : stage_(stage) {}
  // Runs the listed step once, after the delay in seconds.
  template <typename StepEnum>
  void Schedule(StepEnum step, double delaySeconds) {
    stage_.ScheduleStep(Self::kSteps[static_cast<size_t>(step)].name, delaySeconds);
  }

  Stage& stage_;
};

}  // namespace nr
