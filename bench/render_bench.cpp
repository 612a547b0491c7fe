// CPU time to draw one frame at 1080x1920 with the software renderer (the
// offscreen path screenshots and CI use): every pixel is filled on the CPU,
// so this is an upper bound for the window, whose GPU does the filling.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/Controllers.h"
#include "app/GameSetup.h"
#include "platform/Engine.h"
#include "platform/desktop_ads/DesktopAds.h"
#include "platform/posix/FileStorage.h"
#include "platform/sdl/Renderer.h"

namespace {

using namespace nr;

// Members initialise in declaration order, so the surface exists before the renderer that draws
// into it. The drawer stays null when Create fails.
struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<sdl::Renderer> drawer;
  Target() {
    std::string error;
    sdl::RenderSettings settings;
    settings.assetDir = NR_PICTURE_DIR;  // the built pictures, as the game draws them
    drawer = sdl::Renderer::Create(renderer, settings, &error);
  }
  ~Target() {
    // The drawer was created on this renderer, so it goes first; left to its own destructor it
    // would go only after this body, outliving the renderer and the surface.
    drawer.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

// A busy view: a backdrop, 12 panels of 49 small elements each (rects,
// rounded, circles, arrows, outlines) and 100 texts.
ElementTree HeavyTree() {
  ElementTree tree;
  // Links both ways: the element stores its parent's id, and the parent lists the child in the
  // order added. The returned id serves as parent for later calls.
  auto add = [&tree](int32_t parent, Element e) {
    e.parent = parent;
    const int32_t id = tree.Add(std::move(e));
    tree.at(parent).children.push_back(id);
    return id;
  };
  Element bg;
  bg.w = 1080;
  bg.h = 1920;
  bg.color = {40, 50, 70, 255};
  const int32_t root = add(ElementTree::kRoot, bg);
  const Shape shapes[] = {Shape::Rect, Shape::Rounded, Shape::Circle, Shape::Arrow, Shape::Outline};
  int texts = 0;
  for (int p = 0; p < 12; ++p) {
    Element panel;
    // Three columns at x = -270, 0, 270 and four rows at y = 700, 240, -220, -680; with panels of
    // 260 by 440 that leaves gaps of 10 and 20.
    panel.x = -270 + (p % 3) * 270;
    panel.y = 700 - (p / 3) * 460;
    panel.w = 260;
    panel.h = 440;
    panel.shape = Shape::Rounded;
    panel.color = {200, 190, 170, 255};
    const int32_t pid = add(root, panel);
    for (int i = 0; i < 49; ++i) {
      Element e;
      // A 7 by 7 grid, x from -105 to 105 and y from 180 down to -180.
      e.x = -105 + (i % 7) * 35;
      e.y = 180 - (i / 7) * 60;
      e.w = 30;
      e.h = 50;
      e.shape = shapes[i % 5];
      // i ends at 48, so i * 5 reaches 240 at most and neither cast wraps.
      e.color = {static_cast<uint8_t>(i * 5), 120, static_cast<uint8_t>(255 - i * 5), 255};
      e.alpha = i % 4 == 0 ? 0.6f : 1;
      // Nine elements of a panel qualify (i = 0, 6 ... 48); twelve panels would give 108 texts, so
      // the cap takes effect in the last one.
      if (i % 6 == 0 && texts < 100) {
        e.text = "Text " + std::to_string(texts++);
        e.fontSize = 16;
      }
      add(pid, e);
    }
  }
  for (; texts < 100; ++texts) {
    Element e;
    e.shape = Shape::None;
    e.y = -900 + texts;
    e.w = 1000;
    e.h = 40;
    e.text = "Status line " + std::to_string(texts);
    add(root, e);
  }
  return tree;
}

void BM_RenderHeavyFixture(benchmark::State& state) {
  Target target;
  if (!target.drawer) {
    // SkipWithError only marks the run as failed; the return is what keeps the null drawer from
    // being used.
    state.SkipWithError("no font");
    return;
  }
  const ElementTree tree = HeavyTree();
  state.counters["elements"] = tree.size();
  for (auto _ : state) {
    target.drawer->Draw(tree, {}, 1080, 1920);
    // SDL may queue draw commands; flushing inside the loop makes each iteration pay for its own
    // filling.
    SDL_RenderFlush(target.renderer);
  }
}
BENCHMARK(BM_RenderHeavyFixture)->Unit(benchmark::kMillisecond);

void BM_RenderGameScene(benchmark::State& state) {
  EngineConfig config;
  config.assetDir = NR_ASSET_DIR;
  config.saveDir = "/tmp";
  config.saveFileName = "ninerooms-bench-unused.json";
  config.controllers = [](std::string_view type, Stage& stage) { return CreateController(type, stage); };
  config.saveStorage = FileStorageIn(true);
  config.adProvider = [](AdsBehaviour b) { return MakeDesktopAds(b); };
  config.roomPanelElement = kRoomPanelElement;
  Engine engine(std::move(config));
  std::string error;
  if (!engine.LoadScene("GameScene", &error)) {
    state.SkipWithError(("GameScene does not load: " + error).c_str());
    return;
  }
  // 1200 frames, or 20 s at 60 a second, run before timing starts. The timed loop never advances
  // the engine, so it redraws one unchanging view.
  for (int i = 0; i < 60 * 20; ++i) engine.Frame();  // past the opening
  Target target;
  state.counters["elements"] = engine.tree().size();
  for (auto _ : state) {
    target.drawer->Draw(engine.tree(), engine.pictures(), engine.canvasW(), engine.canvasH());
    SDL_RenderFlush(target.renderer);
  }
}
BENCHMARK(BM_RenderGameScene)->Unit(benchmark::kMillisecond);

}  // namespace
