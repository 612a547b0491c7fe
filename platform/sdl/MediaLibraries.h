#pragma once
// SDL_image and SDL_mixer, loaded the first time they are needed rather
// than when the program starts. Between them they pull in some thirty more
// libraries (codecs, a MIDI synthesizer, GLib ...) whose loading would sit
// on the way to the first frame; the greybox shows no picture file, and the
// sound device opens on a worker thread, so neither is needed for it. A
// build with NR_LINK_MEDIA_LIBS (phones, or where loading by name does not
// apply) links them as usual. Only the functions the back-end uses are here.

#include <SDL.h>
#include <SDL_mixer.h>

namespace nr::sdl {

struct ImageLibrary {
  int(SDLCALL* Init)(int flags);
  void(SDLCALL* Quit)();
  SDL_Texture*(SDLCALL* LoadTexture)(SDL_Renderer* renderer, const char* file);
  SDL_Surface*(SDLCALL* Load)(const char* file);
  int(SDLCALL* SavePNG)(SDL_Surface* surface, const char* file);
};

struct MixerLibrary {
  int(SDLCALL* OpenAudioDevice)(int frequency, Uint16 format, int channels, int chunksize, const char* device,
                                int allowedChanges);
  void(SDLCALL* CloseAudio)();
  int(SDLCALL* AllocateChannels)(int channels);
  int(SDLCALL* ReserveChannels)(int channels);
  int(SDLCALL* GroupChannels)(int from, int to, int tag);
  Mix_Chunk*(SDLCALL* QuickLoad_RAW)(Uint8* mem, Uint32 len);
  void(SDLCALL* FreeChunk)(Mix_Chunk* chunk);
  int(SDLCALL* PlayChannel)(int channel, Mix_Chunk* chunk, int loops);
  int(SDLCALL* HaltChannel)(int channel);
  int(SDLCALL* GroupOldest)(int tag);
  int(SDLCALL* Playing)(int channel);
  int(SDLCALL* Volume)(int channel, int volume);
  void(SDLCALL* HookMusic)(void(SDLCALL* mix)(void* udata, Uint8* stream, int len), void* arg);
};

// The library, loaded on the first call (from any thread); nullptr when it
// cannot be loaded, with the reason in SDL_GetError().
const ImageLibrary* Image();
const MixerLibrary* Mixer();

}  // namespace nr::sdl
