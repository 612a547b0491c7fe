#pragma once
// What the kept stretched and faded copies of pictures share: how long an
// unused one stays, the sizes their textures are made in, and how a
// picture is copied into one as it is.

#include <SDL.h>

namespace nr::sdl {

// Frames an unused copy is kept (a zoom's sizes go, a view's stay).
constexpr long kKeptFrames = 30;

// A copy's texture size, rounded up so a zoom does not make a texture at
// every size it passes.
inline int KeptSize(int v) { return (v + 127) / 128 * 128; }

// The picture copied with no blending and no fading into the current
// render target; its own blend mode and alpha are put back afterwards.
inline bool CopyUnblended(SDL_Renderer* renderer, SDL_Texture* pic, const SDL_Rect* to) {
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  Uint8 alpha = 255;
  SDL_GetTextureBlendMode(pic, &mode);
  SDL_GetTextureAlphaMod(pic, &alpha);
  SDL_SetTextureBlendMode(pic, SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(pic, 255);
  const bool ok = SDL_RenderCopy(renderer, pic, nullptr, to) == 0;
  SDL_SetTextureBlendMode(pic, mode);
  SDL_SetTextureAlphaMod(pic, alpha);
  return ok;
}

}  // namespace nr::sdl
