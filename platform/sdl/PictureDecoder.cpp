/*
 * Turns wanted picture files into ARGB surfaces on one worker thread. Want and Hurry fill the
 * queue; Work takes its front, decodes it with the mutex released and appends the result to the
 * ready list; Take or Claim hands it out, and the surface then belongs to the caller. wake_ tells
 * the worker of work or room, done_ tells waiters that a decode ended.
 */
#include "platform/sdl/PictureDecoder.h"

#include <algorithm>
#include <utility>

#include "platform/PictureLimits.h"
#include "platform/sdl/MediaLibraries.h"

namespace nr::sdl {

DecodedPicture DecodePicture(const std::string& assetDir, const std::string& file) {
  DecodedPicture d;
  d.file = file;
  const std::string path = assetDir + "/" + file;
  // Its header first: a picture past the content limits never reaches the decoder.
  if (!PictureWithinLimits(path, &d.why)) return d;
  const ImageLibrary* image = Image();
  SDL_Surface* decoded = image ? image->Load(path.c_str()) : nullptr;
  if (!decoded) {
    d.why = std::string("did not load (") + SDL_GetError() + ")";
    return d;
  }
  // 32-bit with alpha in the top byte (SDL's own blend path for it is several
  // times faster than the generic one other layouts take), or, when every
  // pixel is opaque, copied rather than blended (a room's 1000x1000 backdrop:
  // 0.3 ms instead of 11).
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  const bool hasAlpha = decoded->format->Amask != 0;
  SDL_FreeSurface(decoded);
  if (!argb) {
    d.why = std::string("did not load (") + SDL_GetError() + ")";
    return d;
  }
  bool opaque = true;
  if (hasAlpha && SDL_LockSurface(argb) == 0) {
    for (int y = 0; y < argb->h && opaque; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
      opaque = std::all_of(row, row + argb->w, [](Uint32 px) { return (px >> 24) == 0xff; });
    }
    SDL_UnlockSurface(argb);
  }
  d.surface = argb;
  d.opaque = opaque;
  return d;
}

PictureDecoder::PictureDecoder(std::string assetDir, size_t readyBytes)
    : assetDir_(std::move(assetDir)), readyBound_(readyBytes), worker_([this] { Work(); }) {}

PictureDecoder::~PictureDecoder() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  // A decode under way is finished first; after the join no worker touches ready_, so it is read
  // without the lock.
  worker_.join();
  for (DecodedPicture& d : ready_) SDL_FreeSurface(d.surface);
}

void PictureDecoder::Want(std::vector<std::string> files) {
  {
    std::lock_guard lock(mutex_);
    queue_.assign(files.begin(), files.end());
  }
  wake_.notify_one();
}

void PictureDecoder::Hurry(const std::string& file) {
  {
    std::lock_guard lock(mutex_);
    if (busy_ == file ||
        std::any_of(ready_.begin(), ready_.end(), [&](const DecodedPicture& d) { return d.file == file; }))
      return;
    // Moved rather than queued twice: a, b, c with c hurried becomes c, a, b.
    queue_.erase(std::remove(queue_.begin(), queue_.end(), file), queue_.end());
    queue_.push_front(file);
  }
  wake_.notify_one();
}

std::optional<DecodedPicture> PictureDecoder::Take() {
  std::optional<DecodedPicture> d;
  {
    std::lock_guard lock(mutex_);
    if (ready_.empty()) return d;
    d = std::move(ready_.front());
    ready_.pop_front();
    readyBytes_ -= d->bytes();
  }
  wake_.notify_one();
  return d;
}

std::optional<DecodedPicture> PictureDecoder::Claim(const std::string& file) {
  std::unique_lock lock(mutex_);
  queue_.erase(std::remove(queue_.begin(), queue_.end(), file), queue_.end());
  // The file is off the queue by now, so the worker cannot start it from there. Work stores the
  // result and clears busy_ under one lock, so the search below sees it.
  done_.wait(lock, [&] { return busy_ != file; });
  auto it = std::find_if(ready_.begin(), ready_.end(), [&](const DecodedPicture& d) { return d.file == file; });
  if (it == ready_.end()) return std::nullopt;
  std::optional<DecodedPicture> d = std::move(*it);
  ready_.erase(it);
  readyBytes_ -= d->bytes();
  lock.unlock();
  wake_.notify_one();
  return d;
}

void PictureDecoder::WaitIdle() {
  std::unique_lock lock(mutex_);
  // A full ready list counts as idle, since the worker then sleeps with files still queued.
  done_.wait(lock, [this] { return busy_.empty() && (queue_.empty() || readyBytes_ >= readyBound_); });
}

// Sleeps until a file is wanted and there is room for its pixels.
void PictureDecoder::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // The bound is checked before a decode, so the last one may pass it: with 16 MiB, four
    // 1000x1000 pictures make 16,000,000 bytes, a fifth still starts and the total is 20,000,000.
    wake_.wait(lock, [this] { return stop_ || (!queue_.empty() && readyBytes_ < readyBound_); });
    if (stop_) return;
    busy_ = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    // Only this thread writes busy_, so it may be read here without the lock.
    DecodedPicture d = DecodePicture(assetDir_, busy_);
    lock.lock();
    readyBytes_ += d.bytes();
    // A failed decode is passed on too, with no surface and zero bytes, so its taker learns why.
    ready_.push_back(std::move(d));
    busy_.clear();
    done_.notify_all();
  }
}

}  // namespace nr::sdl
