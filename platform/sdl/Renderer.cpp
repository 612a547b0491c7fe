#include "platform/sdl/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/Shapes.h"

namespace nr::sdl {
namespace {

constexpr float kDefaultOutline = 4;  // canvas units, as scene files default it
constexpr float kTextPadShare = 0.04f;  // of the element's width, at most
constexpr float kTextPadEm = 0.4f;      // of the font size, at most

SDL_Color Faded(Color c, float alpha) {
  const float a = std::clamp(c.a * alpha, 0.0f, 255.0f);
  return SDL_Color{c.r, c.g, c.b, static_cast<Uint8>(std::lround(a))};
}

SDL_Rect Enclosing(const SDL_FRect& r) {
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

PixelRect ToPixelRect(const SDL_FRect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(SDL_Renderer* renderer, const RenderSettings& settings,
                                           std::string* error) {
  auto texts = TextCache::Create(renderer, settings.fontPath, error);
  if (!texts) return nullptr;
  return std::unique_ptr<Renderer>(new Renderer(renderer, settings, std::move(texts)));
}

Renderer::Renderer(SDL_Renderer* renderer, RenderSettings settings, std::unique_ptr<TextCache> texts)
    : renderer_(renderer), settings_(std::move(settings)), texts_(std::move(texts)) {}

Renderer::~Renderer() {
  for (auto& [file, pic] : pictureTextures_) SDL_DestroyTexture(pic.texture);
}

void Renderer::Draw(const ElementTree& tree, const std::vector<Picture>& pictures, float canvasW,
                    float canvasH) {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  view_ = CanvasView::Fit(canvasW, canvasH, outW, outH);

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
  SDL_RenderClear(renderer_);
  const SDL_FRect canvas{view_.offsetX, view_.offsetY, canvasW * view_.scale, canvasH * view_.scale};
  SDL_SetRenderDrawColor(renderer_, kCanvasColor.r, kCanvasColor.g, kCanvasColor.b, kCanvasColor.a);
  SDL_RenderFillRectF(renderer_, &canvas);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  // The root only carries the shown flag and alpha of the whole scene; its
  // geometry is the canvas itself.
  State root;
  root.clip = Enclosing(canvas);
  const Element& r = tree.at(ElementTree::kRoot);
  if (r.shown && root.clip.w > 0 && root.clip.h > 0) {
    root.alpha = r.alpha;
    SetClip(root.clip);
    for (int32_t child : r.children) DrawElement(tree, pictures, child, root);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_->EndFrame();
}

void Renderer::DrawElement(const ElementTree& tree, const std::vector<Picture>& pictures, int32_t id,
                           const State& parent) {
  if (id <= ElementTree::kRoot || id >= tree.size()) return;
  const Element& e = tree.at(id);
  if (!e.shown) return;

  State s;
  s.place = parent.place.Child(e);
  s.alpha = parent.alpha * e.alpha;
  s.clip = parent.clip;

  const WorldRect world = s.place.RectOf(e);
  const PixelPoint topLeft = view_.ToPixel(world.cx - world.halfW, world.cy + world.halfH);
  const SDL_FRect rect{topLeft.x, topLeft.y, 2 * world.halfW * view_.scale, 2 * world.halfH * view_.scale};
  const float px = s.place.scale * view_.scale;  // pixels per unit of this element's own sizes

  if (s.alpha > 0) {
    const PixelRect pr = ToPixelRect(rect);
    const float radius = e.cornerRadius * px;
    const float outline = (e.outlineWidth > 0 ? e.outlineWidth : kDefaultOutline) * px;
    if (e.shape == Shape::Outline) {
      AppendStroke(Shape::Rect, e.arrow, pr, radius, outline, Faded(e.color, s.alpha), mesh_);
    } else if (e.color.a > 0) {
      AppendFill(e.shape, e.arrow, pr, radius, Faded(e.color, s.alpha), mesh_);
    }
    FlushGeometry();
    if (e.outlineColor.a > 0 && e.shape != Shape::None && e.shape != Shape::Outline) {
      AppendStroke(e.shape, e.arrow, pr, radius, outline, Faded(e.outlineColor, s.alpha), mesh_);
      FlushGeometry();
    }
    if (e.picture >= 0 && e.picture < static_cast<int32_t>(pictures.size()))
      DrawPicture(pictures[e.picture], e, rect, px, s.alpha);
    if (!e.text.empty())
      DrawText(e.text, e.fontSize * px, rect, e.align, true, e.textColor, s.alpha);
  }

  if (e.children.empty()) return;
  if (e.clipChildren) {
    const SDL_Rect own = Enclosing(rect);
    if (!SDL_IntersectRect(&parent.clip, &own, &s.clip)) return;  // nothing below can show
    SetClip(s.clip);
  }
  for (int32_t child : e.children) DrawElement(tree, pictures, child, s);
  if (e.clipChildren) SetClip(parent.clip);
}

void Renderer::DrawPicture(const Picture& picture, const Element& e, const SDL_FRect& rect, float px,
                           float alpha) {
  if (!picture.file.empty()) {
    PictureTexture& pic = PictureFile(picture.file);
    if (pic.texture) {
      const auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
      if (a != pic.alphaMod) {
        SDL_SetTextureAlphaMod(pic.texture, a);
        pic.alphaMod = a;
      }
      SDL_RenderCopyF(renderer_, pic.texture, nullptr, &rect);
      return;
    }
  }
  // Greybox: the picture's own shape and colour over the element, and its label.
  AppendFill(picture.shape, e.arrow, ToPixelRect(rect), e.cornerRadius * px, Faded(picture.color, alpha),
             mesh_);
  FlushGeometry();
  if (!picture.label.empty()) {
    const float size = picture.labelSize > 0
                           ? picture.labelSize * px
                           : static_cast<float>(texts_->FitSize(picture.label, static_cast<int>(rect.w),
                                                                static_cast<int>(rect.h)));
    DrawText(picture.label, size, rect, TextAlign::Center, false, picture.labelColor, alpha);
  }
}

void Renderer::DrawText(const std::string& text, float pixelSize, const SDL_FRect& rect, TextAlign align,
                        bool wrap, Color color, float alpha) {
  // A little room at the sides, so wrapped and aligned text does not touch the edges.
  const float pad = std::min(rect.w * kTextPadShare, pixelSize * kTextPadEm);
  const int wrapWidth = wrap ? std::max(1, static_cast<int>(rect.w - 2 * pad)) : 0;
  const SDL_Color c = Faded(color, alpha);
  if (c.a == 0) return;
  TextCache::Texture* t = texts_->Get(text, static_cast<int>(std::lround(pixelSize)), wrapWidth, align, c);
  if (!t) return;
  if (t->alphaMod != c.a) {  // set only on change: each change costs the software renderer a remap
    SDL_SetTextureAlphaMod(t->texture, c.a);
    t->alphaMod = c.a;
  }
  float x = rect.x + (rect.w - t->w) / 2;
  if (align == TextAlign::Left) x = rect.x + pad;
  if (align == TextAlign::Right) x = rect.x + rect.w - pad - t->w;
  const SDL_FRect dst{std::round(x), std::round(rect.y + (rect.h - t->h) / 2), static_cast<float>(t->w),
                      static_cast<float>(t->h)};
  SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
}

void Renderer::FlushGeometry() {
  if (mesh_.empty() || mesh_.color.a == 0) {
    mesh_.Clear();
    return;
  }
  // Opaque pieces are copied rather than blended: several times faster on the
  // software renderer, and the same pixels.
  SDL_SetRenderDrawBlendMode(renderer_, mesh_.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (!mesh_.rects.empty()) {
    SDL_SetRenderDrawColor(renderer_, mesh_.color.r, mesh_.color.g, mesh_.color.b, mesh_.color.a);
    SDL_RenderFillRectsF(renderer_, mesh_.rects.data(), static_cast<int>(mesh_.rects.size()));
  }
  if (!mesh_.triangles.empty())
    SDL_RenderGeometry(renderer_, nullptr, mesh_.triangles.data(), static_cast<int>(mesh_.triangles.size()),
                       nullptr, 0);
  mesh_.Clear();
}

void Renderer::SetClip(const SDL_Rect& clip) { SDL_RenderSetClipRect(renderer_, &clip); }

Renderer::PictureTexture& Renderer::PictureFile(const std::string& file) {
  auto it = pictureTextures_.find(file);
  if (it != pictureTextures_.end()) return it->second;
  const std::string path = settings_.assetDir + "/" + file;
  SDL_Texture* tex = IMG_LoadTexture(renderer_, path.c_str());
  if (tex)
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  else
    SDL_Log("picture %s did not load (%s); drawing its greybox instead", path.c_str(), IMG_GetError());
  return pictureTextures_[file] = PictureTexture{tex, 255};
}

}  // namespace nr::sdl
