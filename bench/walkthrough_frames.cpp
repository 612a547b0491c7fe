// CPU per frame that changes, over a walkthrough, at 1080x1920 in SDL's
// software renderer: each frame's logic and drawing, measured on the
// thread's own CPU clock. Frames in which nothing visible changed are not
// drawn (as in the window) and are not counted. Presenting to a window is
// not included. The script starts in the scene its first line names
// ("# scene: NAME"), else on the title, as the test suite plays it; its
// screenshots are taken as no-ops, so the whole-game play-throughs run too.
//
//   walkthrough_frames [--whole] [--no-wait] [SCRIPT]
//
// --whole draws every changed frame whole, with every element, for
// comparison. The script runs faster than play; after each drawn frame the
// bench waits (off the clock) for the pictures being decoded ahead and the
// scenes being read ahead on their workers, as the seconds a player spends
// on a view give them time to; --no-wait runs on at once, the workers racing
// the script. SCRIPT defaults to the longest of tests/walkthroughs (job
// 3). Prints the median, p90, p99 and max and the frames over 8 ms, 12 ms and a 60 Hz budget, then the median
// and max of the first frames of a scene (switches and reloads); with NR_SLOW=MS in the environment, each frame
// over MS too.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameHooks.h"
#include "platform/sdl/Renderer.h"

namespace {

double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5))];
}

// The scene a script names on its first line ("# scene: NAME"); empty: the title.
std::string ScriptScene(const std::string& script) {
  std::ifstream in(script);
  std::string first;
  std::getline(in, first);
  const std::string mark = "# scene: ";
  if (first.rfind(mark, 0) != 0) return "";
  first = first.substr(mark.size());
  return first.substr(0, first.find_first_of(" \t\r"));
}

constexpr double kBudgetMs = 1000.0 / 60;

}  // namespace

int main(int argc, char** argv) {
  bool whole = false;
  bool noWait = false;
  std::string script = std::string(NR_SOURCE_DIR) + "/tests/walkthroughs/work_job3.nrs";
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--whole")
      whole = true;
    else if (std::string(argv[i]) == "--no-wait")
      noWait = true;
    else
      script = argv[i];
  }
  if (SDL_Init(0) != 0) return 1;
  // The pixel format of a desktop window's surface (X11, Wayland: 32-bit XRGB).
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::string error;
  nr::sdl::RenderSettings settings;
  settings.assetDir = NR_PICTURE_DIR;  // the built pictures, as the game draws them
  auto drawer = nr::sdl::Renderer::Create(renderer, settings, &error);
  if (!drawer) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  drawer->SetPartialRedraw(!whole);
  drawer->SetSkipCovered(!whole);
  drawer->SetOutputFormat(surface->format->format);

  const auto dir = std::filesystem::temp_directory_path() / ("nr_frames_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  nr::AppOptions o;
  o.headless = true;
  o.script = script;
  o.saveDir = dir.string();
  o.scene = ScriptScene(script);
  o.scratchSave = true;
  std::vector<double> changed;
  std::vector<double> firstFrames;  // the changed frames that began a scene (a switch, a reload)
  long frames = 0, sceneFrame = 0;
  double last = ThreadMs();
  nr::RunnerHooks hooks = nr::GameRunnerHooks(o);
  hooks.screenshot = [](const nr::Engine&, const std::string&, std::string*) { return true; };
  hooks.afterFrame = [&](nr::Engine& engine) {
    ++frames;
    // The scene's frame count did not advance: a scene was loaded since.
    const bool began = engine.FrameCount() <= sceneFrame;
    sceneFrame = engine.FrameCount();
    if (engine.TakeVisibleChange() || drawer->unsettled()) {
      const double drawStart = ThreadMs();
      drawer->Draw(engine.tree(), engine.pictures(), engine.canvasW(), engine.canvasH());
      SDL_RenderFlush(renderer);
      const double now = ThreadMs();
      changed.push_back(now - last);
      if (began) firstFrames.push_back(now - last);
      if (!noWait) {
        drawer->WaitDecodedAhead();
        engine.WaitReadAhead();
      }
      if (const char* slow = std::getenv("NR_SLOW"); slow && now - last > std::atof(slow))
        std::printf("slow %.1f ms (drawing %.1f) %s t=%.2f beneath=%d area=%ld elements=%d\n", now - last,
                    now - drawStart, engine.SceneName().c_str(), engine.Now(), drawer->drewFromBeneath(),
                    drawer->drawnArea(), drawer->drawnElements());
    }
    last = ThreadMs();
  };
  const int rc = nr::RunScript(o, hooks);
  std::filesystem::remove_all(dir);
  auto over = [&changed](double ms) {
    return std::count_if(changed.begin(), changed.end(), [ms](double f) { return f > ms; });
  };
  std::printf(
      "%s, %s: %ld frames, %zu changed; CPU per changed frame: median %.2f ms, p90 %.2f ms, "
      "p99 %.2f ms, max %.2f ms; %ld over 8 ms, %ld over 12 ms, %ld over %.1f ms\n",
      std::filesystem::path(script).filename().c_str(), whole ? "whole frames" : "changed regions", frames,
      changed.size(), Percentile(changed, 0.5), Percentile(changed, 0.9), Percentile(changed, 0.99),
      changed.empty() ? 0.0 : *std::max_element(changed.begin(), changed.end()), over(8), over(12), over(kBudgetMs),
      kBudgetMs);
  std::printf("first frames of a scene: %zu; median %.2f ms, max %.2f ms\n", firstFrames.size(),
              Percentile(firstFrames, 0.5),
              firstFrames.empty() ? 0.0 : *std::max_element(firstFrames.begin(), firstFrames.end()));
  drawer.reset();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  SDL_Quit();
  return rc;
}
