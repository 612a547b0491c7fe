#include "platform/sdl/App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "platform/Engine.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Locale.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/Services.h"
#include "platform/sdl/TapTracker.h"

namespace nr::sdl {
namespace {

constexpr const char* kTitle = "Nine Rooms";
constexpr const char* kStartScene = "GameScene";
constexpr int kMaxCatchUpFrames = 4;  // after a stall, at most this many logic frames at once
constexpr int64_t kMousePointer = -1;   // finger ids are the touch layer's own

// Shows a problem that stops the game: in a message box when a window can
// be shown, and always on stderr.
void Fail(const std::string& message, SDL_Window* window = nullptr) {
  std::fprintf(stderr, "ninerooms: %s\n", message.c_str());
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const bool headless = driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
  if (!headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, message.c_str(), window);
}

RenderSettings SettingsFrom(const AppOptions& o) {
  RenderSettings s;
  if (!o.fontPath.empty()) s.fontPath = o.fontPath;
  if (!o.assetDir.empty()) s.assetDir = o.assetDir;
  return s;
}

std::string LanguageFrom(const AppOptions& o, SystemServices& services) {
  if (!o.language.empty()) return o.language;
  const std::string language = LanguageForLocales(services.PreferredLocales());
  services.Log("language from the system: " + language);
  return language;
}

EngineConfig ConfigFrom(const AppOptions& o, const EngineConfig& game, std::string saveDir, std::string language,
                        AudioOut* audio, SystemServices* services) {
  EngineConfig c = game;
  c.assetDir = o.assetDir.empty() ? std::string(NR_ASSET_DIR) : o.assetDir;
  c.saveDir = std::move(saveDir);
  c.saveFileName = NR_SAVE_FILE_NAME;
  c.language = std::move(language);
  c.audio = audio;
  c.services = services;
  return c;
}

// A window that fills most of the screen's height at 9:16, unless told otherwise.
void WindowSize(const AppOptions& o, int* w, int* h) {
  if (o.windowW > 0 && o.windowH > 0) {
    *w = o.windowW;
    *h = o.windowH;
    return;
  }
  SDL_Rect usable{0, 0, 0, 0};
  *h = 960;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) *h = static_cast<int>(usable.h * 0.9);
  *w = *h * 9 / 16;
}

struct SdlSession {
  bool ok = false;
  SdlSession() {
    // Mouse and touch are told apart here, so neither is synthesized from the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
    if (ok) IMG_Init(IMG_INIT_PNG);
  }
  ~SdlSession() {
    if (!ok) return;
    IMG_Quit();
    SDL_Quit();
  }
};

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

}  // namespace

