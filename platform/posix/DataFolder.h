#pragma once
// The player's data folder found without SDL, where SDL would put it on a
// desktop Unix: $XDG_DATA_HOME/NineRooms/NineRooms/, else
// ~/.local/share/NineRooms/NineRooms/ ("" when neither can be found).

#include <string>

namespace nr {

std::string PosixDataFolder();

}  // namespace nr
