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

constexpr int kMinPixelSize = kMinTextPixels;
constexpr int kMaxPixelSize = kMaxTextPixels;
constexpr int kOpenSize = 64;      // the size the font is opened at
constexpr long kKeepFrames = 180;  // a texture not drawn for this long is dropped
constexpr long kSweepEvery = 60;   // frames between looks for textures to drop

std::string Key(const std::string& text, int a, int b) {
  std::string key = std::to_string(a) + '|' + std::to_string(b) + '|';
  key += text;
  return key;
}

}  // namespace

std::unique_ptr<TextCache> TextCache::Create(SDL_Renderer* renderer, const std::string& fontPath, std::string* error) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    if (error) *error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return nullptr;
  }
  std::unique_ptr<TextCache> cache(new TextCache(renderer, fontPath));
  if (!cache->Font(kOpenSize)) {
    if (error)
      *error = "cannot open the font " + fontPath + ": " + TTF_GetError() +
               " (install fonts-wqy-microhei or pass --font FILE)";
    return nullptr;
  }
  return cache;
}

TextCache::~TextCache() {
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

TextCache::Texture* TextCache::Get(const std::string& line, int pixelSize, SDL_Color color) {
  if (line.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  const int rgb = color.r << 16 | color.g << 8 | color.b;
  const std::string key = Key(line, pixelSize, rgb);
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    Entry entry;
    if (TTF_Font* font = Font(pixelSize)) {
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{color.r, color.g, color.b, 255});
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
  it->second.lastUsed = frame_;
  return it->second.tex.texture ? &it->second.tex : nullptr;
}

void TextCache::Keep(const std::string& line, int pixelSize, SDL_Color color) {
  const int rgb = color.r << 16 | color.g << 8 | color.b;
  auto it = textures_.find(Key(line, std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize), rgb));
  if (it != textures_.end()) it->second.lastUsed = frame_;
}

float TextCache::Width(std::string_view run, int pixelSize) {
  TTF_Font* font = Font(pixelSize);
  if (!font || run.empty()) return 0;
  run_.assign(run);
  int w = 0, h = 0;
  return TTF_SizeUTF8(font, run_.c_str(), &w, &h) == 0 ? static_cast<float>(w) : 0;
}

FontMetrics TextCache::Metrics(int pixelSize) {
  TTF_Font* font = Font(pixelSize);
  if (!font) return {};
  return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontHeight(font)),
          static_cast<float>(TTF_FontLineSkip(font))};
}

bool TextCache::DropsThisFrame() const { return (frame_ + 1) % kSweepEvery == 0; }

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.tex.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace nr::sdl
