/*
 * Keeps stretched copies of pictures in render-target textures, within a byte budget. Get returns
 * an exact match if it has one, else restretches into an idle texture of the same file, else makes
 * a new one, evicting the least recently drawn. An entry stamped with the current frame is neither
 * overwritten nor evicted, so EndFrame must run after each frame to release it.
 */
#include "platform/sdl/Stretched.h"

#include <algorithm>

#include "platform/sdl/KeptCopy.h"

namespace nr::sdl {

SDL_Texture* StretchedPictures::Get(const std::string& file, SDL_Texture* pic, int w, int h, bool* switched) {
  *switched = false;
  for (Entry& e : entries_)
    if (e.from == pic && e.w == w && e.h == h && e.file == file) {
      e.used = frame_;
      return e.texture;
    }
  // A zoom: the texture of another size of the picture, not drawn this frame.
  for (Entry& e : entries_)
    if (e.file == file && e.used != frame_ && e.capW >= w && e.capH >= h) {
      *switched = true;
      return Stretch(e, pic, w, h) ? e.texture : nullptr;
    }
  Uint32 format = 0;
  if (SDL_QueryTexture(pic, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  Entry e;
  e.file = file;
  e.capW = KeptSize(w);
  e.capH = KeptSize(h);
  // Counted at four bytes a pixel whatever the format, as Drop subtracts it: 512 x 256 is 524288
  // bytes.
  const size_t size = static_cast<size_t>(e.capW) * e.capH * 4;
  if (size > bound_) return nullptr;
  // Room for it: the least recently drawn go first, never one drawn this frame.
  while (bytes_ + size > bound_) {
    // The entry count stands for "none found"; it stays so when everything kept was drawn this
    // frame.
    size_t oldest = entries_.size();
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].used != frame_ && (oldest == entries_.size() || entries_[i].used < entries_[oldest].used))
        oldest = i;
    if (oldest == entries_.size()) return nullptr;
    Drop(oldest);
  }
  e.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, e.capW, e.capH);
  if (!e.texture) return nullptr;
  SDL_SetTextureBlendMode(e.texture, format == SDL_PIXELFORMAT_RGB888 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  bytes_ += size;
  entries_.push_back(std::move(e));
  *switched = true;
  // Stretched in place, since e has been moved from; on failure Drop gives its bytes back.
  if (!Stretch(entries_.back(), pic, w, h)) {
    Drop(entries_.size() - 1);
    return nullptr;
  }
  return entries_.back().texture;
}

bool StretchedPictures::Stretch(Entry& e, SDL_Texture* pic, int w, int h) {
  SDL_Texture* output = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, e.texture) != 0) return false;
  // Copied as it is, alpha and all: the picture's own fading and blending
  // apply when the stretch is drawn.
  const SDL_Rect to{0, 0, w, h};
  const bool ok = CopyUnblended(renderer_, pic, &to);
  SDL_SetRenderTarget(renderer_, output);
  e.from = pic;
  // A failed copy is marked 0 x 0, so no real size matches its pixels, while its texture can still
  // be reused.
  e.w = ok ? w : 0;
  e.h = ok ? h : 0;
  e.used = frame_;
  return ok;
}

void StretchedPictures::EndFrame() {
  // Backwards, because Drop shifts the later entries down.
  for (size_t i = entries_.size(); i-- > 0;)
    if (frame_ - entries_[i].used > kKeptFrames) Drop(i);
  ++frame_;
}

void StretchedPictures::Drop(size_t i) {
  bytes_ -= static_cast<size_t>(entries_[i].capW) * entries_[i].capH * 4;
  SDL_DestroyTexture(entries_[i].texture);
  entries_.erase(entries_.begin() + static_cast<long>(i));
}

void StretchedPictures::Clear() {
  for (Entry& e : entries_) SDL_DestroyTexture(e.texture);
  entries_.clear();
  bytes_ = 0;
}

}  // namespace nr::sdl
