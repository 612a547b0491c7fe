// Start-up to the first presented frame, for any SDL2 program: preloaded
// (LD_PRELOAD), it ends the process the moment the program first presents,
// so a whole-process timer (farm-bench) reads exactly that. The game and
// the bare yardstick are timed the same way:
//   LD_PRELOAD=build/release/bench/libfirst_present.so farm-bench -- ninerooms
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  if (real) real(renderer);
  std::fflush(nullptr);
  _exit(0);
}
