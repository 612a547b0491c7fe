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

RenderSettings SettingsFrom(const WindowOptions& o) {
  RenderSettings s;
  if (!o.fontPath.empty()) s.fontPath = o.fontPath;
  if (!o.assetDir.empty()) s.assetDir = o.assetDir;
  return s;
}

std::string LanguageFrom(const WindowOptions& o, SystemServices& services) {
  if (!o.language.empty()) return o.language;
  const std::string language = LanguageForLocales(services.PreferredLocales(), o.languages);
  services.Log("language from the system: " + language);
  return language;
}

EngineConfig ConfigFrom(const WindowOptions& o, std::string saveDir, std::string language, AudioOut* audio,
                        SystemServices* services) {
  FrontEndParts parts;
  parts.audio = audio;
  parts.services = services;
  parts.saveDir = std::move(saveDir);
  parts.language = std::move(language);
  return o.engineConfig(parts);
}

// A window that fills most of the screen's height at 9:16, unless told otherwise.
void WindowSize(const WindowOptions& o, int* w, int* h) {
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

// The window and what draws into it.
struct Window {
  std::unique_ptr<SDL_Window, WindowDeleter> window;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
  std::unique_ptr<Renderer> drawer;
};

bool OpenWindow(const WindowOptions& o, Window* w) {
  int winW = 0, winH = 0;
  WindowSize(o, &winW, &winH);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH, flags));
  if (!w->window) {
    Fail(std::string("cannot open a window: ") + SDL_GetError());
    return false;
  }
  w->renderer.reset(SDL_CreateRenderer(w->window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!w->renderer) w->renderer.reset(SDL_CreateRenderer(w->window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!w->renderer) {
    Fail(std::string("cannot draw in the window: ") + SDL_GetError(), w->window.get());
    return false;
  }
  std::string error;
  w->drawer = Renderer::Create(w->renderer.get(), SettingsFrom(o), &error);
  if (!w->drawer) {
    Fail(error, w->window.get());
    return false;
  }
  return true;
}

// Mouse and fingers on the window, turned into the engine's taps.
class Pointers {
 public:
  Pointers(Engine& engine, const Window& w)
      : engine_(engine), w_(w), taps_([&engine](float x, float y) { return engine.HitTest(x, y); }) {}

  // Handles one event; false when it asks to quit.
  bool Handle(const SDL_Event& ev) {
    switch (ev.type) {
      case SDL_QUIT: return false;
      case SDL_KEYDOWN:
        // Escape is the phone's back key: a scene that takes it (the game's
        // settings panel) gets it; elsewhere it leaves the game. Closing
        // the window always does.
        if (ev.key.keysym.sym != SDLK_ESCAPE && ev.key.keysym.sym != SDLK_AC_BACK) break;
        return ev.key.repeat || engine_.PressBack();
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID)
          Press(kMousePointer, ToCanvas(ev.button.x, ev.button.y, true));
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID)
          Release(kMousePointer, ToCanvas(ev.button.x, ev.button.y, true));
        break;
      case SDL_FINGERDOWN: Press(ev.tfinger.fingerId, ToCanvas(ev.tfinger.x, ev.tfinger.y, false)); break;
      case SDL_FINGERUP: Release(ev.tfinger.fingerId, ToCanvas(ev.tfinger.x, ev.tfinger.y, false)); break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) taps_.Cancel();
        break;
      default: break;
    }
    return true;
  }

 private:
  // A window point as a canvas point, when it lies on the canvas.
  std::optional<PixelPoint> ToCanvas(float wx, float wy, bool isWindowPoint) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(w_.window.get(), &ww, &wh);
    SDL_GetRendererOutputSize(w_.renderer.get(), &pw, &ph);
    const PixelPoint px = isWindowPoint ? CanvasView::WindowToPixel(wx, wy, ww, wh, pw, ph)
                                        : PixelPoint{wx * pw, wy * ph};  // fingers: 0..1 of the window
    const CanvasView view = CanvasView::Fit(engine_.canvasW(), engine_.canvasH(), pw, ph);
    if (!view.OnCanvas(px.x, px.y)) return std::nullopt;
    return view.ToCanvas(px.x, px.y);
  }
  void Press(int64_t pointer, std::optional<PixelPoint> p) {
    if (p) taps_.Press(pointer, p->x, p->y);
  }
  void Release(int64_t pointer, std::optional<PixelPoint> p) {
    if (!p) {
      taps_.Drop(pointer);  // released over a bar: no tap
      return;
    }
    if (auto tap = taps_.Release(pointer, p->x, p->y)) engine_.QueueTap(tap->x, tap->y);
  }

  Engine& engine_;
  const Window& w_;
  TapTracker taps_;
};

