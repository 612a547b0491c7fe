#pragma once
// The player's data folder found without SDL, where SDL would put it on a
// desktop Unix: $XDG_DATA_HOME/NineRooms/NineRooms/, else
// ~/.local/share/NineRooms/NineRooms/ ("" when neither can be found).

#include <string>

namespace nr {

std::string PosixDataFolder();

// The folder for files the game can always make again (its scene cache):
// $XDG_CACHE_HOME/NineRooms/, else ~/.cache/NineRooms/ ("" when neither).
std::string PosixCacheFolder();

}  // namespace nr
