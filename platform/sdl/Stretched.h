#pragma once
// Pictures drawn at a size other than their own, kept stretched to it.
// SDL's software renderer draws a scaled picture through a blit that maps
// the clip back into the picture with rounding of its own, so a region
// drawn again would not meet its neighbours pixel for pixel, and its
// blended scaled blit works a pixel at a time (7 ms for a room's backdrop
// zooming while it fades). A picture stretched whole, unblended (SDL's fast
// copy), and that copied 1:1 within the clip gives every region the same
// pixels, and costs a fraction. A steady size is stretched once; a zoom
// stretches each size it passes once, into the texture of the size before.

#include <SDL.h>

#include <string>
#include <vector>

namespace nr::sdl {

class StretchedPictures {
 public:
  // Kept within `bytes`; one not drawn for a while goes.
  StretchedPictures(SDL_Renderer* renderer, size_t bytes) : renderer_(renderer), bound_(bytes) {}
  ~StretchedPictures() { Clear(); }
  StretchedPictures(const StretchedPictures&) = delete;
  StretchedPictures& operator=(const StretchedPictures&) = delete;

  // The picture `pic` (of file `file`) stretched to w x h, at the top-left
  // of the texture returned, in the picture's format; nullptr when it
  // cannot be made. *switched: the render target was switched to make it
  // (the caller's clip must be set again).
  SDL_Texture* Get(const std::string& file, SDL_Texture* pic, int w, int h, bool* switched);
  // After each frame drawn.
  void EndFrame();
  void Clear();
  size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    std::string file;
    SDL_Texture* from = nullptr;  // the picture it was stretched from
    int w = 0, h = 0;             // the size it holds
    SDL_Texture* texture = nullptr;
    int capW = 0, capH = 0;  // the texture's own size
    long used = 0;           // the frame it was last drawn in
  };
  bool Stretch(Entry& e, SDL_Texture* pic, int w, int h);
  void Drop(size_t i);

  SDL_Renderer* renderer_;
  size_t bound_;
  size_t bytes_ = 0;
  long frame_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace nr::sdl
