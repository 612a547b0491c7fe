/*
 * Decides between SDL's software and accelerated renderers. ReadDisplayFacts gathers what the
 * system shows, and ChooseRenderer turns those facts and the parsed wish into a decision with its
 * reason, touching no system state itself. An explicit wish wins before any fact is looked at.
 */
#include "platform/sdl/RendererChoice.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace nr::sdl {

bool ParseRendererKind(std::string_view name, RendererKind* kind) {
  if (name == "auto")
    *kind = RendererKind::Auto;
  else if (name == "software")
    *kind = RendererKind::Software;
  else if (name == "accelerated")
    *kind = RendererKind::Accelerated;
  else
    return false;
  return true;
}

RendererDecision ChooseRenderer(RendererKind wanted, const DisplayFacts& f) {
  if (wanted == RendererKind::Software) return {true, "asked for on the command line"};
  if (wanted == RendererKind::Accelerated) return {false, "asked for on the command line"};
  if (f.videoDriver == "offscreen" || f.videoDriver == "dummy")
    return {true, "the " + f.videoDriver + " video driver has no GPU"};
  if (f.softwareGlForced) return {true, "LIBGL_ALWAYS_SOFTWARE asks for software GL"};
  // Must come before the gpuNode test: where nodes are not searched for, gpuNode stays empty and
  // would read as no GPU.
  if (!f.gpuNodesApply) return {false, "the platform draws with its GPU"};
  if (f.gpuNode.empty()) return {true, "no GPU render node in /dev/dri"};
  return {false, "GPU render node " + f.gpuNode};
}

DisplayFacts ReadDisplayFacts() {
  DisplayFacts f;
  if (const char* d = SDL_GetCurrentVideoDriver()) f.videoDriver = d;
  const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  // Unset, empty and "0" all count as not forced; "1" counts as forced.
  f.softwareGlForced = forced && *forced && std::string_view(forced) != "0";
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code ec;
  // With the error_code overloads a missing or unreadable /dev/dri ends the loop instead of
  // throwing, leaving gpuNode empty.
  for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().rfind("renderD", 0) == 0) {
      f.gpuNode = it->path().string();
      break;
    }
#else
  f.gpuNodesApply = false;
#endif
  return f;
}

}  // namespace nr::sdl
