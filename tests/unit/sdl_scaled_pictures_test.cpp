// Pictures drawn scaled or fading on an output drawn frame after frame go
// through copies kept stretched, or with their fading in their alpha; they
// must look as SDL draws the picture itself (a one-off screenshot still
// does): same colours, same place, frame after frame of a zoom.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/sdl/MediaLibraries.h"
#include "platform/sdl/Renderer.h"
#include "tests/unit/process_tag.h"

namespace nr::sdl {
namespace {

constexpr int kW = 180, kH = 320;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Target {
  SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888)};
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
  std::unique_ptr<Renderer> drawer;
  Target(const std::string& dir, bool kept) {
    RenderSettings settings;
    settings.assetDir = dir;
    settings.decodeAhead = false;
    std::string error;
    drawer = Renderer::Create(renderer, settings, &error);
    EXPECT_TRUE(drawer) << error;
    // Told its format, the output is one drawn frame after frame.
    if (drawer && kept) drawer->SetOutputFormat(surface->format->format);
  }
  ~Target() {
    drawer.reset();
    SDL_DestroyRenderer(renderer);
  }
  SDL_Color At(int x, int y) const {
    const Uint32 v = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    SDL_Color c{};
    SDL_GetRGB(v, surface->format, &c.r, &c.g, &c.b);
    return c;
  }
};

int Differs(SDL_Color a, SDL_Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST(SdlScaledPictures, LookAsSdlDrawsThemFrameAfterFrame) {
  const ImageLibrary* image = Image();
  if (!image) GTEST_SKIP() << "no SDL_image";
  const auto dir = std::filesystem::temp_directory_path() / ("nr_scaled_" + nr::test::ProcessTag());
  std::filesystem::create_directories(dir);
  // Quadrants of 8x8: opaque (red, green, white, black), and one whose
  // right half is see-through.
  SurfacePtr opaque(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
  const SDL_Color quads[4] = {{220, 30, 30, 255}, {30, 200, 60, 255}, {250, 250, 250, 255}, {10, 10, 10, 255}};
  for (int q = 0; q < 4; ++q) {
    const SDL_Rect r{q % 2 * 8, q / 2 * 8, 8, 8};
    SDL_FillRect(opaque.get(), &r, SDL_MapRGBA(opaque->format, quads[q].r, quads[q].g, quads[q].b, 255));
  }
  SurfacePtr half(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(half.get(), nullptr, SDL_MapRGBA(half->format, 0, 0, 0, 0));
  const SDL_Rect left{0, 0, 8, 16};
  SDL_FillRect(half.get(), &left, SDL_MapRGBA(half->format, 250, 220, 0, 255));
  ASSERT_EQ(image->SavePNG(opaque.get(), (dir / "opaque.png").c_str()), 0);
  ASSERT_EQ(image->SavePNG(half.get(), (dir / "half.png").c_str()), 0);
  std::vector<Picture> pictures(2);
  pictures[0].file = "opaque.png";
  pictures[1].file = "half.png";

  Target kept(dir.string(), true), once(dir.string(), false);
  ElementTree tree;
  Element ground;
  ground.w = kW;
  ground.h = kH;
  ground.color = {0, 0, 200, 255};
  ground.shape = Shape::Rect;
  ground.parent = 0;
  const int32_t groundId = tree.Add(ground);
  tree.at(0).children.push_back(groundId);
  int32_t ids[2];
  for (int i = 0; i < 2; ++i) {
    Element e;
    e.x = i == 0 ? -45 : 45;
    e.shape = Shape::None;
    e.picture = i;
    e.parent = 0;
    ids[i] = tree.Add(e);
    tree.at(0).children.push_back(ids[i]);
  }
  // A zoom in and out, fading, then still: sizes of their own, larger and
  // smaller, one reaching past the output's edge.
  struct Step {
    float size, alpha;
  };
  const Step steps[] = {{16, 1},    {16, 0.5f},  {40, 1},    {52, 0.7f}, {64, 0.5f},
                        {77, 0.3f}, {200, 0.6f}, {30, 0.9f}, {30, 0.9f}, {64, 1}};
  for (const Step& step : steps) {
    for (int32_t id : ids) {
      tree.at(id).w = tree.at(id).h = step.size;
      tree.at(id).alpha = step.alpha;
    }
    kept.drawer->Draw(tree, pictures, kW, kH);
    once.drawer->Draw(tree, pictures, kW, kH);
    SDL_RenderFlush(kept.renderer);
    SDL_RenderFlush(once.renderer);
    // Same colours everywhere but where a nearest pixel is picked a pixel
    // apart, along one edge at most.
    int apart = 0, worst = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const int d = Differs(kept.At(x, y), once.At(x, y));
        worst = std::max(worst, d);
        if (d > 2) ++apart;
      }
    EXPECT_LE(apart, static_cast<int>(step.size)) << "at size " << step.size << ", alpha " << step.alpha;
    if (step.size > 80) continue;  // the two overlap
    // At a quadrant's middle, the colour itself, faded over the blue.
    const int q = static_cast<int>(step.size / 4);
    const SDL_Color red = kept.At(kW / 2 - 45 - q, kH / 2 - q);
    EXPECT_LE(Differs(red, {static_cast<Uint8>(220 * step.alpha), static_cast<Uint8>(30 * step.alpha),
                            static_cast<Uint8>(30 * step.alpha + 200 * (1 - step.alpha)), 255}),
              3)
        << "at size " << step.size;
    const SDL_Color yellow = kept.At(kW / 2 + 45 - q, kH / 2);
    EXPECT_LE(Differs(yellow, {static_cast<Uint8>(250 * step.alpha), static_cast<Uint8>(220 * step.alpha),
                               static_cast<Uint8>(200 * (1 - step.alpha)), 255}),
              3)
        << "at size " << step.size;
    EXPECT_EQ(Differs(kept.At(kW / 2 + 45 + q, kH / 2), {0, 0, 200, 255}), 0) << "see-through, at size " << step.size;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace nr::sdl
