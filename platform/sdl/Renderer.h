#pragma once
// Draws the engine's element tree with an SDL_Renderer. The window and the
// offscreen screenshots both draw through this one routine.
//
// Order: depth-first from the root, an element before its children, children
// in their list order; an element not shown, or with a hidden ancestor (or
// fully transparent), is skipped with everything below it. Each element draws its shape, then its
// picture, then its text; an element with clipChildren clips what lies below
// it to its rectangle (nested clips intersect), and nothing is drawn outside
// the canvas.

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ElementTree.h"
#include "platform/sdl/CanvasView.h"
#include "platform/sdl/Regions.h"
#include "platform/sdl/Shapes.h"
#include "platform/sdl/TextCache.h"

namespace nr::sdl {

struct RenderSettings {
  std::string fontPath = NR_FONT_PATH;
  std::string assetDir = NR_ASSET_DIR;  // picture files are relative to it
};

// The colours around and behind the scene.
inline constexpr SDL_Color kBarColor{12, 12, 14, 255};
inline constexpr SDL_Color kCanvasColor{0, 0, 0, 255};

class Renderer {
 public:
  // Fails when the font cannot be opened; the message says which file.
  static std::unique_ptr<Renderer> Create(SDL_Renderer* renderer, const RenderSettings& settings,
                                          std::string* error);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws one frame into the renderer's output (window or target), the
  // canvas letterboxed into it. Does not present. Where the output keeps its
  // pixels between frames (SDL's software renderer), only the regions that
  // changed since the last Draw are drawn again, with the same pixels a full
  // frame would give them; elsewhere every frame is drawn whole. Either way,
  // elements hidden under an opaque element are not drawn. Returns whether
  // any pixel was drawn.
  bool Draw(const ElementTree& tree, const std::vector<Picture>& pictures, float canvasW, float canvasH);
  // The next Draw draws the whole frame (the output lost its pixels).
  void Invalidate() { drawnBefore_ = false; }
  // Whether Draw may draw only what changed (on by default where the output keeps its pixels).
  void SetPartialRedraw(bool on) { partialAllowed_ = on && keepsPixels_; }
  // Whether elements under opaque ones are skipped (on by default).
  void SetSkipCovered(bool on) { skipCovered_ = on; }

  // The mapping the last Draw used.
  const CanvasView& view() const { return view_; }
  const TextCache& texts() const { return *texts_; }
  // What the last Draw did: elements drawn, and pixels drawn over.
  int drawnElements() const { return drawnElements_; }
  long drawnArea() const { return drawnArea_; }

 private:
  // One element as it will be drawn: where, how faded, within which clip,
  // which pixels it may touch, and a fingerprint of everything that decides
  // its pixels.
  struct Item {
    int32_t id = 0;
    SDL_FRect rect{};
    float px = 1;  // pixels per unit of the element's own sizes
    float alpha = 1;
    SDL_Rect clip{};
    SDL_Rect bounds{};
    uint64_t print = 0;
    bool hidden = false;  // under an opaque element
  };
  // What an element showed in the last frame drawn.
  struct Shown {
    uint64_t print = 0;
    SDL_Rect bounds{};
    long frame = -1;
    bool hidden = false;
  };
  struct State {
    Placement place;
    float alpha = 1;
    SDL_Rect clip{};
  };
  Renderer(SDL_Renderer* renderer, RenderSettings settings, std::unique_ptr<TextCache> texts);
  void Collect(const ElementTree& tree, const std::vector<Picture>& pictures, int32_t id, int32_t parent,
               size_t childIndex, const State& parentState);
  void HideCovered(const std::vector<Picture>& pictures, const ElementTree& tree);
  void FindChanges(const SDL_Rect& output);
  void DrawRegion(const ElementTree& tree, const std::vector<Picture>& pictures, const SDL_Rect& region,
                  const SDL_FRect& canvas);
  void DrawItem(const ElementTree& tree, const std::vector<Picture>& pictures, const Item& item);
  void DrawPicture(const Picture& picture, const Element& e, const SDL_FRect& rect, float scale, float alpha);
  // Where a text lands (nullptr when it draws nothing).
  TextCache::Texture* PlaceText(const std::string& text, float pixelSize, const SDL_FRect& rect, TextAlign align,
                                bool wrap, Color color, float alpha, SDL_FRect* dst);
  float LabelSize(const Picture& picture, const SDL_FRect& rect, float px);
  void DrawText(const std::string& text, float pixelSize, const SDL_FRect& rect, TextAlign align,
                bool wrap, Color color, float alpha);
  void FlushGeometry();
  void SetClip(const SDL_Rect& clip);
  struct PictureTexture {
    SDL_Texture* texture = nullptr;  // nullptr: the file did not load
    Uint8 alphaMod = 255;
  };
  PictureTexture& PictureFile(const std::string& file);

  SDL_Renderer* renderer_;
  RenderSettings settings_;
  std::unique_ptr<TextCache> texts_;
  std::unordered_map<std::string, PictureTexture> pictureTextures_;
  Mesh mesh_;
  CanvasView view_;
  bool keepsPixels_ = false;
  bool partialAllowed_ = false;
  bool skipCovered_ = true;
  bool drawnBefore_ = false;
  int outW_ = 0, outH_ = 0;
  std::vector<Item> items_;
  std::vector<Shown> shown_;        // by element id
  std::vector<int32_t> shownIds_;   // the ids shown in the last frame drawn
  long frame_ = 0;
  DirtyRegion dirty_;
  Occluders occluders_;
  SDL_Rect currentClip_{0, 0, -1, -1};
  int drawnElements_ = 0;
  long drawnArea_ = 0;
};

}  // namespace nr::sdl
