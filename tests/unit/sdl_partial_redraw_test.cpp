// Drawing only what changed, and skipping what lies under opaque elements,
// gives the same pixels as drawing every element of every frame: both are
// drawn side by side over the tour of all rooms and over the longest walkthrough.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/GameHooks.h"
#include "platform/sdl/Renderer.h"
#include "tests/unit/process_tag.h"

namespace nr::sdl {
namespace {

namespace fs = std::filesystem;

// A third of the canvas: fractional edges everywhere, and quick enough to
// draw twice per frame.
// A tall phone's canvas (1080 x 2337) is drawn 360 x 779.
constexpr int kOutW = 360;

struct Target {
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::unique_ptr<Renderer> drawer;
  Target(bool saving, int outH, bool pictures)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, kOutW, outH, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {
    std::string error;
    RenderSettings settings;
    if (pictures) {
      // The built pictures, all kept: both targets draw the same ones at
      // every frame (one not decoded yet is waited for where it is drawn).
      settings.assetDir = NR_PICTURE_DIR;
      settings.pictureBytes = size_t{512} << 20;
    }
    drawer = Renderer::Create(renderer, settings, &error);
    EXPECT_TRUE(drawer) << error;
    if (!drawer) return;
    drawer->SetPartialRedraw(saving);
    drawer->SetSkipCovered(saving);
    drawer->SetOutputFormat(surface->format->format);
  }
  ~Target() {
    drawer.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  bool Draw(const Engine& e) {
    const bool drawn = drawer->Draw(e.tree(), e.pictures(), e.canvasW(), e.canvasH());
    SDL_RenderFlush(renderer);
    return drawn;
  }
};

// The first differing pixel, or -1.
long FirstDifference(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    if (std::memcmp(ra, rb, static_cast<size_t>(a->w) * 4) == 0) continue;
    for (int x = 0; x < a->w; ++x)
      if (std::memcmp(ra + 4 * x, rb + 4 * x, 4) != 0) return long(y) * a->w + x;
  }
  return -1;
}

struct Play {
  const char* script;
  int canvasHeight;       // 0: the scene's own
  bool pictures = false;  // drawn with the built pictures, else their greyboxes
};
class SdlPartialRedraw : public testing::TestWithParam<Play> {};

TEST_P(SdlPartialRedraw, DrawsTheSamePixelsAsWholeFrames) {
  ASSERT_EQ(SDL_Init(0), 0);
  const fs::path dir = fs::temp_directory_path() / ("nr_partial_" + nr::test::ProcessTag());
  fs::remove_all(dir);
  fs::create_directories(dir);
  AppOptions o;
  o.headless = true;
  o.script = std::string(NR_TEST_DIR) + "/walkthroughs/" + GetParam().script;
  o.canvasHeight = static_cast<float>(GetParam().canvasHeight);
  o.saveDir = dir.string();
  o.scratchSave = true;
  // A script names its starting scene on its first line, as the suite reads it.
  std::ifstream script(o.script);
  std::string first;
  std::getline(script, first);
  if (first.rfind("# scene: ", 0) == 0) o.scene = first.substr(9);

  const int outH = GetParam().canvasHeight > 0 ? kOutW * GetParam().canvasHeight / 1080 : 640;
  Target partial(true, outH, GetParam().pictures), whole(false, outH, GetParam().pictures);
  long frames = 0, drawn = 0, smaller = 0, mismatches = 0, firstMismatch = -1, where = -1;
  long partialArea = 0, wholeArea = 0, hiddenSkipped = 0, fromBeneath = 0;
  RunnerHooks hooks = GameRunnerHooks(o);
  hooks.afterFrame = [&](Engine& engine) {
    ++frames;
    if (!engine.TakeVisibleChange()) return;  // as the window: no change, no draw
    partial.Draw(engine);
    whole.Draw(engine);
    ++drawn;
    if (partial.drawer->drewFromBeneath()) ++fromBeneath;
    partialArea += partial.drawer->drawnArea();
    wholeArea += whole.drawer->drawnArea();
    if (partial.drawer->drawnArea() < whole.drawer->drawnArea()) ++smaller;
    if (partial.drawer->drawnArea() == whole.drawer->drawnArea() &&
        partial.drawer->drawnElements() < whole.drawer->drawnElements())
      ++hiddenSkipped;
    const long d = FirstDifference(partial.surface, whole.surface);
    if (d >= 0 && mismatches++ == 0) {
      firstMismatch = frames;
      where = d;
    }
  };
  testing::internal::CaptureStdout();
  const int rc = RunScript(o, hooks);
  const std::string out = testing::internal::GetCapturedStdout();
  fs::remove_all(dir);
  ASSERT_EQ(rc, 0) << out;

  EXPECT_EQ(mismatches, 0) << "first at frame " << firstMismatch << ", pixel (" << where % kOutW << ", "
                           << where / kOutW << ")";
  // The comparison means something: most frames changed only in part.
  EXPECT_GT(drawn, 100);
  EXPECT_LT(drawn, frames);  // still frames are not drawn at all
  EXPECT_GT(smaller * 2, drawn);
  EXPECT_LT(partialArea * 2, wholeArea);
  EXPECT_GT(hiddenSkipped, 0);
  // Under the ending's fade to black what lies beneath is copied, not drawn.
  if (std::string(GetParam().script).starts_with("ads_ending")) {
    EXPECT_GT(fromBeneath, 100);
  }
  SDL_Quit();
}

// The tour of every room and lock, the longest play (job 3 to its end), and
// an ending with its fade to black; the tour again on a tall phone's canvas,
// where the bars sit further out and the fills grow; and the tour with the
// pictures themselves (views zooming and fading as one walks between them).
INSTANTIATE_TEST_SUITE_P(Walkthroughs, SdlPartialRedraw,
                         testing::Values(Play{"content_tour.nrs", 0}, Play{"work_job3.nrs", 0},
                                         Play{"ads_ending_interstitial.nrs", 0}, Play{"content_tour.nrs", 2337},
                                         Play{"content_tour.nrs", 0, true}));

}  // namespace
}  // namespace nr::sdl
