#pragma once
// Pictures with alpha of their own drawn fading (a logo zooming out, a door
// giving way): SDL's software renderer blends such a picture at one alpha
// through its slowest blitter, a pixel at a time (6 ms for the title's logo
// plate), but one with its alpha alone several times faster. So the part of
// it that lies on the output is made here at its size with the fading
// multiplied into its alpha, and blended with its alpha alone. Its pixels
// are decided by the paint alone (the output's part of where it is drawn),
// so every region drawn gets the same ones; each frame of a fade makes it
// once, into the texture of the frame before.

#include <SDL.h>

#include <string>
#include <vector>

namespace nr::sdl {

class FadedPictures {
 public:
  FadedPictures(SDL_Renderer* renderer, size_t bytes) : renderer_(renderer), bound_(bytes) {}
  ~FadedPictures() { Clear(); }
  FadedPictures(const FadedPictures&) = delete;
  FadedPictures& operator=(const FadedPictures&) = delete;

  // The picture `pic` (ARGB8888, of file `file`) drawn over `to` at
  // `alpha`, cut to `shown` (the part of `to` on the output): a texture
  // holding that part at its top-left, to be blended with its own alpha;
  // nullptr when it cannot be made. *switched: the render target was
  // switched (the caller's clip must be set again).
  SDL_Texture* Get(const std::string& file, SDL_Texture* pic, const SDL_Rect& to, const SDL_Rect& shown, Uint8 alpha,
                   bool* switched);
  // After each frame drawn.
  void EndFrame();
  void Clear();

 private:
  struct Entry {
    std::string file;
    SDL_Texture* from = nullptr;
    std::vector<Uint32> pixels;  // the picture's, read back once
    int srcW = 0, srcH = 0;
    SDL_Texture* texture = nullptr;  // streaming, ARGB8888
    int capW = 0, capH = 0;
    SDL_Rect to{}, shown{};  // what it holds
    Uint8 alpha = 0;
    long used = 0;
  };
  bool ReadPicture(Entry& e, SDL_Texture* pic, bool* switched);
  bool Make(Entry& e, const SDL_Rect& to, const SDL_Rect& shown, Uint8 alpha);
  size_t Bytes(const Entry& e) const;
  void Drop(size_t i);

  SDL_Renderer* renderer_;
  size_t bound_;
  long frame_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace nr::sdl
