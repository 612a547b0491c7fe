/*
 * Builds one table of function pointers for SDL_image and one for SDL_mixer. Each is filled inside
 * a function-local static, so the first call does the work, threads that call meanwhile wait for
 * it, and later calls return the same pointer. Linked builds take the functions' addresses; the
 * others look each one up by name in the shared object and give out the table only when every
 * lookup succeeded.
 */
#include "platform/sdl/MediaLibraries.h"

#include <string>

#if NR_LINK_MEDIA_LIBS
#include <SDL_image.h>
#endif

namespace nr::sdl {
namespace {

#if !NR_LINK_MEDIA_LIBS
// Fills every pointer from the shared object, or fails naming the first missing one.
class Loader {
 public:
  explicit Loader(const char* file) : object_(SDL_LoadObject(file)) {}
  template <typename F>
  Loader& Get(F& fn, const char* name) {
    fn = nullptr;
    // Once a lookup has failed no further one is made, so SDL_GetError() still names the first
    // that was missing. The cast checks nothing: the name must be that of the function whose
    // signature the field declares.
    if (object_ && ok_) fn = reinterpret_cast<F>(SDL_LoadFunction(object_, name));
    ok_ = ok_ && fn;
    return *this;
  }
  bool ok() const { return object_ && ok_; }

 private:
  void* object_;  // kept loaded for the rest of the process
  bool ok_ = true;
};
#endif

}  // namespace

const ImageLibrary* Image() {
  static const ImageLibrary* library = []() -> const ImageLibrary* {
    static ImageLibrary l{};
#if NR_LINK_MEDIA_LIBS
    l = ImageLibrary{&IMG_Init, &IMG_Quit, &IMG_LoadTexture, &IMG_Load, &IMG_SavePNG};
    return &l;
#else
    Loader load("libSDL2_image-2.0.so.0");
    load.Get(l.Init, "IMG_Init").Get(l.Quit, "IMG_Quit").Get(l.LoadTexture, "IMG_LoadTexture");
    load.Get(l.Load, "IMG_Load").Get(l.SavePNG, "IMG_SavePNG");
    // A failure is kept too: nullptr stays the answer for the rest of the process, with no second
    // try.
    return load.ok() ? &l : nullptr;
#endif
  }();
  return library;
}

const MixerLibrary* Mixer() {
  static const MixerLibrary* library = []() -> const MixerLibrary* {
    static MixerLibrary l{};
#if NR_LINK_MEDIA_LIBS
    l = MixerLibrary{&Mix_OpenAudioDevice, &Mix_CloseAudio,    &Mix_AllocateChannels, &Mix_ReserveChannels,
                     &Mix_GroupChannels,   &Mix_QuickLoad_RAW, &Mix_FreeChunk,        &Mix_PlayChannel,
                     &Mix_HaltChannel,     &Mix_GroupOldest,   &Mix_Playing,          &Mix_Volume,
                     &Mix_HookMusic};
    return &l;
#else
    Loader load("libSDL2_mixer-2.0.so.0");
    load.Get(l.OpenAudioDevice, "Mix_OpenAudioDevice").Get(l.CloseAudio, "Mix_CloseAudio");
    load.Get(l.AllocateChannels, "Mix_AllocateChannels").Get(l.ReserveChannels, "Mix_ReserveChannels");
    load.Get(l.GroupChannels, "Mix_GroupChannels").Get(l.QuickLoad_RAW, "Mix_QuickLoad_RAW");
    load.Get(l.FreeChunk, "Mix_FreeChunk").Get(l.PlayChannel, "Mix_PlayChannel");
    load.Get(l.HaltChannel, "Mix_HaltChannel").Get(l.GroupOldest, "Mix_GroupOldest");
    load.Get(l.Playing, "Mix_Playing").Get(l.Volume, "Mix_Volume").Get(l.HookMusic, "Mix_HookMusic");
    return load.ok() ? &l : nullptr;
#endif
  }();
  return library;
}

}  // namespace nr::sdl
