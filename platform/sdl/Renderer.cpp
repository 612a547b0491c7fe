#include "platform/sdl/Renderer.h"


#include <algorithm>
#include <cmath>

#include "platform/PictureLimits.h"
#include "platform/sdl/MediaLibraries.h"
#include "platform/sdl/Shapes.h"

namespace nr::sdl {
namespace {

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
    : renderer_(renderer), settings_(std::move(settings)), texts_(std::move(texts)) {
  // SDL's software renderer draws into a surface that keeps its pixels from
  // frame to frame; a GPU's back buffer does not.
  SDL_RendererInfo info{};
  keepsPixels_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  partialAllowed_ = keepsPixels_;
}

Renderer::~Renderer() {
  for (auto& [file, pic] : pictureTextures_) SDL_DestroyTexture(pic.texture);
}

namespace {
// A fingerprint of what decides an element's pixels (FNV-1a over the values).
class Print {
 public:
  template <typename T>
  Print& Add(const T& value) {
    const auto* p = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
    return *this;
  }
  Print& Add(const std::string& text) {
    for (unsigned char c : text) h_ = (h_ ^ c) * 1099511628211ull;
    return Add(text.size());
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

uint64_t PrintOf(const Element& e, const std::vector<Picture>& pictures, int32_t id, int32_t parent,
                 size_t childIndex, const SDL_FRect& rect, float px, float alpha, const SDL_Rect& clip) {
  Print p;
  p.Add(id).Add(parent).Add(childIndex).Add(rect.x).Add(rect.y).Add(rect.w).Add(rect.h).Add(px).Add(alpha);
  p.Add(clip.x).Add(clip.y).Add(clip.w).Add(clip.h);
  p.Add(e.shape).Add(e.arrow).Add(e.cornerRadius).Add(e.color.r).Add(e.color.g).Add(e.color.b).Add(e.color.a);
  p.Add(e.outlineColor.r).Add(e.outlineColor.g).Add(e.outlineColor.b).Add(e.outlineColor.a).Add(e.outlineWidth);
  p.Add(e.picture);
  if (e.picture >= 0 && e.picture < static_cast<int32_t>(pictures.size())) {
    const Picture& pic = pictures[e.picture];
    p.Add(pic.file).Add(pic.shape).Add(pic.color.r).Add(pic.color.g).Add(pic.color.b).Add(pic.color.a);
    p.Add(pic.label).Add(pic.labelColor.r).Add(pic.labelColor.g).Add(pic.labelColor.b).Add(pic.labelColor.a);
    p.Add(pic.labelSize);
  }
  p.Add(e.text).Add(e.fontSize).Add(e.align);
  p.Add(e.textColor.r).Add(e.textColor.g).Add(e.textColor.b).Add(e.textColor.a);
  return p.value();
}

SDL_Rect Grown(const SDL_Rect& r, int by) {
  return IsEmpty(r) ? r : SDL_Rect{r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

// Share of the output above which one whole frame is drawn instead of regions.
constexpr long kWholeFrameShare = 60;  // percent
}  // namespace

bool Renderer::Draw(const ElementTree& tree, const std::vector<Picture>& pictures, float canvasW,
                    float canvasH) {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  view_ = CanvasView::Fit(canvasW, canvasH, outW, outH);
  if (outW != outW_ || outH != outH_) drawnBefore_ = false;
  outW_ = outW;
  outH_ = outH;
  const SDL_Rect output{0, 0, outW, outH};
  const SDL_FRect canvas{view_.offsetX, view_.offsetY, canvasW * view_.scale, canvasH * view_.scale};

  // 1. What each shown element would draw, in drawing order. The root only
  // carries the shown flag and alpha of the whole scene; its geometry is the
  // canvas itself.
  items_.clear();
  State root;
  root.clip = Enclosing(canvas);
  const Element& r = tree.at(ElementTree::kRoot);
  if (r.shown && root.clip.w > 0 && root.clip.h > 0) {
    root.alpha = r.alpha;
    for (size_t i = 0; i < r.children.size(); ++i)
      Collect(tree, pictures, r.children[i], ElementTree::kRoot, i, root);
  }
  // 2. What lies under an opaque element is not drawn.
  HideCovered(pictures, tree);
  // 3. Where this frame differs from the last one drawn.
  ++frame_;
  FindChanges(output);
  // 4. Those regions, drawn as a whole frame would draw them.
  drawnElements_ = 0;
  drawnArea_ = 0;
  for (const SDL_Rect& box : dirty_.boxes()) DrawRegion(tree, pictures, box, canvas);
  SDL_RenderSetClipRect(renderer_, nullptr);
  currentClip_ = SDL_Rect{0, 0, -1, -1};
  texts_->EndFrame();
  drawnBefore_ = true;
  return !dirty_.empty();
}

void Renderer::Collect(const ElementTree& tree, const std::vector<Picture>& pictures, int32_t id, int32_t parent,
                       size_t childIndex, const State& parentState) {
  if (id <= ElementTree::kRoot || id >= tree.size()) return;
  const Element& e = tree.at(id);
  if (!e.shown) return;

  State s;
  s.place = parentState.place.Child(e);
  s.alpha = parentState.alpha * e.alpha;
  s.clip = parentState.clip;
  if (s.alpha <= 0) return;  // it and everything below are fully transparent

  const WorldRect world = s.place.RectOf(e);
  const PixelPoint topLeft = view_.ToPixel(world.cx - world.halfW, world.cy + world.halfH);
  const SDL_FRect rect{topLeft.x, topLeft.y, 2 * world.halfW * view_.scale, 2 * world.halfH * view_.scale};
  const float px = s.place.scale * view_.scale;  // pixels per unit of this element's own sizes

  // The pixels it may touch: its box for shape, outline and picture, and
  // wherever its texts land (a text may reach past the box).
  SDL_Rect bounds{0, 0, 0, 0};
  const bool hasPicture = e.picture >= 0 && e.picture < static_cast<int32_t>(pictures.size());
  const bool drawsShape = e.shape == Shape::Outline || (e.shape != Shape::None && e.color.a > 0) ||
                          (e.outlineColor.a > 0 && e.shape != Shape::None);
  if (drawsShape || hasPicture) bounds = Enclosing(rect);
  SDL_FRect dst{};
  const bool greybox = hasPicture && (pictures[e.picture].file.empty() || !PictureFile(pictures[e.picture].file).texture);
  if (greybox && !pictures[e.picture].label.empty()) {
    const Picture& pic = pictures[e.picture];
    if (PlaceText(pic.label, LabelSize(pic, rect, px), rect, TextAlign::Center, false, pic.labelColor, s.alpha, &dst))
      bounds = Union(bounds, Enclosing(dst));
  }
  if (!e.text.empty() && PlaceText(e.text, e.fontSize * px, rect, e.align, true, e.textColor, s.alpha, &dst))
    bounds = Union(bounds, Enclosing(dst));
  bounds = Intersection(Grown(bounds, 1), s.clip);
  if (!IsEmpty(bounds)) {
    Item item;
    item.id = id;
    item.rect = rect;
    item.px = px;
    item.alpha = s.alpha;
    item.clip = s.clip;
    item.bounds = bounds;
    item.print = PrintOf(e, pictures, id, parent, childIndex, rect, px, s.alpha, s.clip);
    items_.push_back(item);
  }

  if (e.children.empty()) return;
  if (e.clipChildren) {
    const SDL_Rect own = Enclosing(rect);
    if (!SDL_IntersectRect(&parentState.clip, &own, &s.clip)) return;  // nothing below can show
  }
  for (size_t i = 0; i < e.children.size(); ++i) Collect(tree, pictures, e.children[i], id, i, s);
}

// From the top of the drawing order down: an element whose pixels all lie
// under opaque fills drawn after it is hidden. Only plain and rounded fills
// count, by the whole pixels they are drawn on.
void Renderer::HideCovered(const std::vector<Picture>&, const ElementTree& tree) {
  occluders_.Clear();
  if (!skipCovered_) return;
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    it->hidden = occluders_.Hides(it->bounds);
    if (it->hidden) continue;
    const Element& e = tree.at(it->id);
    if ((e.shape != Shape::Rect && e.shape != Shape::Rounded) || Faded(e.color, it->alpha).a != 255) continue;
    const SDL_FRect& r = it->rect;
    const float x0 = std::round(r.x), y0 = std::round(r.y), x1 = std::round(r.x + r.w), y1 = std::round(r.y + r.h);
    float radius = 0;
    if (e.shape == Shape::Rounded)
      radius = std::round(std::clamp(e.cornerRadius * it->px, 0.0f, std::min(r.w, r.h) / 2));
    auto whole = [](float a, float b, float c, float d) {
      return SDL_Rect{int(a), int(b), int(c) - int(a), int(d) - int(b)};
    };
    occluders_.Add(Intersection(whole(x0 + radius, y0, x1 - radius, y1), it->clip));
    if (radius > 0) occluders_.Add(Intersection(whole(x0, y0 + radius, x1, y1 - radius), it->clip));
  }
}

// The regions that differ from the last frame drawn: where an element
// changed (its old pixels and its new ones), appeared or went away. Without
// a previous frame to build on, the whole output.
void Renderer::FindChanges(const SDL_Rect& output) {
  dirty_.Clear();
  const bool partial = partialAllowed_ && drawnBefore_;
  const long last = frame_ - 1;
  for (const Item& item : items_) {
    if (static_cast<size_t>(item.id) >= shown_.size()) shown_.resize(item.id + 1);
    Shown& was = shown_[item.id];
    const bool there = was.frame == last;
    if (partial && !(there && was.print == item.print)) {
      if (there && !was.hidden) dirty_.Add(was.bounds);
      if (!item.hidden) dirty_.Add(item.bounds);
    }
    was = Shown{item.print, item.bounds, frame_, item.hidden};
  }
  for (int32_t id : shownIds_)
    if (partial && shown_[id].frame == last && !shown_[id].hidden) dirty_.Add(shown_[id].bounds);  // gone
  shownIds_.clear();
  for (const Item& item : items_) shownIds_.push_back(item.id);
  if (!partial || dirty_.area() * 100 > Area(output) * kWholeFrameShare) {
    dirty_.Clear();
    dirty_.Add(output);
  }
}

void Renderer::DrawRegion(const ElementTree& tree, const std::vector<Picture>& pictures, const SDL_Rect& region,
                          const SDL_FRect& canvas) {
  SetClip(region);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // The bars, unless the region lies well inside the canvas; then the
  // canvas, unless opaque elements cover all of it there.
  const SDL_Rect inner{static_cast<int>(std::ceil(canvas.x)) + 1, static_cast<int>(std::ceil(canvas.y)) + 1,
                       static_cast<int>(canvas.w) - 3, static_cast<int>(canvas.h) - 3};
  if (!Contains(inner, region)) {
    SDL_SetRenderDrawColor(renderer_, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderFillRect(renderer_, &region);
  }
  if (!occluders_.Hides(Intersection(region, Grown(Enclosing(canvas), 1)))) {
    SDL_SetRenderDrawColor(renderer_, kCanvasColor.r, kCanvasColor.g, kCanvasColor.b, kCanvasColor.a);
    SDL_RenderFillRectF(renderer_, &canvas);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const Item& item : items_) {
    if (item.hidden || !Meets(item.bounds, region)) continue;
    SetClip(Intersection(item.clip, region));
    DrawItem(tree, pictures, item);
    ++drawnElements_;
  }
  drawnArea_ += Area(region);
}

void Renderer::DrawItem(const ElementTree& tree, const std::vector<Picture>& pictures, const Item& item) {
  const Element& e = tree.at(item.id);
  const SDL_FRect& rect = item.rect;
  const float px = item.px;
  const PixelRect pr = ToPixelRect(rect);
  const float radius = e.cornerRadius * px;
  const float outline = e.DrawnOutlineWidth() * px;
  if (e.shape == Shape::Outline) {
    AppendStroke(Shape::Rect, e.arrow, pr, radius, outline, Faded(e.color, item.alpha), mesh_);
  } else if (e.color.a > 0) {
    AppendFill(e.shape, e.arrow, pr, radius, Faded(e.color, item.alpha), mesh_);
  }
  FlushGeometry();
  if (e.outlineColor.a > 0 && e.shape != Shape::None && e.shape != Shape::Outline) {
    AppendStroke(e.shape, e.arrow, pr, radius, outline, Faded(e.outlineColor, item.alpha), mesh_);
    FlushGeometry();
  }
  if (e.picture >= 0 && e.picture < static_cast<int32_t>(pictures.size()))
    DrawPicture(pictures[e.picture], e, rect, px, item.alpha);
  if (!e.text.empty()) DrawText(e.text, e.fontSize * px, rect, e.align, true, e.textColor, item.alpha);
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
  if (!picture.label.empty())
    DrawText(picture.label, LabelSize(picture, rect, px), rect, TextAlign::Center, false, picture.labelColor, alpha);
}

float Renderer::LabelSize(const Picture& picture, const SDL_FRect& rect, float px) {
  if (picture.labelSize > 0) return picture.labelSize * px;
  return static_cast<float>(texts_->FitSize(picture.label, static_cast<int>(rect.w), static_cast<int>(rect.h)));
}

TextCache::Texture* Renderer::PlaceText(const std::string& text, float pixelSize, const SDL_FRect& rect,
                                       TextAlign align, bool wrap, Color color, float alpha, SDL_FRect* dst) {
  const auto [pad, wrapWidth] = TextRoomIn(rect.w, pixelSize, wrap);
  const SDL_Color c = Faded(color, alpha);
  if (c.a == 0) return nullptr;
  TextCache::Texture* t = texts_->Get(text, static_cast<int>(std::lround(pixelSize)), wrapWidth, align, c);
  if (!t) return nullptr;
  float x = rect.x + (rect.w - t->w) / 2;
  if (align == TextAlign::Left) x = rect.x + pad;
  if (align == TextAlign::Right) x = rect.x + rect.w - pad - t->w;
  *dst = SDL_FRect{std::round(x), std::round(rect.y + (rect.h - t->h) / 2), static_cast<float>(t->w),
                   static_cast<float>(t->h)};
  return t;
}

void Renderer::DrawText(const std::string& text, float pixelSize, const SDL_FRect& rect, TextAlign align,
                        bool wrap, Color color, float alpha) {
  SDL_FRect dst{};
  TextCache::Texture* t = PlaceText(text, pixelSize, rect, align, wrap, color, alpha, &dst);
  if (!t) return;
  const Uint8 a = Faded(color, alpha).a;
  if (t->alphaMod != a) {  // set only on change: each change costs the software renderer a remap
    SDL_SetTextureAlphaMod(t->texture, a);
    t->alphaMod = a;
  }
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

void Renderer::SetClip(const SDL_Rect& clip) {
  if (clip.x == currentClip_.x && clip.y == currentClip_.y && clip.w == currentClip_.w && clip.h == currentClip_.h)
    return;
  SDL_RenderSetClipRect(renderer_, &clip);
  currentClip_ = clip;
}

Renderer::PictureTexture& Renderer::PictureFile(const std::string& file) {
  auto it = pictureTextures_.find(file);
  if (it != pictureTextures_.end()) return it->second;
  const std::string path = settings_.assetDir + "/" + file;
  // Its header first: a picture past the content limits never reaches the decoder.
  if (std::string why; !PictureWithinLimits(path, &why)) {
    SDL_Log("picture %s %s; drawing its greybox instead", path.c_str(), why.c_str());
    return pictureTextures_[file] = PictureTexture{nullptr, 255};
  }
  const ImageLibrary* image = Image();
  SDL_Texture* tex = image ? image->LoadTexture(renderer_, path.c_str()) : nullptr;
  if (tex)
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  else
    SDL_Log("picture %s did not load (%s); drawing its greybox instead", path.c_str(), SDL_GetError());
  return pictureTextures_[file] = PictureTexture{tex, 255};
}

}  // namespace nr::sdl
