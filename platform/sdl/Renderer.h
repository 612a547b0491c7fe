#pragma once
// Rasterises the engine's draw list (platform/DrawList.h) with an
// SDL_Renderer: what is drawn, where, how faded and clipped is the list's;
// this only turns its paints into SDL calls, and, where the output keeps
// its pixels, draws again only the regions the list says changed. Under a
// translucent layer over the whole canvas (a fade), what lies beneath is
// drawn once into a texture and copied while the list says it is the same,
// so a fade costs a copy and one blend a frame. Picture files are kept
// within a memory bound (platform/PictureCache.h); where frames follow one
// another, the scene's pictures are decoded ahead on a worker thread
// (platform/sdl/PictureDecoder.h), else when first drawn.
// The window and the offscreen screenshots both draw through this one routine.

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/DrawList.h"
#include "platform/ElementTree.h"
#include "platform/PictureCache.h"
#include "platform/sdl/CanvasView.h"
#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/Regions.h"
#include "platform/sdl/Shapes.h"
#include "platform/sdl/Faded.h"
#include "platform/sdl/Stretched.h"
#include "platform/sdl/TextCache.h"

namespace nr::sdl {

struct RenderSettings {
  std::string fontPath = NR_FONT_PATH;
  std::string assetDir = NR_ASSET_DIR;  // picture files are relative to it
  // Decoded pictures kept at once (width x height x 4 each); past it the
  // least recently drawn are dropped and decoded again when drawn.
  size_t pictureBytes = size_t{48} << 20;
  // Whether the scene's pictures are decoded ahead on a worker thread
  // (outputs drawn frame after frame only).
  bool decodeAhead = true;
  // Pictures drawn at another size than their own are kept stretched to it,
  // and pictures with alpha of their own drawn fading kept with the fading
  // in their alpha, each within this many bytes (where frames follow one another).
  size_t stretchedBytes = size_t{32} << 20;
};

// The colours around and behind the scene.
inline constexpr SDL_Color kBarColor{12, 12, 14, 255};
inline constexpr SDL_Color kCanvasColor{0, 0, 0, 255};

class Renderer : private PaintTarget {
 public:
  // Fails when the font cannot be opened; the message says which file.
  static std::unique_ptr<Renderer> Create(SDL_Renderer* renderer, const RenderSettings& settings, std::string* error);
  ~Renderer() override;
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
  void Invalidate() {
    drawnBefore_ = false;
    beneathValid_ = false;
    shownPrint_ = 0;
  }
  // Whether Draw may draw only what changed (on by default where the output keeps its pixels).
  void SetPartialRedraw(bool on) { partialAllowed_ = on && keepsPixels_; }
  // Whether elements under opaque ones are skipped (on by default).
  void SetSkipCovered(bool on) { list_.SetCullCovered(on); }
  // The pixel format of an output that is not a window's (a surface) and is
  // drawn frame after frame; the copy kept beneath a layer is made in it, so
  // copying it back gives the very pixels drawing would. A window's is found
  // by itself; without one (a one-off screenshot) nothing is kept and large
  // translucent fills are drawn as SDL fills them.
  void SetOutputFormat(Uint32 format) { outputFormat_ = format; }
  // Whether the last Draw showed a text in an interim texture (it was
  // zooming): the next frames draw it again, even if nothing else changes,
  // until it is shown rendered at its size.
  bool unsettled() const { return !scaledTexts_.empty(); }
  // Whether the last Draw copied what lies beneath a layer instead of drawing it.
  bool drewFromBeneath() const { return drewFromBeneath_; }

  // Waits for the pictures being decoded ahead (benches: the time a player
  // spends looking at a view, which the decoder has in play).
  void WaitDecodedAhead() {
    if (decoder_) decoder_->WaitIdle();
  }

  // The mapping the last Draw used.
  const CanvasView& view() const { return view_; }
  const TextCache& texts() const { return *texts_; }
  // What the last Draw did: elements drawn, and pixels drawn over.
  int drawnElements() const { return drawnElements_; }
  long drawnArea() const { return drawnArea_; }

 private:
  Renderer(SDL_Renderer* renderer, RenderSettings settings, std::unique_ptr<TextCache> texts);
  // What the draw list asks of this output.
  float TextWidth(std::string_view run, int pixelSize) override { return texts_->Width(run, pixelSize); }
  FontMetrics Metrics(int pixelSize) override { return texts_->Metrics(pixelSize); }
  bool HasPicture(const std::string& file) override;

