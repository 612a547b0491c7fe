#pragma once
// Lines of text through SDL_ttf, cached as textures keyed by text, size and
// colour, and the measures the engine lays text out with. The colour is rendered into the texture rather than
// applied as a colour modulation, because modulated copies are several times
// slower on the software renderer; only fading uses the alpha modulation.
// An entry is kept while it is drawn and dropped a while after it stops being
// drawn, so a steady frame renders no text and changing counters do not pile up.
// A line whose size changes from frame to frame (a zoom, a scale tween) is
// not rendered at every size it passes through: an interim texture at that
// size is shrunk from a rendering at the next of a ladder of sizes a quarter
// apart, each made once for its stretch of the tween, and the line is
// rendered at its size once it has held still for a few frames.

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/TextLayout.h"

namespace nr::sdl {

class TextCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    Uint8 alphaMod = 255;  // what the texture's alpha modulation is set to now
  };

  // Fails (with a message naming the file) when the font cannot be opened.
  static std::unique_ptr<TextCache> Create(SDL_Renderer* renderer, const std::string& fontPath, std::string* error);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // One line of text (laid out by the engine) at that pixel size in that
  // colour; nullptr for an empty text or a failure. Its alpha is left to
  // the texture's alpha modulation, but for an interim texture (*interim):
  // scaled from another size, as the line's size is changing, with the
  // alpha in its pixels; the line is rendered at its size once it holds still.
  Texture* Get(const std::string& line, int pixelSize, SDL_Color color, bool* interim);
  // Every line of the frame, before any is drawn: whether a line's size is
  // changing is told from these, the same whichever parts of the frame are
  // drawn again.
  void Note(const std::string& line, int pixelSize, SDL_Color color);
  // The line stays cached while it is on screen, drawn or not: what is on
  // screen is kept before each look for textures to drop.
  bool DropsThisFrame() const;
  void Keep(const std::string& line, int pixelSize, SDL_Color color);
  // What the engine's text layout measures with.
  float Width(std::string_view run, int pixelSize);
  FontMetrics Metrics(int pixelSize);
  // Ends a frame: drops what has not been drawn for a while.
  void EndFrame();

  long renderCount() const { return renders_; }  // lines rendered so far (interim textures not counted)
  size_t entries() const { return textures_.size(); }

 private:
  TextCache(SDL_Renderer* renderer, std::string fontPath) : renderer_(renderer), fontPath_(std::move(fontPath)) {}
  // The one open font, set to that pixel size. One face serves every size:
  // a face per size would hold a copy of the large CJK font each.
  TTF_Font* Font(int pixelSize);
  // The font file mapped into memory, where the system can: FreeType then
  // reads glyphs without a seek and a read call each, and only the pages of
  // glyphs in use are resident.
  SDL_RWops* OpenFontFile();

  // One text in one colour, at whatever sizes it is cached: the sizes it
  // was asked at this frame and the last tell a line that holds its size
  // from one that is changing.
  struct Family {
    std::vector<int> sizes;  // rendered and cached
    int interims = 0;        // interim textures cached
    long askedFrame = -1;
    std::vector<int> askedNow, askedBefore;
    long changedFrame = -1000;  // the last frame it was asked at a size new since the frame before
    void Asked(long frame, int size);
    bool Changing(long frame) const;
  };
  struct Entry {
    Texture tex;
    long lastUsed = 0;
    Family* family = nullptr;
    int size = 0;
    bool interim = false;
    SDL_Surface* surface = nullptr;  // kept where interim ones are shrunk from it
  };
  using Textures = std::unordered_map<std::string, Entry>;
  Entry* Render(const std::string& line, int pixelSize, SDL_Color color, const std::string& key, Family* family,
                bool keepSurface = false);
  SDL_Surface* RenderSurface(const std::string& line, int pixelSize, SDL_Color color);
  static int LadderSize(int pixelSize);
  Entry* Interim(const std::string& line, int pixelSize, SDL_Color color, const std::string& key, Family& family);
  SDL_Texture* Shrunk(SDL_Surface* from, int w, int h, Uint8 alpha);
  Textures::iterator Drop(Textures::iterator it);
  SDL_Renderer* renderer_;
  std::string fontPath_;
  TTF_Font* font_ = nullptr;
  int fontSize_ = 0;
  void* mapped_ = nullptr;
  size_t mappedSize_ = 0;
  Textures textures_;
  std::unordered_map<std::string, Family> families_;  // nodes stay put: entries point at them
  std::string run_;                                   // a measured run, as SDL_ttf wants it (ending in a zero)
  long frame_ = 0;
  long renders_ = 0;
};

}  // namespace nr::sdl
