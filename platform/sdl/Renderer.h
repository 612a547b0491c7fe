#pragma once
// Draws the engine's element tree with an SDL_Renderer. The window and the
// offscreen screenshots both draw through this one routine.
//
// Order: depth-first from the root, an element before its children, children
// in their list order; an element not shown, or with a hidden ancestor, is
// skipped with everything below it. Each element draws its shape, then its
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

  // Draws one frame into the renderer's whole output (window or target),
  // the canvas letterboxed into it. Does not present.
  void Draw(const ElementTree& tree, const std::vector<Picture>& pictures, float canvasW, float canvasH);

  // The mapping the last Draw used.
  const CanvasView& view() const { return view_; }
  const TextCache& texts() const { return *texts_; }

 private:
  struct State {
    Placement place;
    float alpha = 1;
    SDL_Rect clip{};
  };
  Renderer(SDL_Renderer* renderer, RenderSettings settings, std::unique_ptr<TextCache> texts);
  void DrawElement(const ElementTree& tree, const std::vector<Picture>& pictures, int32_t id,
                   const State& parent);
  void DrawPicture(const Picture& picture, const Element& e, const SDL_FRect& rect, float scale, float alpha);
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
};

}  // namespace nr::sdl
