// The sound back-end left alone after one short clip, for counting its
// wakeups with bench/wakeups.sh: a still game with nothing to hear.
//   audio_idle [SECONDS]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/Synth.h"
#include "platform/sdl/Audio.h"

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
  nr::sdl::SdlAudio audio([](std::string_view line) { std::fprintf(stderr, "%.*s\n", int(line.size()), line.data()); });
  if (audio.silent()) return 1;
  nr::SynthSound click;
  click.length = 0.1f;
  audio.Load({click}, {});
  audio.PlayClip(0);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return 0;
}