  void FindChanges(const PixelBox& output);
  // Draws items [from, to) over the region; from 0 starts with the bars
  // and the canvas, from the layer with the copy kept beneath it.
  void DrawRegion(const PixelBox& region, const SDL_FRect& canvas, size_t from, size_t to);
  // What beneath the first translucent layer over the whole canvas (its
  // item index, 0: none) is kept, drawing it into the copy when it changed;
  // returns the item to draw from (0: the copy cannot be used).
  size_t UseBeneath(const SDL_FRect& canvas);
  void DropBeneath();
  uint64_t PrintOfFirst(size_t n) const;
  bool ReadBack();
  // A translucent plain fill over all of the clip (a fade), blended as one
  // copy of a plain texture; false when it is not one.
  bool DrawVeil(const Paint& p);
  bool MakeVeil(SDL_Color c);
  PixelBox VeilBox(const Paint& p) const;
  bool DrawFaded(const std::string& file, SDL_Texture* pic, Uint8 alpha, const SDL_FRect& dst);
  bool DrawStretched(const std::string& file, SDL_Texture* pic, Uint8 alpha, const SDL_FRect& dst);
  void DrawPaint(const Paint& p);
  void DrawText(const Paint& p);
  void FlushGeometry();
  void TileLargeRects();
  SDL_Texture* Tile(SDL_Color color);
  void SetClip(const PixelBox& clip);
  // A picture file decoded into a texture; no texture when it did not load.
  PictureCache<SDL_Texture*>::Loaded LoadPicture(const std::string& file);
  void DecodeAhead(const std::vector<Picture>& pictures);

  SDL_Renderer* renderer_;
  RenderSettings settings_;
  std::unique_ptr<TextCache> texts_;
  PictureCache<SDL_Texture*> pictures_;
  StretchedPictures stretched_;
  FadedPictures faded_;
  std::unique_ptr<PictureDecoder> decoder_;  // started with the first frame drawn after another
  uint64_t scenePrint_ = 0;                  // of the picture files the scene names
  std::unordered_set<std::string> sceneFiles_;
  std::unordered_set<std::string> tried_;  // decoded ahead in this scene (kept, refused or failed)
  std::vector<std::string> wanted_;        // last asked of the decoder
  std::optional<DecodedPicture> held_;     // taken from the decoder, its texture not made yet
  DrawList list_{*this};
  Mesh mesh_;
  CanvasView view_;
  bool keepsPixels_ = false;
  bool partialAllowed_ = false;
  bool drawnBefore_ = false;
  int outW_ = 0, outH_ = 0;
  DirtyRegion dirty_;
  PixelBox currentClip_{0, 0, -1, -1};
  int drawnElements_ = 0;
  long drawnArea_ = 0;
  Uint32 outputFormat_ = SDL_PIXELFORMAT_UNKNOWN;
  SDL_Texture* beneath_ = nullptr;  // what lies under the layer, as drawn
  int beneathW_ = 0, beneathH_ = 0;
  bool beneathValid_ = false;
  uint64_t beneathPrint_ = 0;  // of the items it holds
  uint64_t lastBelow_ = 0;     // of the items under the layer last frame (0: there was none)
  bool drewFromBeneath_ = false;
  uint64_t shownPrint_ = 0;       // of the items the output holds, drawn (0: not a whole frame of them)
  std::vector<Uint32> readBack_;  // the output's pixels, read back into the copy
  SDL_Texture* veil_ = nullptr;   // a band of the output's width, in one colour
  int veilW_ = 0, veilH_ = 0;
  SDL_Color veilColor_{0, 0, 0, 0};  // its colour, and the alpha it is copied at
  bool veilFilled_ = false;
  std::vector<std::pair<Uint32, SDL_Texture*>> tiles_;  // plain tiles by colour, oldest first
  PixelBox painting_;                                   // the item being painted
  std::vector<PixelBox> scaledTexts_;                   // items whose text was drawn from an interim texture this Draw
  std::vector<PixelBox> scaledBefore_;                  // and the last one
  bool beneathScaled_ = false;                          // the copy beneath holds an interim text
};

}  // namespace nr::sdl
