/*
 * Makes copies of pictures with their alpha already scaled and their size already fitted, and
 * keeps them between frames. Get looks for a copy that matches exactly. Failing that, it refills
 * an entry not yet used this frame from the pixels kept in memory, and reads the picture back from
 * the renderer only when no such entry exists. The frame counter, advanced by EndFrame, decides
 * which entries may be refilled or dropped.
 */
#include "platform/sdl/Faded.h"

#include <numeric>

#include "platform/sdl/KeptCopy.h"

namespace nr::sdl {

SDL_Texture* FadedPictures::Get(const std::string& file, SDL_Texture* pic, const SDL_Rect& to, const SDL_Rect& shown,
                                Uint8 alpha, bool* switched) {
  *switched = false;
  Entry* entry = nullptr;
  for (Entry& e : entries_)
    if (e.file == file && e.from == pic) {
      if (e.alpha == alpha && SDL_RectEquals(&e.to, &to) && SDL_RectEquals(&e.shown, &shown)) {
        e.used = frame_;
        return e.texture;
      }
      // A texture already handed out this frame must keep its content, so a second size or alpha
      // of the same picture gets an entry of its own.
      if (e.used != frame_) entry = &e;
    }
  if (!entry) {
    Entry e;
    e.file = file;
    e.from = pic;
    if (!ReadPicture(e, pic, switched)) return nullptr;
    entries_.push_back(std::move(e));
    entry = &entries_.back();
  }
  if (!Make(*entry, to, shown, alpha)) return nullptr;
  entry->used = frame_;
  // Within the bound: the least recently drawn go, never one of this frame.
  size_t total = std::accumulate(entries_.begin(), entries_.end(), size_t{0},
                                 [this](size_t sum, const Entry& e) { return sum + Bytes(e); });
  while (total > bound_) {
    size_t oldest = entries_.size();
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].used != frame_ && (oldest == entries_.size() || entries_[i].used < entries_[oldest].used))
        oldest = i;
    // Everything left was used this frame, so the total may stay above the bound until a later
    // call.
    if (oldest == entries_.size()) break;
    total -= Bytes(entries_[oldest]);
    // Erasing shifts the entries behind it, so entry may no longer point at its element after this
    // loop.
    Drop(oldest);
  }
  for (Entry& e : entries_)
    if (e.file == file && e.from == pic && e.used == frame_ && SDL_RectEquals(&e.to, &to)) return e.texture;
  return nullptr;
}

// The picture's pixels: copied unblended into a target and read back.
bool FadedPictures::ReadPicture(Entry& e, SDL_Texture* pic, bool* switched) {
  if (SDL_QueryTexture(pic, nullptr, nullptr, &e.srcW, &e.srcH) != 0) return false;
  if (static_cast<size_t>(e.srcW) * e.srcH * 4 > bound_) return false;
  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, e.srcW, e.srcH);
  if (!target) return false;
  // The caller's render target is put back after the read; switched reports the change even when
  // the read fails.
  SDL_Texture* output = SDL_GetRenderTarget(renderer_);
  *switched = true;
  bool ok = SDL_SetRenderTarget(renderer_, target) == 0;
  if (ok) {
    e.pixels.resize(static_cast<size_t>(e.srcW) * e.srcH);
    ok = CopyUnblended(renderer_, pic, nullptr) &&
         SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, e.pixels.data(), e.srcW * 4) == 0;
    SDL_SetRenderTarget(renderer_, output);
  }
  SDL_DestroyTexture(target);
  return ok;
}

// Nearest pixels, as a picture is stretched: output pixel x of `to` takes
// the picture's column ((2x + 1) * srcW) / (2 * to.w), and its alpha times `alpha`.
bool FadedPictures::Make(Entry& e, const SDL_Rect& to, const SDL_Rect& shown, Uint8 alpha) {
  if (shown.w <= 0 || shown.h <= 0 || to.w <= 0 || to.h <= 0) return false;
  // The texture only grows: a smaller result reuses it and fills just its top-left shown.w by
  // shown.h pixels.
  if (e.texture && (e.capW < shown.w || e.capH < shown.h)) {
    SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
  }
  if (!e.texture) {
    e.capW = KeptSize(shown.w);
    e.capH = KeptSize(shown.h);
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, e.capW, e.capH);
    if (!e.texture) return false;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  }
  void* out = nullptr;
  int pitch = 0;
  const SDL_Rect part{0, 0, shown.w, shown.h};
  if (SDL_LockTexture(e.texture, &part, &out, &pitch) != 0) return false;
  // Worked out once for all rows; shown must lie inside to, or the index leaves the picture. With
  // srcW 4 and to.w 8, x from 0 to 7 gives columns 0, 0, 1, 1, 2, 2, 3, 3.
  std::vector<int> column(static_cast<size_t>(shown.w));
  for (int x = 0; x < shown.w; ++x)
    column[x] = static_cast<int>((2L * (shown.x - to.x + x) + 1) * e.srcW / (2L * to.w));
  for (int y = 0; y < shown.h; ++y) {
    const long sy = (2L * (shown.y - to.y + y) + 1) * e.srcH / (2L * to.h);
    const Uint32* src = e.pixels.data() + sy * e.srcW;
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out) + static_cast<long>(y) * pitch);
    for (int x = 0; x < shown.w; ++x) {
      const Uint32 p = src[column[x]];
      // Adding 127 rounds to nearest: 200 * 150 = 30000 gives 118, where plain division gives 117.
      const Uint32 a = ((p >> 24) * alpha + 127) / 255;
      row[x] = (p & 0x00FFFFFFu) | (a << 24);
    }
  }
  SDL_UnlockTexture(e.texture);
  e.to = to;
  e.shown = shown;
  e.alpha = alpha;
  return true;
}

size_t FadedPictures::Bytes(const Entry& e) const {
  return (e.pixels.size() + static_cast<size_t>(e.capW) * e.capH) * 4;
}

void FadedPictures::EndFrame() {
  // Runs backwards because Drop moves later entries down.
  for (size_t i = entries_.size(); i-- > 0;)
    if (frame_ - entries_[i].used > kKeptFrames) Drop(i);
  ++frame_;
}

void FadedPictures::Drop(size_t i) {
  if (entries_[i].texture) SDL_DestroyTexture(entries_[i].texture);
  entries_.erase(entries_.begin() + static_cast<long>(i));
}

// Must run while the renderer lives, since SDL destroys a renderer's textures along with it.
void FadedPictures::Clear() {
  for (Entry& e : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
}

}  // namespace nr::sdl
