#include "platform/sdl/App.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "platform/CanvasHeight.h"
#include "platform/Engine.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Locale.h"
#include "platform/sdl/MediaLibraries.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/Services.h"

namespace nr::sdl {
namespace {

constexpr const char* kTitle = "Nine Rooms";
constexpr int64_t kMousePointer = -1;  // finger ids are the touch layer's own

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
  // Picture files are built from their SVG sources; the front-end says where.
  s.assetDir = o.pictureDir.empty() ? std::string(NR_PICTURE_DIR) : o.pictureDir;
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
    // SDL_image starts the PNG codec itself when a picture first loads.
    ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
  }
  ~SdlSession() {
    if (ok) SDL_Quit();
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

// The renderer for the display (platform/sdl/RendererChoice.h), logged with
// the reason it was chosen.
SDL_Renderer* CreateRenderer(SDL_Window* window, RendererKind wanted, SystemServices& services) {
  const RendererDecision d = ChooseRenderer(wanted, ReadDisplayFacts());
  SDL_Renderer* r = nullptr;
  if (!d.software) {
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (r)
      services.Log("renderer: accelerated (" + d.why + ")");
    else
      services.Log(std::string("renderer: no accelerated one (") + SDL_GetError() + "); using software");
  }
  if (!r) {
    // Drawn straight into the window's own surface: with the hint on, SDL
    // would back the window with a GL texture, which without a GPU costs
    // what software drawing saves.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (r && d.software) services.Log("renderer: software, straight into the window (" + d.why + ")");
  }
  return r;
}

// The colour of the title's night (its backdrop's plain top).
constexpr SDL_Color kFirstLight{0x10, 0x1a, 0x30, 255};

bool OpenWindow(const WindowOptions& o, SystemServices& services, Window* w) {
  int winW = 0, winH = 0;
  WindowSize(o, &winW, &winH);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH, flags));
  if (!w->window) {
    Fail(std::string("cannot open a window: ") + SDL_GetError());
    return false;
  }
  w->renderer.reset(CreateRenderer(w->window.get(), o.renderer, services));
  if (!w->renderer) {
    Fail(std::string("cannot draw in the window: ") + SDL_GetError(), w->window.get());
    return false;
  }
  // The window shows the title's night sky at once, before the drawer and
  // the scene are ready to draw over it: an empty or undefined window is
  // never on screen.
  SDL_SetRenderDrawColor(w->renderer.get(), kFirstLight.r, kFirstLight.g, kFirstLight.b, 255);
  SDL_RenderClear(w->renderer.get());
  SDL_RenderPresent(w->renderer.get());
  return true;
}

// What draws the engine's frames into the window.
bool MakeDrawer(const WindowOptions& o, Window* w) {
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
  Pointers(Engine& engine, const Window& w) : engine_(engine), w_(w) {}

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
      case SDL_MOUSEMOTION:
        if ((ev.motion.state & SDL_BUTTON_LMASK) && ev.motion.which != SDL_TOUCH_MOUSEID)
          Move(kMousePointer, ToCanvas(ev.motion.x, ev.motion.y, true));
        break;
      case SDL_FINGERMOTION: Move(ev.tfinger.fingerId, ToCanvas(ev.tfinger.x, ev.tfinger.y, false)); break;
      case SDL_FINGERDOWN: Press(ev.tfinger.fingerId, ToCanvas(ev.tfinger.x, ev.tfinger.y, false)); break;
      case SDL_FINGERUP: Release(ev.tfinger.fingerId, ToCanvas(ev.tfinger.x, ev.tfinger.y, false)); break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.PointerCancel();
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
    if (p) engine_.PointerDown(pointer, p->x, p->y);
  }
  void Move(int64_t pointer, std::optional<PixelPoint> p) {
    if (p) engine_.PointerMove(pointer, p->x, p->y);  // off the canvas: the release decides
  }
  void Release(int64_t pointer, std::optional<PixelPoint> p) {
    if (!p) {
      engine_.PointerDrop(pointer);  // released over a bar: no tap
      return;
    }
    engine_.PointerUp(pointer, p->x, p->y);
  }

  Engine& engine_;
  const Window& w_;
};