int RunWindowed(const AppOptions& o, const EngineConfig& game) {
  if (!o.screenshot.empty()) return RunScreenshot(o, game);

  SdlSession session;
  if (!session.ok) {
    Fail(std::string("cannot start SDL: ") + SDL_GetError());
    return 1;
  }
  int winW = 0, winH = 0;
  WindowSize(o, &winW, &winH);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  std::unique_ptr<SDL_Window, WindowDeleter> window(
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH, flags));
  if (!window) {
    Fail(std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
      SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    Fail(std::string("cannot draw in the window: ") + SDL_GetError(), window.get());
    return 1;
  }
  std::string error;
  auto drawer = Renderer::Create(renderer.get(), SettingsFrom(o), &error);
  if (!drawer) {
    Fail(error, window.get());
    return 1;
  }

  SdlServices services;
  SdlAudio audio([&services](std::string_view line) { services.Log(line); });
  const std::string saveDir = o.saveDir.empty() ? PlayerDataFolder() : o.saveDir;
  if (saveDir.empty()) {
    Fail(std::string("cannot find a folder for the save file: ") + SDL_GetError(), window.get());
    return 1;
  }
  Engine engine(ConfigFrom(o, game, saveDir, LanguageFrom(o, services), &audio, &services));
  const std::string scene = o.scene.empty() ? kStartScene : o.scene;
  if (!engine.LoadScene(scene, &error)) {
    Fail("the scene " + scene + " cannot be loaded:\n" + error, window.get());
    return 1;
  }

  TapTracker taps([&engine](float x, float y) { return engine.HitTest(x, y); });
  // A window point as a canvas point, when it lies on the canvas.
  auto toCanvas = [&](float wx, float wy, bool isWindowPoint) -> std::optional<PixelPoint> {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window.get(), &ww, &wh);
    SDL_GetRendererOutputSize(renderer.get(), &pw, &ph);
    const PixelPoint px = isWindowPoint ? CanvasView::WindowToPixel(wx, wy, ww, wh, pw, ph)
                                        : PixelPoint{wx * pw, wy * ph};  // fingers: 0..1 of the window
    const CanvasView view = CanvasView::Fit(engine.canvasW(), engine.canvasH(), pw, ph);
    if (!view.OnCanvas(px.x, px.y)) return std::nullopt;
    return view.ToCanvas(px.x, px.y);
  };
  auto press = [&](int64_t pointer, std::optional<PixelPoint> p) {
    if (p) taps.Press(pointer, p->x, p->y);
  };
  auto release = [&](int64_t pointer, std::optional<PixelPoint> p) {
    if (!p) {
      taps.Drop(pointer);  // released over a bar: no tap
      return;
    }
    if (auto tap = taps.Release(pointer, p->x, p->y)) engine.QueueTap(tap->x, tap->y);
  };

  const double tick = static_cast<double>(SDL_GetPerformanceFrequency());
  const double step = 1.0 / Engine::kFramesPerSecond;
  Uint64 last = SDL_GetPerformanceCounter();
  double pending = 0;
  long presented = 0;
  bool running = true;
  while (running) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      switch (ev.type) {
        case SDL_QUIT: running = false; break;
        case SDL_KEYDOWN:
          if (ev.key.keysym.sym == SDLK_ESCAPE) running = false;
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID)
            press(kMousePointer, toCanvas(ev.button.x, ev.button.y, true));
          break;
        case SDL_MOUSEBUTTONUP:
          if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID)
            release(kMousePointer, toCanvas(ev.button.x, ev.button.y, true));
          break;
        case SDL_FINGERDOWN: press(ev.tfinger.fingerId, toCanvas(ev.tfinger.x, ev.tfinger.y, false)); break;
        case SDL_FINGERUP: release(ev.tfinger.fingerId, toCanvas(ev.tfinger.x, ev.tfinger.y, false)); break;
        case SDL_WINDOWEVENT:
          if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) taps.Cancel();
          break;
        default: break;
      }
    }
    if (!running) break;

    // Fixed logic steps for the time that has passed; a long stall is not caught up in full.
    const Uint64 now = SDL_GetPerformanceCounter();
    pending += (now - last) / tick;
    last = now;
    int frames = 0;
    while (pending >= step && frames < kMaxCatchUpFrames) {
      engine.Frame();
      pending -= step;
      ++frames;
    }
    if (frames == kMaxCatchUpFrames) pending = std::min(pending, step);

    const Uint32 windowFlags = SDL_GetWindowFlags(window.get());
    if (!(windowFlags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) || o.quitAfterFrames >= 0) {
      drawer->Draw(engine.tree(), engine.pictures(), engine.canvasW(), engine.canvasH());
      SDL_RenderPresent(renderer.get());
      ++presented;
      if (o.quitAfterFrames >= 0 && presented >= o.quitAfterFrames) break;
    }
    // Without vsync (or while hidden) presenting does not wait: sleep to the next frame.
    const double spent = (SDL_GetPerformanceCounter() - frameStart) / tick;
    if (spent < step - 0.001) SDL_Delay(static_cast<Uint32>((step - spent) * 1000));
  }
  // The game saves at its own save points only; quitting writes nothing.
  return 0;
}

int RunScreenshot(const AppOptions& o, const EngineConfig& game) {
  if (!std::isfinite(o.screenshotAt) || o.screenshotAt < 0) {
    std::fprintf(stderr, "ninerooms: --at needs a time in seconds, 0 or more\n");
    return 1;
  }
  // Without --save-dir the frame is made from a fresh play-through in a
  // folder of its own, so a screenshot never reads or writes the player's save.
  std::string saveDir = o.saveDir;
  std::filesystem::path scratch;
  std::error_code ec;
  if (saveDir.empty()) {
    std::random_device random;
    scratch = std::filesystem::temp_directory_path(ec) / ("ninerooms-shot-" + std::to_string(random()));
    if (!std::filesystem::create_directory(scratch, ec)) {
      std::fprintf(stderr, "ninerooms: cannot make a scratch folder %s\n", scratch.string().c_str());
      return 1;
    }
    saveDir = scratch.string();
  }
  if (SDL_Init(0) != 0) {
    std::fprintf(stderr, "ninerooms: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  int code = 0;
  {
    SdlServices services;
    ConfigureScreenshots(SettingsFrom(o));
    Engine engine(ConfigFrom(o, game, saveDir, LanguageFrom(o, services), nullptr, &services));
    const std::string scene = o.scene.empty() ? kStartScene : o.scene;
    std::string error;
    if (!engine.LoadScene(scene, &error)) {
      std::fprintf(stderr, "ninerooms: the scene %s cannot be loaded:\n%s\n", scene.c_str(), error.c_str());
      code = 1;
    } else {
      while (engine.Now() < o.screenshotAt) engine.Frame();
      if (!RenderScreenshot(engine, o.screenshot, &error)) {
        std::fprintf(stderr, "ninerooms: %s\n", error.c_str());
        code = 1;
      }
    }
  }
  if (!scratch.empty()) std::filesystem::remove_all(scratch, ec);
  IMG_Quit();
  SDL_Quit();
  return code;
}

}  // namespace nr::sdl
