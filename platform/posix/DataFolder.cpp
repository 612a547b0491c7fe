/*
 * Picks each folder from environment variables alone and returns it as text, without creating it
 * or checking that it exists.
 */
#include "platform/posix/DataFolder.h"

#include <cstdlib>

namespace nr {

std::string PosixDataFolder() {
  constexpr const char* kFolder = "/NineRooms/NineRooms/";
  // An empty or relative value counts as unset, so the result never depends on the working
  // directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return std::string(xdg) + kFolder;
  if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    return std::string(home) + "/.local/share" + kFolder;
  return {};
}

std::string PosixCacheFolder() {
  constexpr const char* kFolder = "/NineRooms/";
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/') return std::string(xdg) + kFolder;
  // HOME=/home/p gives /home/p/.cache/NineRooms/, the slash before .cache coming from the literal.
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return std::string(home) + "/.cache" + kFolder;
  return {};
}

}  // namespace nr
