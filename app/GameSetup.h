#pragma once
// The game's setup, in one place: where it starts, which scene is the game,
// the languages it has texts in and the outside pages it may open. The
// front-ends (window, screenshot, runner) get all of it from here through
// GameEngineConfig, so a walkthrough sees what the player sees.

#include <string_view>

#include "core/Settings.h"
#include "platform/Languages.h"

namespace nr {

inline constexpr std::string_view kStartSceneName = "TitleScene";  // where the game starts
inline constexpr std::string_view kGameSceneName = "GameScene";    // what `reload` and a restart load
// The element that carries all rooms and the exit view, which the stage's
// SetRoomPanelPosition moves.
inline constexpr std::string_view kRoomPanelElement = "panelRooms";

// The languages, in the order the game offers them, with the system locale
// codes that choose them: the rows of the language switcher's table.
inline constexpr LanguageName kGameLanguages[] = {
#define NR_LANGUAGE(value, number, name, code, traditional, ...) {name, code, traditional},
#include "scenes/Languages.def"
#undef NR_LANGUAGE
};

// The only outside pages the engine opens: the build's settings, which the
// game logic links to by the same names.
inline constexpr auto& kOutsidePages = OutsidePages::all;

// The buttons that open an outside page, by the step they call: a page the
// build has no address for (an empty setting) hides its buttons.
struct PageButton {
  std::string_view step;
  std::string_view page;
};
inline constexpr PageButton kPageButtons[] = {
#define NR_LINK(step, tween, page) {#step, OutsidePages::page},
#include "scenes/SettingsLinks.def"
#undef NR_LINK
    {"PushButton_Review", OutsidePages::review},   // the endings
    {"PushButton_BookURL01", OutsidePages::book},  // the alien's book
};

}  // namespace nr
