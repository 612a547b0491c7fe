/*
 * Turns SDL's C results into owned strings and screens web addresses before the system sees them.
 */
#include "platform/sdl/Services.h"

#include <SDL.h>

#include <string>

namespace nr::sdl {

bool IsOpenableAddress(std::string_view address) {
  constexpr std::string_view kScheme = "https://";
  if (!address.starts_with(kScheme) || address.size() == kScheme.size()) return false;
  // Read as unsigned, so the bytes of non-ASCII characters (0x80 and up) are not taken for
  // negative values and refused with the control characters.
  for (unsigned char c : address)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

bool SdlServices::OpenUrl(std::string_view address) {
  if (!IsOpenableAddress(address)) {
    Log("refused to open a page that is not a plain https address: " + std::string(address));
    return false;
  }
  const std::string url(address);
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log("could not open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

std::vector<std::string> SdlServices::PreferredLocales() {
  std::vector<std::string> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  // The list ends at an entry without a language. "en" with country "US" becomes "en-US"; without
  // a country it stays "en". Tags are copied, because one SDL_free below releases the list.
  for (const SDL_Locale* l = locales; l->language; ++l) {
    std::string tag = l->language;
    if (l->country) tag += std::string("-") + l->country;
    out.push_back(std::move(tag));
  }
  SDL_free(locales);
  return out;
}

void SdlServices::Log(std::string_view line) {
  SDL_Log("%.*s", static_cast<int>(line.size()), line.data());
}

std::string PlayerDataFolder() {
  char* p = SDL_GetPrefPath("NineRooms", "NineRooms");
  if (!p) return {};
  std::string path = p;
  SDL_free(p);
  return path;
}

}  // namespace nr::sdl