// Fixed logic frames for the time that has passed; a long stall is not caught up in full.
class FrameClock {
 public:
  FrameClock() : tick_(static_cast<double>(SDL_GetPerformanceFrequency())), last_(SDL_GetPerformanceCounter()) {}
  void RunDueFrames(Engine& engine) {
    const Uint64 now = SDL_GetPerformanceCounter();
    pending_ += (now - last_) / tick_;
    last_ = now;
    int frames = 0;
    while (pending_ >= kStep && frames < kMaxCatchUpFrames) {
      engine.Frame();
      pending_ -= kStep;
      ++frames;
    }
    if (frames == kMaxCatchUpFrames) pending_ = std::min(pending_, kStep);
  }
  // Without vsync (or while hidden) presenting does not wait: sleep to the next frame.
  void SleepRestOfFrame(Uint64 frameStart) const {
    const double spent = (SDL_GetPerformanceCounter() - frameStart) / tick_;
    if (spent < kStep - 0.001) SDL_Delay(static_cast<Uint32>((kStep - spent) * 1000));
  }

 private:
  static constexpr double kStep = 1.0 / Engine::kFramesPerSecond;
  double tick_;
  Uint64 last_;
  double pending_ = 0;
};

}  // namespace

int RunWindowed(const WindowOptions& o) {
  if (!o.screenshot.empty()) return RunScreenshot(o);

  SdlSession session;
  if (!session.ok) {
    Fail(std::string("cannot start SDL: ") + SDL_GetError());
    return 1;
  }
  Window w;
  if (!OpenWindow(o, &w)) return 1;

  SdlServices services;
  SdlAudio audio([&services](std::string_view line) { services.Log(line); });
  const std::string saveDir = o.saveDir.empty() ? PlayerDataFolder() : o.saveDir;
  if (saveDir.empty()) {
    Fail(std::string("cannot find a folder for the save file: ") + SDL_GetError(), w.window.get());
    return 1;
  }
  Engine engine(ConfigFrom(o, saveDir, LanguageFrom(o, services), &audio, &services));
  std::string error;
  if (!engine.LoadScene(o.startScene, &error)) {
    Fail("the scene " + o.startScene + " cannot be loaded:\n" + error, w.window.get());
    return 1;
  }

  Pointers pointers(engine, w);
  FrameClock clock;
  long presented = 0;
  for (bool running = true; running;) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    for (SDL_Event ev; running && SDL_PollEvent(&ev);) running = pointers.Handle(ev);
    if (!running) break;
    clock.RunDueFrames(engine);
    const Uint32 windowFlags = SDL_GetWindowFlags(w.window.get());
    if (!(windowFlags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) || o.quitAfterFrames >= 0) {
      w.drawer->Draw(engine.tree(), engine.pictures(), engine.canvasW(), engine.canvasH());
      SDL_RenderPresent(w.renderer.get());
      ++presented;
      if (o.quitAfterFrames >= 0 && presented >= o.quitAfterFrames) break;
    }
    clock.SleepRestOfFrame(frameStart);
  }
  // The game saves at its own save points only; quitting writes nothing.
  return 0;
}

int RunScreenshot(const WindowOptions& o) {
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
    Engine engine(ConfigFrom(o, saveDir, LanguageFrom(o, services), nullptr, &services));
    const std::string& scene = o.startScene;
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
