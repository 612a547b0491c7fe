#pragma once
// Which SDL renderer draws the window. Where the display offers no GPU
// (a plain X server, a virtual desktop), SDL's OpenGL renderer runs on a
// software GL driver: slow to create, heavy in memory and slower per frame
// than SDL's own software renderer drawing straight into the window. Where a
// GPU exists, the accelerated renderer is the better one.

#include <string>
#include <string_view>

namespace nr::sdl {

enum class RendererKind { Auto, Software, Accelerated };

// "auto", "software" or "accelerated"; false for anything else.
bool ParseRendererKind(std::string_view name, RendererKind* kind);

struct RendererDecision {
  bool software = false;
  std::string why;  // for the log
};

// What the system offers, as far as the choice needs it.
struct DisplayFacts {
  std::string videoDriver;        // SDL's ("x11", "wayland", "offscreen" ...)
  std::string gpuNode;            // a GPU render node found ("" : none), Linux only
  bool gpuNodesApply = true;      // false where GPUs are not found that way (phones, Windows, macOS)
  bool softwareGlForced = false;  // LIBGL_ALWAYS_SOFTWARE is set
};

RendererDecision ChooseRenderer(RendererKind wanted, const DisplayFacts& facts);

// The facts of this system (SDL's video subsystem must be running).
DisplayFacts ReadDisplayFacts();

}  // namespace nr::sdl
