/*
 * Renders text with a single SDL_ttf font and keeps the results as textures. The font is opened on
 * first use and resized in place, so its size is shared state: each user asks for the size it
 * needs right before measuring or rendering. Drawing stamps an entry with the current frame
 * number, and the end of a frame moves that number on and from time to time drops stale entries.
 * Fitted label sizes are remembered separately.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <vector>

#if __has_include(<sys/mman.h>)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define NR_HAVE_MMAP 1
#else
#define NR_HAVE_MMAP 0
#endif

namespace nr::sdl {
namespace {

constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 512;
constexpr int kMeasureSize = 64;   // size at which labels are measured for fitting
constexpr long kKeepFrames = 180;  // a texture not drawn for this long is dropped
constexpr size_t kMaxFits = 4096;
constexpr long kSweepEvery = 60;  // frames between looks for textures to drop

// The numbers come first, each closed by a bar, so a text that itself contains bars or digits
// cannot produce another entry's key.
std::string Key(const std::string& text, int a, int b, int c) {
  std::string key = std::to_string(a) + '|' + std::to_string(b) + '|' + std::to_string(c) + '|';
  key += text;
  return key;
}

int WrapAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

std::unique_ptr<TextCache> TextCache::Create(SDL_Renderer* renderer, const std::string& fontPath,
                                             std::string* error) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    if (error) *error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return nullptr;
  }
  std::unique_ptr<TextCache> cache(new TextCache(renderer, fontPath));
  if (!cache->Font(kMeasureSize)) {
    if (error)
      *error = "cannot open the font " + fontPath + ": " + TTF_GetError() +
               " (install fonts-wqy-microhei or pass --font FILE)";
    return nullptr;
  }
  return cache;
}

TextCache::~TextCache() {
  // Textures belong to the renderer, so the cache has to go before it does. The font is closed
  // before the mapping is removed, because it reads glyphs from that memory.
  for (auto& [key, e] : textures_) SDL_DestroyTexture(e.tex.texture);
  if (font_) TTF_CloseFont(font_);
#if NR_HAVE_MMAP
  if (mapped_) ::munmap(mapped_, mappedSize_);
#endif
}

SDL_RWops* TextCache::OpenFontFile() {
#if NR_HAVE_MMAP
  if (!mapped_) {
    const int fd = ::open(fontPath_.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0) {
      void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (p != MAP_FAILED) {
        mapped_ = p;
        mappedSize_ = static_cast<size_t>(st.st_size);
      }
    }
    // The mapping stays valid after the descriptor is closed. If mapping failed, the file is read
    // in the ordinary way below.
    if (fd >= 0) ::close(fd);
  }
  if (mapped_) return SDL_RWFromConstMem(mapped_, static_cast<int>(mappedSize_));
#endif
  return SDL_RWFromFile(fontPath_.c_str(), "rb");
}

TTF_Font* TextCache::Font(int pixelSize) {
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  if (!font_) {
    SDL_RWops* file = OpenFontFile();
    // The 1 hands the stream over to SDL_ttf, which closes it with the font or when opening fails.
    // The mapped memory is not freed by that and stays with the cache.
    font_ = file ? TTF_OpenFontRW(file, 1, pixelSize) : nullptr;
    if (!font_) return nullptr;
    fontSize_ = pixelSize;
  }
  if (fontSize_ != pixelSize) {
    if (TTF_SetFontSize(font_, pixelSize) != 0) return nullptr;
    fontSize_ = pixelSize;
  }
  return font_;
}

TextCache::Texture* TextCache::Get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align,
                                   SDL_Color color) {
  if (text.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  wrapWidth = std::max(0, wrapWidth);
  const int rgb = color.r << 16 | color.g << 8 | color.b;
  const std::string key = Key(text, pixelSize, wrapWidth, static_cast<int>(align) << 24 | rgb);
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    Entry entry;
    if (TTF_Font* font = Font(pixelSize)) {
      TTF_SetFontWrappedAlign(font, WrapAlign(align));
      SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255},
                                                      static_cast<Uint32>(wrapWidth));
      if (s) {
        entry.tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
        entry.tex.w = s->w;
        entry.tex.h = s->h;
        SDL_FreeSurface(s);
        if (entry.tex.texture) SDL_SetTextureBlendMode(entry.tex.texture, SDL_BLENDMODE_BLEND);
      }
    }
    ++renders_;
    it = textures_.emplace(key, entry).first;  // a failure is cached too, so it is not retried every frame
  }
  // Stamped for cached failures too, so they age like the rest. The returned pointer survives
  // later insertions into the map, but not the sweep in EndFrame that drops its entry.
  it->second.lastUsed = frame_;
  return it->second.tex.texture ? &it->second.tex : nullptr;
}

int TextCache::FitSize(const std::string& text, int maxW, int maxH) {
  if (text.empty() || maxW <= 0 || maxH <= 0) return kMinPixelSize;
  const std::string key = Key(text, maxW, maxH, 0);
  if (auto it = fits_.find(key); it != fits_.end()) return it->second;
  TTF_Font* font = Font(kMeasureSize);
  int widest = 0, lines = 0;
  size_t start = 0;
  // An empty line counts towards the height but not the width, so "a\n" is two lines. Without a
  // font the loop is skipped and the height alone decides.
  while (font && start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    ++lines;
    start = end + 1;
  }
  const int lineSkip = font ? TTF_FontLineSkip(font) : kMeasureSize;
  // Leave a margin so a label never touches its box's edges.
  float size = kMeasureSize * 0.8f * maxH / std::max(1, lines * lineSkip);
  if (widest > 0) size = std::min(size, kMeasureSize * 0.9f * maxW / widest);
  const int fit = std::clamp(static_cast<int>(size), kMinPixelSize, kMaxPixelSize);
  // Emptied as a whole when full; a lost size is simply measured again.
  if (fits_.size() >= kMaxFits) fits_.clear();
  fits_[key] = fit;
  return fit;
}

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  for (auto it = textures_.begin(); it != textures_.end();) {
    // Sweeps run on every 60th frame, so an entry goes 181 to 240 frames after its last use: last
    // drawn in frame 10, it survives the sweep at 180 (age 170) and is dropped at 240.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.tex.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace nr::sdl