// Fixed logic frames for the time that has passed; a long stall is not
// caught up in full, but the time a still game chose to sleep is.
class FrameClock {
 public:
  FrameClock() : tick_(static_cast<double>(SDL_GetPerformanceFrequency())), last_(SDL_GetPerformanceCounter()) {}
  void RunDueFrames(Engine& engine) {
    const Uint64 now = SDL_GetPerformanceCounter();
    pending_ += (now - last_) / tick_;
    last_ = now;
    const int most = kMaxCatchUpFrames + std::exchange(slept_, 0);
    int frames = 0;
    while (pending_ >= kStep && frames < most) {
      engine.Frame();
      pending_ -= kStep;
      ++frames;
    }
    if (frames == most) pending_ = std::min(pending_, kStep);
  }
  // Without vsync (or while hidden) presenting does not wait: sleep to the next frame.
  void SleepRestOfFrame(Uint64 frameStart) const {
    const double spent = (SDL_GetPerformanceCounter() - frameStart) / tick_;
    if (spent < kStep - 0.001) SDL_Delay(static_cast<Uint32>((kStep - spent) * 1000));
  }
  // A still game: sleeps until an input comes or the frame `due` frames on
  // (-1: none), at most kStillWake.
  void SleepUntilDue(long due) {
    double wait = kStillWake;
    if (due >= 0) wait = std::min(wait, due * kStep - pending_ - (SDL_GetPerformanceCounter() - last_) / tick_);
    if (wait > 0.002) {
      // A video driver without input (offscreen, dummy) has no way to wait
      // for it: SDL would look for events every millisecond.
      if (noInput_)
        SDL_Delay(static_cast<Uint32>(wait * 1000));
      else
        SDL_WaitEventTimeout(nullptr, static_cast<int>(wait * 1000));
    }
    slept_ = static_cast<int>(std::ceil(wait * Engine::kFramesPerSecond)) + 1;
  }

 private:
  static constexpr double kStep = 1.0 / Engine::kFramesPerSecond;
  // The longest sleep: what the engine does not foresee (a save written
  // late) shows at most this late.
  static constexpr double kStillWake = 2.0;
  static bool NoInput() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d && (std::string(d) == "offscreen" || std::string(d) == "dummy");
  }
  bool noInput_ = NoInput();
  double tick_;
  Uint64 last_;
  double pending_ = 0;
  int slept_ = 0;
};

// Log lines of a thread that runs while SDL starts, handed to the real log
// once SDL runs.
class DeferredServices final : public SystemServices {
 public:
  explicit DeferredServices(SystemServices& real) : real_(real) {}
  bool OpenUrl(std::string_view address) override { return real_.OpenUrl(address); }
  std::vector<std::string> PreferredLocales() override { return real_.PreferredLocales(); }
  void Log(std::string_view line) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (deferring_)
      lines_.emplace_back(line);
    else
      real_.Log(line);
  }
  void Flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    deferring_ = false;
    for (const auto& line : lines_) real_.Log(line);
    lines_.clear();
  }

 private:
  SystemServices& real_;
  std::mutex mutex_;
  bool deferring_ = true;
  std::vector<std::string> lines_;
};

// The engine made and its first scene loaded on a thread of its own while
// the drawer is made and the sound device opens: reading the scene files
// needs nothing of SDL.
class SceneLoad {
 public:
  SceneLoad(const WindowOptions& o, EngineConfig config, DeferredServices& services) : services_(services) {
    thread_ = std::thread([this, &o, config = std::move(config)]() mutable {
      engine_ = std::make_unique<Engine>(std::move(config));
      loaded_ = engine_->LoadScene(o.startScene, &error_);
    });
  }
  ~SceneLoad() { Join(); }
  // The engine, once its scene has loaded; nullptr (with *error) when it did not.
  Engine* Join(std::string* error = nullptr) {
    if (thread_.joinable()) thread_.join();
    services_.Flush();
    if (error) *error = error_;
    return loaded_ ? engine_.get() : nullptr;
  }

 private:
  DeferredServices& services_;
  std::unique_ptr<Engine> engine_;
  bool loaded_ = false;
  std::string error_;
  std::thread thread_;
};

