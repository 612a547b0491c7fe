#pragma once
// Creates the game's controllers by the type names scene files use.

#include <memory>
#include <string_view>

#include "core/Stage.h"

namespace nr {

// nullptr for a type the game does not know.
std::unique_ptr<Controller> CreateController(std::string_view type, Stage& stage);

}  // namespace nr
