/*
 * Passes the game's requests for web pages, locales, logging and a data folder on to SDL. OpenUrl
 * hands an address to the system only after IsOpenableAddress accepts it, and logs both refusals
 * and failures. Strings and lists SDL allocates are copied, then freed here.
 */
#include "platform/sdl/Services.h"

#include <SDL.h>

#include <string>

namespace nr::sdl {

bool IsOpenableAddress(std::string_view address) {
  constexpr std::string_view kScheme = "https://";
  // A page shipped with the game: an .html file of an absolute folder, with
  // no way up out of it.
  constexpr std::string_view kFile = "file:///";
  // Read as unsigned, since bytes above 0x7f could otherwise be negative and be refused as control
  // characters.
  for (unsigned char c : address)
    if (c <= ' ' || c == 0x7f) return false;
  if (address.starts_with(kFile)) {
    const std::string_view file = address.substr(0, address.find_first_of("?#"));
    return file.ends_with(".html") && file.find("/../") == std::string_view::npos &&
           file.find("/./") == std::string_view::npos;
  }
  return address.starts_with(kScheme) && address.size() > kScheme.size();
}

bool SdlServices::OpenUrl(std::string_view address) {
  if (!IsOpenableAddress(address)) {
    Log("refused to open a page that is neither a plain https address nor a page of the game: " + std::string(address));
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
  // The array ends with an entry whose language is null. Country may be null too: "en" with "US"
  // gives "en-US", without it "en".
  for (const SDL_Locale* l = locales; l->language; ++l) {
    std::string tag = l->language;
    if (l->country) tag += std::string("-") + l->country;
    out.push_back(std::move(tag));
  }
  SDL_free(locales);
  return out;
}

// The length is passed because a string_view need not end in a null.
void SdlServices::Log(std::string_view line) { SDL_Log("%.*s", static_cast<int>(line.size()), line.data()); }

std::string PlayerDataFolder() {
  char* p = SDL_GetPrefPath("NineRooms", "NineRooms");
  if (!p) return {};
  std::string path = p;
  SDL_free(p);
  return path;
}

}  // namespace nr::sdl