// The window's icon, set once the first frame is up: the picture library
// loads then, off the way to the first frame.
void SetWindowIcon(SDL_Window* window, const std::string& path, SystemServices& services) {
  if (path.empty()) return;
  const ImageLibrary* image = Image();
  SDL_Surface* icon = image ? image->Load(path.c_str()) : nullptr;
  if (!icon) {
    services.Log("the window has no icon: " + path + ": " + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// Whether the renderer lost what it drew.
bool LostPixels(const SDL_Event& ev) {
  return ev.type == SDL_RENDER_TARGETS_RESET || ev.type == SDL_RENDER_DEVICE_RESET;
}

// Whether a window event means the window must be presented again.
bool NeedsPresent(const SDL_Event& ev) {
  if (LostPixels(ev)) return true;
  if (ev.type != SDL_WINDOWEVENT) return false;
  switch (ev.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: return true;
    default: return false;
  }
}

// Ends the process once the window closes. The save is written at the
// game's save points, at once and on this thread, so it is complete by now;
// what is left (the audio threads, SDL's and the mixer's teardown) has
// nothing to do but could take tens of milliseconds to wind down.
[[noreturn]] void QuitNow(int code) {
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace

int RunWindowed(const WindowOptions& o) {
  if (!o.screenshot.empty()) return RunScreenshot(o);

  SdlServices services;
  services.Log("assets from " + (o.assetDir.empty() ? std::string(NR_ASSET_DIR) : o.assetDir));
  const std::string saveDir = o.saveDir.empty() ? PlayerDataFolder() : o.saveDir;
  if (saveDir.empty()) {
    Fail(std::string("cannot find a folder for the save file: ") + SDL_GetError());
    return 1;
  }
  // Made now, opened once SDL runs: until then it only notes the scene's sounds.
  SdlAudio audio([&services](std::string_view line) { services.Log(line); }, false);
  DeferredServices loaderServices(services);

  SdlSession session;
  if (!session.ok) {
    Fail(std::string("cannot start SDL: ") + SDL_GetError());
    return 1;
  }
  Window w;
  if (!OpenWindow(o, services, &w)) return 1;
  // The scene loads on its thread once the window shows: started sooner,
  // its allocations contend with the window's and hold that first frame
  // back by a few milliseconds, for a title that comes no sooner.
  SceneLoad load(o, ConfigFrom(o, saveDir, LanguageFrom(o, services), &audio, &loaderServices), loaderServices);
  if (!MakeDrawer(o, &w)) return 1;
  audio.Open();  // in the background: the first frame does not wait for the device
  std::string error;
  Engine* loaded = load.Join(&error);
  if (!loaded) {
    Fail("the scene " + o.startScene + " cannot be loaded:\n" + error, w.window.get());
    return 1;
  }
  Engine& engine = *loaded;

  Pointers pointers(engine, w);
  FrameClock clock;
  long frames = 0, presented = 0;
  bool changed = true, present = true;
  for (bool running = true; running;) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    bool input = false;
    for (SDL_Event ev; running && SDL_PollEvent(&ev);) {
      input = true;
      running = pointers.Handle(ev);
      if (LostPixels(ev)) w.drawer->Invalidate();
      present = present || NeedsPresent(ev);
    }
    if (!running) break;
    // The canvas takes the window's aspect, within a phone's (a tall window has no bars).
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(w.renderer.get(), &outW, &outH);
    engine.SetCanvasHeight(WantedCanvasHeight(engine.canvasW(), outW, outH));
    clock.RunDueFrames(engine);
    // Nothing visible changed: nothing is drawn and nothing presented.
    changed = engine.TakeVisibleChange() || w.drawer->unsettled() || changed;
    const Uint32 windowFlags = SDL_GetWindowFlags(w.window.get());
    const bool onScreen = !(windowFlags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) || o.quitAfterFrames >= 0;
    const bool drawing = (changed || present) && onScreen;
    if (drawing) {
      if (w.drawer->Draw(engine.tree(), engine.pictures(), engine.canvasW(), engine.canvasH())) present = true;
      if (present) {
        SDL_RenderPresent(w.renderer.get());
        if (++presented == 1) SetWindowIcon(w.window.get(), o.iconPath, services);
      }
      changed = present = false;
    }
    if (o.quitAfterFrames >= 0 && ++frames >= o.quitAfterFrames) {
      services.Log("quit after " + std::to_string(frames) + " frames, " + std::to_string(presented) + " presented");
      break;
    }
    // A still game sleeps until the next input or the next due frame (a
    // frame that drew sleeps too, until the next change); a frame that took
    // an input or plays a tween is followed by the next.
    const long due = engine.FramesUntilDue();
    if (input || due == 0 || due == 1 || w.drawer->unsettled() || o.quitAfterFrames >= 0) {
      clock.SleepRestOfFrame(frameStart);
    } else {
      clock.SleepUntilDue(due);
    }
  }
  // The game saves at its own save points only; quitting writes nothing.
  QuitNow(0);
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
  int code = 0;
  {
    SdlServices services;
    ConfigureScreenshots(SettingsFrom(o));
    Engine engine(ConfigFrom(o, saveDir, LanguageFrom(o, services), nullptr, &services));
    engine.SetCanvasHeight(o.canvasHeight);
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
  SDL_Quit();
  return code;
}

}  // namespace nr::sdl
