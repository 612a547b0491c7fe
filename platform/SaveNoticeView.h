#pragma once
// The save's notices on screen: the engine's own text, never the game's.
// The game logic saves at its save points and is told nothing (file system
// errors are the save package's); the save file (platform/SaveFile.h) says
// what the player should know, and this shows it in the scene's notice
// elements, which every scene includes (assets/scenes/common/save_notice.json,
// assets/SCENE_FORMAT.md "The save notice"):
//   saveNotice            the plate, hidden until there is something to say
//   saveNoticeText        its text, set to the notice's key (texts/*/saves.json)
//   saveNoticeTakeOver    a button, shown when the player may take the save
//                         over from another game (a browser tab); it calls
//                         the engine's step SaveNotice_TakeOver
// A notice shows for a few seconds, carries over scene switches and is
// logged; a scene without the elements only logs it.

#include <string>
#include <string_view>

#include "platform/SaveFile.h"
#include "platform/SceneData.h"

namespace nr {

class Localisation;

// The text key of each notice.
std::string_view SaveNoticeKey(SaveNotice notice);

class SaveNoticeView {
 public:
  static constexpr const char* kTakeOverStep = "SaveNotice_TakeOver";
  static constexpr long kShownFrames = 7 * 60;

  // Once a frame: takes the save file's news and counts the notice down.
  // True when what the scene shows changed.
  bool Frame(SceneData& scene, SaveFile& save, Localisation& texts, const std::function<void(std::string_view)>& log);
  // Frames until the notice shown goes (-1: none is shown).
  long FramesUntilDue() const { return framesLeft_ > 0 ? framesLeft_ : -1; }
  // A scene was put in place: it shows what is being shown.
  void Place(SceneData& scene, Localisation& texts, const std::function<void(std::string_view)>& log);

 private:
  void Apply(SceneData& scene, Localisation& texts, const std::function<void(std::string_view)>& log);
  std::string key_;  // the notice shown; empty: none
  long framesLeft_ = 0;
  bool takeOver_ = false;  // the take-over button is offered
};

}  // namespace nr
