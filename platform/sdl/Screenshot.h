#pragma once
// Offscreen screenshots: the current frame of an engine drawn at canvas size
// into memory and written as a PNG. Needs no window and no display.

#include <SDL.h>

#include <string>

#include "platform/ElementTree.h"
#include "platform/sdl/Renderer.h"

namespace nr {
class Engine;
}

namespace nr::sdl {

// Font and picture folder for later screenshots (defaults: the build's).
void ConfigureScreenshots(const RenderSettings& settings);

// Renders the engine's current frame at canvas size and writes it to path as
// a PNG; false with a message in *error when it cannot.
bool RenderScreenshot(const Engine& engine, const std::string& path, std::string* error);

// The same for a bare element tree: a new RGBA surface of canvas size (the
// caller frees it), or nullptr with a message.
SDL_Surface* RenderToSurface(const ElementTree& tree, const std::vector<Picture>& pictures, float canvasW,
                             float canvasH, std::string* error);

}  // namespace nr::sdl
