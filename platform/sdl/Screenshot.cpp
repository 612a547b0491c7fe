/*
 * Draws element trees into one shared in-memory surface, then copies that surface out or saves it
 * as a PNG. Both public drawing calls go through DrawOffscreen, which checks the size, has Prepare
 * make or reuse the surface, renderer and drawer, and draws. The surface holds only the latest
 * frame, so each caller takes its result before the next draw.
 */
#include "platform/sdl/Screenshot.h"

#include "platform/sdl/MediaLibraries.h"

#include <cmath>
#include <memory>

#include "platform/Engine.h"

namespace nr::sdl {
namespace {

// One software renderer, made on first use and kept for the canvas size it
// was made for, so a run of screenshots reuses fonts and text textures.
struct Offscreen {
  RenderSettings settings;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Renderer> drawer;

  void Release() {
    // Reverse order of making: the drawer works through the renderer, and the renderer draws into
    // the surface. The pointers are cleared so that a second Release does nothing.
    drawer.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    surface = nullptr;
  }
  ~Offscreen() { Release(); }

  bool Prepare(int w, int h, std::string* error) {
    // Only the size is compared. Every failure below ends with surface null, so the next call
    // starts afresh instead of taking a half-made set for a ready one.
    if (surface && surface->w == w && surface->h == h) return true;
    Release();
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
      if (error)
        *error =
            std::string("cannot make a ") + std::to_string(w) + "x" + std::to_string(h) + " image: " + SDL_GetError();
      return false;
    }
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
      if (error) *error = std::string("cannot make an offscreen renderer: ") + SDL_GetError();
      Release();
      return false;
    }
    drawer = Renderer::Create(renderer, settings, error);
    if (!drawer) {
      Release();
      return false;
    }
    return true;
  }
};

Offscreen& TheOffscreen() {
  static Offscreen offscreen;
  return offscreen;
}

bool DrawOffscreen(const ElementTree& tree, const std::vector<Picture>& pictures, float canvasW, float canvasH,
                   std::string* error) {
  // Rounded to the nearest pixel: 1279.6 gives a surface 1280 wide, while Draw still gets the
  // unrounded size and fits it in.
  const int w = static_cast<int>(std::lround(canvasW)), h = static_cast<int>(std::lround(canvasH));
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
    if (error) *error = "the canvas size " + std::to_string(w) + "x" + std::to_string(h) + " cannot be drawn";
    return false;
  }
  Offscreen& o = TheOffscreen();
  if (!o.Prepare(w, h, error)) return false;
  o.drawer->Draw(tree, pictures, canvasW, canvasH);
  // SDL may queue draw commands; without the flush the surface could be read before they have run.
  SDL_RenderFlush(o.renderer);
  return true;
}

}  // namespace

void ConfigureScreenshots(const RenderSettings& settings) {
  Offscreen& o = TheOffscreen();
  // Prepare would keep a drawer of the same size with its old font and folder, so the set is
  // dropped and made again with the new settings.
  o.Release();
  o.settings = settings;
}

SDL_Surface* RenderToSurface(const ElementTree& tree, const std::vector<Picture>& pictures, float canvasW,
                             float canvasH, std::string* error) {
  if (!DrawOffscreen(tree, pictures, canvasW, canvasH, error)) return nullptr;
  // The shared surface is redrawn or freed by later calls, so the caller gets pixels of its own.
  SDL_Surface* copy = SDL_DuplicateSurface(TheOffscreen().surface);
  if (!copy && error) *error = std::string("cannot copy the image: ") + SDL_GetError();
  return copy;
}

bool RenderScreenshot(const Engine& engine, const std::string& path, std::string* error) {
  if (!DrawOffscreen(engine.tree(), engine.pictures(), engine.canvasW(), engine.canvasH(), error)) return false;
  const ImageLibrary* image = Image();
  if (!image || image->SavePNG(TheOffscreen().surface, path.c_str()) != 0) {
    if (error) *error = "cannot write " + path + ": " + SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace nr::sdl
