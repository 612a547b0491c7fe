#pragma once
// Picture files decoded on a worker thread ahead of their first draw, so a
// view that opens finds its pictures ready instead of decoding them inside
// its first frame. Only the decode (file to pixels, in the layout the
// renderer copies fast) happens there; the texture is made on the drawing
// thread, as SDL asks. The decodes waiting to be taken are bounded in
// memory: the worker pauses past the bound until the drawing thread takes
// some.

#include <SDL.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace nr::sdl {

// A picture file's pixels as 32-bit ARGB; no surface when it could not be
// decoded (why says so).
struct DecodedPicture {
  std::string file;
  SDL_Surface* surface = nullptr;
  bool opaque = false;  // every pixel opaque: made a texture without alpha
  std::string why;
  size_t bytes() const { return surface ? static_cast<size_t>(surface->w) * surface->h * 4 : 0; }
};

// Decodes one file (relative to assetDir); safe on any thread.
DecodedPicture DecodePicture(const std::string& assetDir, const std::string& file);

class PictureDecoder {
 public:
  explicit PictureDecoder(std::string assetDir, size_t readyBytes = size_t{16} << 20);
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  // The files to decode next, most wanted first; replaces the earlier list
  // (a decode under way finishes).
  void Want(std::vector<std::string> files);
  // The file decoded next, unless it is decoding or decoded already.
  void Hurry(const std::string& file);
  // A finished decode, oldest first; none when none is ready.
  std::optional<DecodedPicture> Take();
  // The file's decode, needed now: a finished one, or the one under way
  // waited for; none when it is not decoding (taken off the list if it was
  // on it), and the caller decodes it itself.
  std::optional<DecodedPicture> Claim(const std::string& file);
  // Waits until nothing wanted is left to decode, or the finished ones
  // fill the bound (a bench standing in for the time a player looks).
  void WaitIdle();

 private:
  void Work();

  const std::string assetDir_;
  const size_t readyBound_;
  std::mutex mutex_;
  std::condition_variable wake_;   // the worker: work came, or room to put it
  std::condition_variable done_;   // a claimer: the decode under way finished
  std::deque<std::string> queue_;  // guarded by mutex_, as is all below
  std::string busy_;               // the file being decoded; empty: none
  std::deque<DecodedPicture> ready_;
  size_t readyBytes_ = 0;
  bool stop_ = false;
  std::thread worker_;  // last: started once the rest is set
};

}  // namespace nr::sdl
