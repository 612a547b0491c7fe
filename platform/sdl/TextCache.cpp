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
constexpr long kHoldFrames = 8;    // a line's size held this long is rendered exactly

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
  for (auto& [key, e] : textures_) {
    SDL_DestroyTexture(e.tex.texture);
    SDL_FreeSurface(e.surface);
  }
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

void TextCache::Family::Asked(long frame, int size) {
  if (askedFrame != frame) {
    if (askedFrame == frame - 1)
      askedBefore.swap(askedNow);
    else
      askedBefore.clear();
    askedNow.clear();
    askedFrame = frame;
  }
  if (std::find(askedNow.begin(), askedNow.end(), size) != askedNow.end()) return;
  askedNow.push_back(size);
  // Drawn the frame before at other sizes only: its size is changing (a
  // slow tween may hold a size for a frame or two, so it counts a while).
  if (!askedBefore.empty() && std::find(askedBefore.begin(), askedBefore.end(), size) == askedBefore.end())
    changedFrame = frame;
}

// A line first seen, or held at its size a while, is rendered exactly.
bool TextCache::Family::Changing(long frame) const { return frame - changedFrame < kHoldFrames; }

// The sizes a changing line is rendered at, a quarter apart: each serves
// the sizes down to four fifths of it, shrunk smoothly.
int TextCache::LadderSize(int pixelSize) {
  int size = kMinPixelSize;
  while (size < pixelSize) size = std::max(size + 1, size * 5 / 4);
  return std::min(size, kMaxPixelSize);
}

TextCache::Texture* TextCache::Get(const std::string& line, int pixelSize, SDL_Color color, bool* interim) {
  *interim = false;
  if (line.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  const int rgb = color.r << 16 | color.g << 8 | color.b;
  // Which texture a line gets is decided by the frames' lists alone, never
  // by what happens to be cached, so any part of a frame drawn again gives
  // the pixels the whole frame would.
  Family& family = families_[Key(line, rgb, 0)];
  Entry* entry = nullptr;
  if (family.Changing(frame_) && LadderSize(pixelSize) != pixelSize) {
    std::string key = Key(line, pixelSize, rgb);
    key += '~';  // the interim one's, at this alpha
    key += static_cast<char>(color.a);
    auto it = textures_.find(key);
    entry = it != textures_.end() ? &it->second : Interim(line, pixelSize, color, key, family);
  }
  if (!entry) {
    const std::string key = Key(line, pixelSize, rgb);
    auto it = textures_.find(key);
    entry = it != textures_.end() ? &it->second : Render(line, pixelSize, color, key, &family);
  }
  entry->lastUsed = frame_;
  *interim = entry->interim;
  return entry->tex.texture ? &entry->tex : nullptr;
}

// The interim texture at that size, shrunk from the rendering at the next
// size of the ladder.
TextCache::Entry* TextCache::Interim(const std::string& line, int pixelSize, SDL_Color color, const std::string& key,
                                     Family& family) {
  const int rgb = color.r << 16 | color.g << 8 | color.b;
  const int from = LadderSize(pixelSize);
  const std::string fromKey = Key(line, from, rgb);
  auto found = textures_.find(fromKey);
  Entry* source = found != textures_.end() ? &found->second : Render(line, from, color, fromKey, &family, true);
  source->lastUsed = frame_;
  if (!source->surface && source->tex.texture) source->surface = RenderSurface(line, from, color);
  if (!source->surface) return nullptr;
  // The interim ones of the frames before go: a zoom passes each size once.
  for (auto it = textures_.begin(); it != textures_.end();)
    if (it->second.interim && it->second.family == &family && it->second.lastUsed < frame_)
      it = Drop(it);
    else
      ++it;
  const float scale = static_cast<float>(pixelSize) / static_cast<float>(from);
  Entry entry;
  entry.family = &family;
  entry.size = pixelSize;
  entry.interim = true;
  entry.tex.w = std::max(1, static_cast<int>(std::lround(source->surface->w * scale)));
  entry.tex.h = std::max(1, static_cast<int>(std::lround(source->surface->h * scale)));
  entry.tex.texture = Shrunk(source->surface, entry.tex.w, entry.tex.h, color.a);
  if (!entry.tex.texture) return nullptr;
  ++family.interims;
  return &textures_.emplace(key, entry).first->second;
}

// Smoothly scaled, its fading multiplied into its alpha: drawn at its own
// size with no colour modulation, the copy takes the software renderer's
// fast blend (a modulated one is several times slower), and gives the same
// pixels whatever part of it a frame draws again.
SDL_Texture* TextCache::Shrunk(SDL_Surface* from, int w, int h, Uint8 alpha) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, from->format->format);
  if (!out) return nullptr;
  SDL_Texture* tex = nullptr;
  if (SDL_SoftStretchLinear(from, nullptr, out, nullptr) == 0) {
    if (alpha != 255 && SDL_LockSurface(out) == 0) {
      const Uint32 amask = out->format->Amask;
      const int shift = out->format->Ashift;
      for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) {
          const Uint32 a = ((row[x] & amask) >> shift) * alpha / 255;
          row[x] = (row[x] & ~amask) | (a << shift);
        }
      }
      SDL_UnlockSurface(out);
    }
    tex = SDL_CreateTextureFromSurface(renderer_, out);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  }
  SDL_FreeSurface(out);
  return tex;
}

TextCache::Entry* TextCache::Render(const std::string& line, int pixelSize, SDL_Color color, const std::string& key,
                                    Family* family, bool keepSurface) {
  Entry entry;
  entry.family = family;
  entry.size = pixelSize;
  if (SDL_Surface* s = RenderSurface(line, pixelSize, color)) {
    entry.tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
    entry.tex.w = s->w;
    entry.tex.h = s->h;
    if (entry.tex.texture) SDL_SetTextureBlendMode(entry.tex.texture, SDL_BLENDMODE_BLEND);
    if (keepSurface)
      entry.surface = s;
    else
      SDL_FreeSurface(s);
  }
  family->sizes.push_back(pixelSize);
  // A failure is cached too, so it is not retried every frame.
  return &textures_.emplace(key, entry).first->second;
}

SDL_Surface* TextCache::RenderSurface(const std::string& line, int pixelSize, SDL_Color color) {
  ++renders_;
  TTF_Font* font = Font(pixelSize);
  return font ? TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{color.r, color.g, color.b, 255}) : nullptr;
}

TextCache::Textures::iterator TextCache::Drop(Textures::iterator it) {
  SDL_DestroyTexture(it->second.tex.texture);
  SDL_FreeSurface(it->second.surface);
  Family& family = *it->second.family;
  if (it->second.interim) {
    --family.interims;
  } else {
    std::vector<int>& sizes = family.sizes;
    sizes.erase(std::remove(sizes.begin(), sizes.end(), it->second.size), sizes.end());
  }
  return textures_.erase(it);
}

void TextCache::Note(const std::string& line, int pixelSize, SDL_Color color) {
  if (line.empty()) return;
  const int rgb = color.r << 16 | color.g << 8 | color.b;
  families_[Key(line, rgb, 0)].Asked(frame_, std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize));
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
    if (frame_ - it->second.lastUsed > kKeepFrames)
      it = Drop(it);
    else
      ++it;
  }
  for (auto it = families_.begin(); it != families_.end();)
    it = it->second.sizes.empty() && it->second.interims == 0 && it->second.askedFrame < frame_ - 1
             ? families_.erase(it)
             : std::next(it);
}

}  // namespace nr::sdl
