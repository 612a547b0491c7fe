#include "platform/sdl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/PictureLimits.h"
#include "platform/sdl/Shapes.h"

namespace nr::sdl {
namespace {

SDL_Color ToSdl(Color c) { return SDL_Color{c.r, c.g, c.b, c.a}; }
PixelRect ToPixelRect(const ScreenRect& r) { return {r.x, r.y, r.w, r.h}; }

// A decoded picture as a texture (its layout chosen by DecodePicture);
// frees the pixels.
SDL_Texture* PictureTexture(SDL_Renderer* renderer, DecodedPicture& d) {
  SDL_Surface* argb = std::exchange(d.surface, nullptr);
  if (!argb) return nullptr;
  SDL_Texture* tex = SDL_CreateTexture(renderer, d.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, argb->w, argb->h);
  if (tex && SDL_UpdateTexture(tex, nullptr, argb->pixels, argb->pitch) != 0) {
    SDL_DestroyTexture(tex);
    tex = nullptr;
  }
  SDL_FreeSurface(argb);
  if (tex) SDL_SetTextureBlendMode(tex, d.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return tex;
}

// A picture's (or its kept copy's) fading, set only on change: each change
// costs the software renderer a remap. An opaque one is copied, and blended
// only while it fades.
void SetFading(SDL_Texture* pic, Uint8 alpha) {
  if (Uint8 now = 255; SDL_GetTextureAlphaMod(pic, &now) != 0 || now != alpha) SDL_SetTextureAlphaMod(pic, alpha);
  Uint32 format = 0;
  SDL_QueryTexture(pic, &format, nullptr, nullptr, nullptr);
  if (format != SDL_PIXELFORMAT_RGB888) return;
  const SDL_BlendMode mode = alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (SDL_BlendMode now = mode; SDL_GetTextureBlendMode(pic, &now) != 0 || now != mode)
    SDL_SetTextureBlendMode(pic, mode);
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(SDL_Renderer* renderer, const RenderSettings& settings, std::string* error) {
  auto texts = TextCache::Create(renderer, settings.fontPath, error);
  if (!texts) return nullptr;
  return std::unique_ptr<Renderer>(new Renderer(renderer, settings, std::move(texts)));
}

Renderer::Renderer(SDL_Renderer* renderer, RenderSettings settings, std::unique_ptr<TextCache> texts)
    : renderer_(renderer),
      settings_(std::move(settings)),
      texts_(std::move(texts)),
      pictures_(
          settings_.pictureBytes, [this](const std::string& file) { return LoadPicture(file); },
          [](SDL_Texture* t) { SDL_DestroyTexture(t); }),
      stretched_(renderer, settings_.stretchedBytes),
      faded_(renderer, settings_.stretchedBytes) {
  // SDL's software renderer draws into a surface that keeps its pixels from
  // frame to frame; a GPU's back buffer does not.
  SDL_RendererInfo info{};
  keepsPixels_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  partialAllowed_ = keepsPixels_;
  if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) outputFormat_ = SDL_GetWindowPixelFormat(window);
}

Renderer::~Renderer() {
  decoder_.reset();
  if (held_) SDL_FreeSurface(held_->surface);
  stretched_.Clear();
  faded_.Clear();
  pictures_.Clear();
  DropBeneath();
  if (veil_) SDL_DestroyTexture(veil_);
  for (auto& [rgb, tile] : tiles_) SDL_DestroyTexture(tile);
}

namespace {
// Share of the output above which one whole frame is drawn instead of regions.
constexpr long kWholeFrameShare = 60;  // percent
// Rows of the plain band a fade is copied from.
constexpr int kVeilRows = 256;
}  // namespace

bool Renderer::Draw(const ElementTree& tree, const std::vector<Picture>& pictures, float canvasW, float canvasH) {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  view_ = CanvasView::Fit(canvasW, canvasH, outW, outH);
  if (outW != outW_ || outH != outH_) drawnBefore_ = false;
  outW_ = outW;
  outH_ = outH;
  const SDL_FRect canvas{view_.offsetX, view_.offsetY, canvasW * view_.scale, canvasH * view_.scale};

  // Texts drawn scaled last time are drawn again, at their own size once settled.
  scaledBefore_.swap(scaledTexts_);
  scaledTexts_.clear();
  if (beneathScaled_) beneathValid_ = beneathScaled_ = false;

  if (!decoder_ && settings_.decodeAhead && outputFormat_ != SDL_PIXELFORMAT_UNKNOWN)
    decoder_ = std::make_unique<PictureDecoder>(settings_.assetDir);

  // 1. What the frame draws: the engine's list.
  list_.Build(tree, pictures, DrawView{canvasW, canvasH, view_.scale, view_.offsetX, view_.offsetY});
  for (const Paint& p : list_.paints())
    if (p.kind == PaintKind::Text)
      for (const TextLine& line : p.text->lines) texts_->Note(line.text, p.text->pixelSize, ToSdl(p.color));
  // 2. Where it differs from the last frame drawn.
  FindChanges(PixelBox{0, 0, outW, outH});
  // 3. Those regions, drawn as a whole frame would draw them.
  drawnElements_ = 0;
  drawnArea_ = 0;
  const size_t from = UseBeneath(canvas);
  drewFromBeneath_ = from > 0;
  for (const PixelBox& box : dirty_.boxes()) DrawRegion(box, canvas, from, list_.items().size());
  SDL_RenderSetClipRect(renderer_, nullptr);
  currentClip_ = PixelBox{0, 0, -1, -1};
  // The texts on screen keep their textures, drawn this frame or not.
  if (texts_->DropsThisFrame())
    for (const Paint& p : list_.paints())
      if (p.kind == PaintKind::Text)
        for (const TextLine& line : p.text->lines) texts_->Keep(line.text, p.text->pixelSize, ToSdl(p.color));
  texts_->EndFrame();
  // The plain texture of a fade is made ahead, in a frame that drew little,
  // so the fade's first frame does not pay for it; it is kept from then on.
  if (!veil_ && outputFormat_ != SDL_PIXELFORMAT_UNKNOWN && drawnArea_ * 8 < long{outW_} * outH_)
    MakeVeil(kCanvasColor);
  DecodeAhead(pictures);
  stretched_.EndFrame();
  faded_.EndFrame();
  // What the output now holds, for a layer that comes next frame; a text
  // drawn from an interim texture is drawn again, so it holds no frame.
  shownPrint_ = scaledTexts_.empty() ? PrintOfFirst(list_.items().size()) : 0;
  drawnBefore_ = true;
  return !dirty_.empty();
}

// The regions that differ from the last frame drawn: where an item changed
// (its old pixels and its new ones), appeared or went away. Without a
// previous frame to build on, the whole output.
void Renderer::FindChanges(const PixelBox& output) {
  dirty_.Clear();
  const bool partial = partialAllowed_ && drawnBefore_;
  if (partial) {
    for (const DrawItem& item : list_.items())
      if (item.changed) {
        dirty_.Add(item.was);
        dirty_.Add(item.bounds);
      }
    for (const PixelBox& gone : list_.gone()) dirty_.Add(gone);
    for (const PixelBox& scaled : scaledBefore_) dirty_.Add(scaled);
  }
  if (!partial || dirty_.area() * 100 > Area(output) * kWholeFrameShare) {
    dirty_.Clear();
    dirty_.Add(output);
  }
}

void Renderer::DrawRegion(const PixelBox& region, const SDL_FRect& canvas, size_t from, size_t to) {
  SetClip(region);
  if (from > 0) {
    const SDL_Rect r = ToSdl(region);
    SDL_RenderCopy(renderer_, beneath_, &r, &r);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // The bars, unless the region lies well inside the canvas; then the
    // canvas, unless opaque elements cover all of it there.
    const PixelBox inner{static_cast<int>(std::ceil(canvas.x)) + 1, static_cast<int>(std::ceil(canvas.y)) + 1,
                         static_cast<int>(canvas.w) - 3, static_cast<int>(canvas.h) - 3};
    if (!Contains(inner, region)) {
      const SDL_Rect r = ToSdl(region);
      SDL_SetRenderDrawColor(renderer_, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
      SDL_RenderFillRect(renderer_, &r);
    }
    if (!list_.Covers(Intersection(region, Grown(list_.canvas(), 1)))) {
      SDL_SetRenderDrawColor(renderer_, kCanvasColor.r, kCanvasColor.g, kCanvasColor.b, kCanvasColor.a);
      SDL_RenderFillRectF(renderer_, &canvas);
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const std::vector<DrawItem>& items = list_.items();
  for (size_t i = from; i < to; ++i) {
    const DrawItem& item = items[i];
    if (!Meets(item.bounds, region)) continue;
    SetClip(Intersection(item.clip, region));
    painting_ = item.bounds;
    for (const Paint& p : list_.PaintsOf(item)) DrawPaint(p);
    ++drawnElements_;
  }
  drawnArea_ += Area(region);
}

// A layer is the first item past the bottom one that spreads over the
// whole canvas (an opaque one would have hidden all below it, so it is
// translucent). What lies beneath it is copied while it stays the same; it
// is drawn into the copy when it changed but was steady the frame before
// (or the layer just came), so a scene that moves under a fade is drawn
// straight away rather than twice.
size_t Renderer::UseBeneath(const SDL_FRect& canvas) {
  const std::vector<DrawItem>& items = list_.items();
  size_t layer = 0;
  if (partialAllowed_ && outputFormat_ != SDL_PIXELFORMAT_UNKNOWN)
    for (size_t i = 1; i < items.size() && layer == 0; ++i)
      if (Contains(items[i].bounds, list_.canvas())) layer = i;
  if (layer == 0) {
    lastBelow_ = 0;
    DropBeneath();
    return 0;
  }
  const uint64_t below = PrintOfFirst(layer);
  const bool steady = lastBelow_ == 0 || lastBelow_ == below;
  lastBelow_ = below;
  if (beneathValid_ && beneathPrint_ == below) return layer;
  if (!steady) return 0;

  if (beneath_ && (beneathW_ != outW_ || beneathH_ != outH_)) DropBeneath();
  if (!beneath_) {
    beneath_ = SDL_CreateTexture(renderer_, outputFormat_, SDL_TEXTUREACCESS_TARGET, outW_, outH_);
    if (!beneath_) return 0;
    SDL_SetTextureBlendMode(beneath_, SDL_BLENDMODE_NONE);
    beneathW_ = outW_;
    beneathH_ = outH_;
  }
  // The layer came over a frame that held just what lies beneath it: that
  // frame, on the output, is read back into the copy rather than drawn again.
  if (shownPrint_ == below && ReadBack()) {
    beneathValid_ = true;
    beneathScaled_ = false;
    beneathPrint_ = below;
    return layer;
  }
  SDL_Texture* output = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, beneath_) != 0) return 0;
  currentClip_ = PixelBox{0, 0, -1, -1};  // each target has a clip of its own
  const int drawn = drawnElements_;
  const size_t scaled = scaledTexts_.size();
  DrawRegion(PixelBox{0, 0, outW_, outH_}, canvas, 0, layer);
  beneathScaled_ = scaledTexts_.size() > scaled;
  drawnElements_ = drawn;
  drawnArea_ = 0;
  SDL_SetRenderTarget(renderer_, output);
  currentClip_ = PixelBox{0, 0, -1, -1};
  beneathValid_ = true;
  beneathPrint_ = below;
  return layer;
}

void Renderer::DropBeneath() {
  if (beneath_) SDL_DestroyTexture(beneath_);
  beneath_ = nullptr;
  beneathValid_ = false;
  std::vector<Uint32>().swap(readBack_);
}

// A fingerprint of the list's first n items at this output's size (never 0).
uint64_t Renderer::PrintOfFirst(size_t n) const {
  const std::vector<DrawItem>& items = list_.items();
  uint64_t print = 14695981039346656037ull ^ (static_cast<uint64_t>(outW_) << 32 | static_cast<uint32_t>(outH_));
  for (size_t i = 0; i < n && i < items.size(); ++i)
    print = (print ^ items[i].print ^ static_cast<uint64_t>(items[i].id)) * 1099511628211ull;
  return print | 1;
}

// The output's pixels into the copy beneath (two copies of the screen, a
// fraction of drawing it).
bool Renderer::ReadBack() {
  if (SDL_BYTESPERPIXEL(outputFormat_) != 4) return false;
  readBack_.resize(static_cast<size_t>(outW_) * outH_);
  if (SDL_RenderReadPixels(renderer_, nullptr, outputFormat_, readBack_.data(), outW_ * 4) != 0) return false;
  return SDL_UpdateTexture(beneath_, nullptr, readBack_.data(), outW_ * 4) == 0;
}

void Renderer::DrawPaint(const Paint& p) {
  switch (p.kind) {
    case PaintKind::Fill:
      if (DrawVeil(p)) break;
      AppendFill(p.shape, p.arrow, ToPixelRect(p.rect), p.radius, ToSdl(p.color), mesh_);
      FlushGeometry();
      break;
    case PaintKind::Stroke:
      AppendStroke(p.shape, p.arrow, ToPixelRect(p.rect), p.radius, p.width, ToSdl(p.color), mesh_);
      FlushGeometry();
      break;
    case PaintKind::Image: {
      SDL_Texture* pic = pictures_.Get(*p.file);
      if (!pic) break;
      const auto a = static_cast<Uint8>(std::lround(p.alpha * 255));
      const SDL_FRect dst{p.rect.x, p.rect.y, p.rect.w, p.rect.h};
      if (DrawFaded(*p.file, pic, a, dst) || DrawStretched(*p.file, pic, a, dst)) break;
      SetFading(pic, a);
      SDL_RenderCopyF(renderer_, pic, nullptr, &dst);
      break;
    }
    case PaintKind::Text: DrawText(p); break;
  }
}

// Each line as the engine laid it out, from its own texture.
void Renderer::DrawText(const Paint& p) {
  const TextBlock& block = *p.text;
  float top = p.top;
  for (const TextLine& line : block.lines) {
    bool interim = false;
    TextCache::Texture* t = texts_->Get(line.text, block.pixelSize, ToSdl(p.color), &interim);
    if (t) {
      const Uint8 a = interim ? 255 : p.color.a;  // an interim one holds its alpha
      if (t->alphaMod != a) {                     // set only on change: each change costs the software renderer a remap
        SDL_SetTextureAlphaMod(t->texture, a);
        t->alphaMod = a;
      }
      const SDL_FRect dst{std::floor(p.left + line.x), top, static_cast<float>(t->w), static_cast<float>(t->h)};
      if (interim && (scaledTexts_.empty() || !(scaledTexts_.back() == painting_))) scaledTexts_.push_back(painting_);
      SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
    }
    top += block.metrics.lineSkip;
  }
}

// The very pixels a large translucent plain fill covers (its edges rounded,
// as a plain fill's are); empty for any other paint. Decided by the fill
// alone, so every region of it is drawn the same way.
PixelBox Renderer::VeilBox(const Paint& p) const {
  // Kept for outputs drawn frame after frame (a window, or one whose format
  // it was told); a one-off screenshot would spend more making the texture.
  if (outputFormat_ == SDL_PIXELFORMAT_UNKNOWN) return {};
  if (p.kind != PaintKind::Fill || p.shape != Shape::Rect || p.color.a == 255) return {};
  const int x0 = static_cast<int>(std::lround(p.rect.x)), y0 = static_cast<int>(std::lround(p.rect.y));
  const int x1 = static_cast<int>(std::lround(p.rect.x + p.rect.w));
  const int y1 = static_cast<int>(std::lround(p.rect.y + p.rect.h));
  const PixelBox box = Intersection(PixelBox{x0, y0, x1 - x0, y1 - y0}, PixelBox{0, 0, outW_, outH_});
  // Only where it pays: a small fill is drawn as any other.
  if (IsEmpty(box) || Area(box) * 8 < static_cast<long>(outW_) * outH_) return {};
  return box;
}

// SDL's software blended fill works a pixel at a time; its blit of a
// texture without alpha at one alpha, several times faster.
bool Renderer::DrawVeil(const Paint& p) {
  const PixelBox box = VeilBox(p);
  if (IsEmpty(box)) return false;
  const SDL_Color c = ToSdl(p.color);
  if (!veil_ || !veilFilled_ || veilW_ != outW_ || veilH_ != std::min(outH_, kVeilRows) || c.r != veilColor_.r ||
      c.g != veilColor_.g || c.b != veilColor_.b)
    if (!MakeVeil(c)) return false;
  if (veilColor_.a != c.a) {
    SDL_SetTextureAlphaMod(veil_, c.a);
    veilColor_.a = c.a;
  }
  // The band, copied down the box a band at a time (within the clip).
  for (int y = box.y; y < box.y + box.h; y += veilH_) {
    const int h = std::min(veilH_, box.y + box.h - y);
    const SDL_Rect from{box.x, 0, box.w, h}, to{box.x, y, box.w, h};
    SDL_RenderCopy(renderer_, veil_, &from, &to);
  }
  return true;
}

// The veil: a band as wide as the output and a few rows high, all of it in
// c's colour (opaque until its alpha is set). A band rather than the whole
// output, because making a texture clears all of its memory: one of the
// output's size (8 MiB at 1080x1920) took a frame 5-6 ms to make.
bool Renderer::MakeVeil(SDL_Color c) {
  const int rows = std::min(outH_, kVeilRows);
  if (veil_ && (veilW_ != outW_ || veilH_ != rows)) {
    SDL_DestroyTexture(veil_);
    veil_ = nullptr;
  }
  if (!veil_) {
    veil_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, outW_, rows);
    if (!veil_) return false;
    SDL_SetTextureBlendMode(veil_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(veil_, 255);
    veilW_ = outW_;
    veilH_ = rows;
    veilFilled_ = false;
  }
  if (veilFilled_ && c.r == veilColor_.r && c.g == veilColor_.g && c.b == veilColor_.b) return true;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(veil_, nullptr, &pixels, &pitch) != 0) return false;
  const Uint32 v = (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
  for (int y = 0; y < veilH_; ++y)
    std::fill_n(reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch), veilW_, v);
  SDL_UnlockTexture(veil_);
  Uint8 a = 255;
  SDL_GetTextureAlphaMod(veil_, &a);
  veilColor_ = SDL_Color{c.r, c.g, c.b, a};
  veilFilled_ = true;
  return true;
}

// A picture with alpha of its own drawn fading, from its copy with the
// fading in its alpha (platform/sdl/Faded.h); false when it is not one.
bool Renderer::DrawFaded(const std::string& file, SDL_Texture* pic, Uint8 alpha, const SDL_FRect& dst) {
  if (outputFormat_ == SDL_PIXELFORMAT_UNKNOWN || alpha == 255) return false;
  Uint32 format = 0;
  if (SDL_QueryTexture(pic, &format, nullptr, nullptr, nullptr) != 0 || format != SDL_PIXELFORMAT_ARGB8888)
    return false;
  const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
  const PixelBox shownBox = Intersection(PixelBox{to.x, to.y, to.w, to.h}, PixelBox{0, 0, outW_, outH_});
  if (IsEmpty(shownBox)) return false;
  const SDL_Rect shown = ToSdl(shownBox);
  bool switched = false;
  SDL_Texture* faded = faded_.Get(file, pic, to, shown, alpha, &switched);
  if (switched) {  // each target has a clip of its own
    const PixelBox clip = currentClip_;
    currentClip_ = PixelBox{0, 0, -1, -1};
    SetClip(clip);
  }
  if (!faded) return false;
  const SDL_Rect part{0, 0, shown.w, shown.h};
  SDL_RenderCopy(renderer_, faded, &part, &shown);
  return true;
}

// A picture drawn at another size than its own, from its copy stretched to
// that size (platform/sdl/Stretched.h); false when there is none. Decided by
// the paint alone, so every region of it gets the same pixels; on outputs
// drawn frame after frame, as the veil.
bool Renderer::DrawStretched(const std::string& file, SDL_Texture* pic, Uint8 alpha, const SDL_FRect& dst) {
  if (outputFormat_ == SDL_PIXELFORMAT_UNKNOWN) return false;
  int texW = 0, texH = 0;
  if (SDL_QueryTexture(pic, nullptr, nullptr, &texW, &texH) != 0) return false;
  // Where SDL's software renderer puts a float rectangle: truncated.
  const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
  if ((to.w == texW && to.h == texH) || to.w <= 0 || to.h <= 0) return false;
  bool switched = false;
  SDL_Texture* stretched = stretched_.Get(file, pic, to.w, to.h, &switched);
  if (switched) {  // each target has a clip of its own
    const PixelBox clip = currentClip_;
    currentClip_ = PixelBox{0, 0, -1, -1};
    SetClip(clip);
  }
  if (!stretched) return false;
  SetFading(stretched, alpha);
  const SDL_Rect whole{0, 0, to.w, to.h};
  SDL_RenderCopy(renderer_, stretched, &whole, &to);
  return true;
}

void Renderer::FlushGeometry() {
  if (mesh_.empty() || mesh_.color.a == 0) {
    mesh_.Clear();
    return;
  }
  // Opaque pieces are copied rather than blended: several times faster on the
  // software renderer, and the same pixels.
  SDL_SetRenderDrawBlendMode(renderer_, mesh_.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (mesh_.color.a != 255) TileLargeRects();
  if (!mesh_.rects.empty()) {
    SDL_SetRenderDrawColor(renderer_, mesh_.color.r, mesh_.color.g, mesh_.color.b, mesh_.color.a);
    SDL_RenderFillRectsF(renderer_, mesh_.rects.data(), static_cast<int>(mesh_.rects.size()));
  }
  if (!mesh_.triangles.empty())
    SDL_RenderGeometry(renderer_, nullptr, mesh_.triangles.data(), static_cast<int>(mesh_.triangles.size()), nullptr,
                       0);
  mesh_.Clear();
}

// Large translucent rectangles (a plate fading, a panel's backdrop) are
// copied from a plain tile of their colour at their alpha, as the veil is:
// SDL's software blended fill works a pixel at a time, its blit of a
// texture without alpha at one alpha several times faster. Decided by the
// rectangle alone, so every region of it is drawn the same way; only on
// outputs drawn frame after frame, as the veil.
void Renderer::TileLargeRects() {
  constexpr float kLarge = 128 * 128;
  constexpr int kTile = 256;
  if (outputFormat_ == SDL_PIXELFORMAT_UNKNOWN) return;
  SDL_Texture* tile = nullptr;
  auto large = [&](const SDL_FRect& r) {
    if (r.w * r.h < kLarge) return false;
    if (!tile && !(tile = Tile(mesh_.color))) return false;
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    for (int y = y0; y < y1; y += kTile)
      for (int x = x0; x < x1; x += kTile) {
        const SDL_Rect src{0, 0, std::min(kTile, x1 - x), std::min(kTile, y1 - y)};
        const SDL_Rect dst{x, y, src.w, src.h};
        SDL_RenderCopy(renderer_, tile, &src, &dst);
      }
    return true;
  };
  mesh_.rects.erase(std::remove_if(mesh_.rects.begin(), mesh_.rects.end(), large), mesh_.rects.end());
}

// A 256x256 tile of that colour, with its alpha set; a few are kept.
SDL_Texture* Renderer::Tile(SDL_Color c) {
  const Uint32 rgb = (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
  auto it = std::find_if(tiles_.begin(), tiles_.end(), [rgb](const auto& t) { return t.first == rgb; });
  if (it == tiles_.end()) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, 256, 256);
    if (!t) return nullptr;
    const std::vector<Uint32> pixels(256 * 256, rgb);
    SDL_UpdateTexture(t, nullptr, pixels.data(), 256 * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (tiles_.size() >= 8) {
      SDL_DestroyTexture(tiles_.front().second);
      tiles_.erase(tiles_.begin());
    }
    tiles_.emplace_back(rgb, t);
    it = tiles_.end() - 1;
  }
  if (Uint8 a = 255; SDL_GetTextureAlphaMod(it->second, &a) != 0 || a != c.a) SDL_SetTextureAlphaMod(it->second, c.a);
  return it->second;
}

void Renderer::SetClip(const PixelBox& clip) {
  if (clip == currentClip_) return;
  const SDL_Rect r = ToSdl(clip);
  SDL_RenderSetClipRect(renderer_, &r);
  currentClip_ = clip;
}

PictureCache<SDL_Texture*>::Loaded Renderer::LoadPicture(const std::string& file) {
  std::optional<DecodedPicture> ahead;
  if (held_ && held_->file == file)
    ahead = std::exchange(held_, std::nullopt);
  else if (decoder_)
    ahead = decoder_->Claim(file);
  DecodedPicture d = ahead ? std::move(*ahead) : DecodePicture(settings_.assetDir, file);
  const std::string path = settings_.assetDir + "/" + file;
  const size_t bytes = d.bytes();
  SDL_Texture* tex = PictureTexture(renderer_, d);
  if (!tex) {
    if (d.why.empty()) d.why = std::string("did not load (") + SDL_GetError() + ")";
    SDL_Log("picture %s %s; drawing its greybox instead", path.c_str(), d.why.c_str());
    return {};
  }
  return {tex, bytes};
}

// A picture not decoded yet is answered from its header, and its decode
// starts on the worker: the list asks for every picture of the shown
// elements, those under an opaque cover too (a scene's first frame under
// its fade), and only the ones drawn wait for their pixels.
bool Renderer::HasPicture(const std::string& file) {
  if (decoder_ && !pictures_.Has(file)) {
    if (std::string why; PictureWithinLimits(settings_.assetDir + "/" + file, &why)) {
      decoder_->Hurry(file);
      return true;
    }
  }
  return pictures_.Get(file) != nullptr;
}

// The scene's pictures not yet kept are decoded on the worker while the
// view is drawn from what is; each Draw makes textures of a few finished
// ones. The cache takes them without dropping any the scene names, so its
// bound holds and a view's own pictures stay; what does not fit, or did not
// decode, is not asked for again until the scene changes.
void Renderer::DecodeAhead(const std::vector<Picture>& pictures) {
  if (!decoder_) return;
  uint64_t print = 1469598103934665603ull;
  for (const Picture& p : pictures)
    for (unsigned char c : p.file + '\n') print = (print ^ c) * 1099511628211ull;
  if (print != scenePrint_) {
    scenePrint_ = print;
    sceneFiles_.clear();
    for (const Picture& p : pictures)
      if (!p.file.empty()) sceneFiles_.insert(p.file);
    tried_.clear();
  }
  // Making a texture clears its memory before the pixels are copied in:
  // about 0.7 ms a MiB here, so a frame's share is small. One picture larger
  // than the share goes alone, in a frame that drew under half the output;
  // until then it waits taken, and a frame that draws it takes it at once.
  constexpr size_t kUploadBytes = size_t{2} << 20;
  const bool quiet = drawnArea_ * 2 < long{outW_} * outH_;
  size_t uploaded = 0;
  while (uploaded < kUploadBytes) {
    std::optional<DecodedPicture> d = held_ ? std::exchange(held_, std::nullopt) : decoder_->Take();
    if (!d) break;
    tried_.insert(d->file);
    if (!sceneFiles_.count(d->file) || pictures_.Has(d->file)) {
      SDL_FreeSurface(d->surface);
      continue;
    }
    const size_t bytes = d->bytes();
    if (uploaded + bytes > kUploadBytes && (uploaded > 0 || !quiet)) {
      held_ = std::move(d);
      break;
    }
    if (SDL_Texture* tex = PictureTexture(renderer_, *d)) {
      pictures_.Offer(d->file, {tex, bytes}, [this](const std::string& f) { return sceneFiles_.count(f) == 0; });
      uploaded += bytes;
    }
  }
  std::vector<std::string> want;
  for (const Picture& p : pictures)
    if (!p.file.empty() && !pictures_.Has(p.file) && !tried_.count(p.file) &&
        std::find(want.begin(), want.end(), p.file) == want.end())
      want.push_back(p.file);
  if (want != wanted_) {
    wanted_ = want;
    decoder_->Want(std::move(want));
  }
}

}  // namespace nr::sdl
