// Engine costs on the fixture scene of the engine's tests: a shown flag set to
// the value it has (the frame refresh does ~40 of these every frame), one
// frame of the scheduler with 100 steps pending, and the heap after an hour
// of frames.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <filesystem>

#include "platform/Engine.h"
#include "platform/desktop_ads/DesktopAds.h"

namespace {

long g_ticks = 0;

// Every step the fixture scene wires (its buttons, the pair's taps and the
// beacon's clip events, all doing nothing) and the benchmarks' own "Tick".
void RegisterFixtureSteps(nr::StepRegistry& r) {
  for (const char* name : {"PushButton_Under", "PushButton_Close", "StepA", "StepB"}) r.AddStep(name, [] {});
  r.AddStep("Tick", [] { ++g_ticks; });
}

class BenchController : public nr::Controller {
 public:
  void RegisterSteps(nr::StepRegistry& r) override { RegisterFixtureSteps(r); }
};

class QuietServices : public nr::SystemServices {
 public:
  bool OpenUrl(std::string_view) override { return false; }
  std::vector<std::string> PreferredLocales() override { return {}; }
  void Log(std::string_view) override {}
};

// The fixture scene with its controllers made by `controllers`; nullptr when
// it does not load.
std::unique_ptr<nr::Engine> MakeEngine(nr::ControllerFactory controllers) {
  static QuietServices services;
  nr::EngineConfig c;
  c.assetDir = (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/engine").string();
  c.controllers = std::move(controllers);
  c.services = &services;
  c.adProvider = [](nr::AdsBehaviour b) { return nr::MakeDesktopAds(b); };
  auto engine = std::make_unique<nr::Engine>(std::move(c));
  std::string error;
  if (!engine->LoadScene("EngineScene", &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return nullptr;
  }
  return engine;
}

std::unique_ptr<nr::Engine> MakeEngine() {
  return MakeEngine([](std::string_view, nr::Stage&) { return std::make_unique<BenchController>(); });
}

void BM_SetElementShownUnchanged(benchmark::State& state) {
  auto engine = MakeEngine();
  if (!engine) return state.SkipWithError("fixture scene did not load");
  nr::ElementRef page{engine->ElementAt("panel", 2)};
  for (auto _ : state) {
    engine->SetElementShown(page, true);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SetElementShownUnchanged);

// 100 steps waiting far ahead: the frame only looks at the earliest.
void BM_FrameWith100PendingSteps(benchmark::State& state) {
  auto engine = MakeEngine();
  if (!engine) return state.SkipWithError("fixture scene did not load");
  for (int i = 0; i < 100; ++i) engine->ScheduleStep("Tick", 1e6 + i);
  for (auto _ : state) engine->Frame();
}
BENCHMARK(BM_FrameWith100PendingSteps);

// 100 steps scheduled and all run in the next frame.
void BM_FrameRunning100DueSteps(benchmark::State& state) {
  auto engine = MakeEngine();
  if (!engine) return state.SkipWithError("fixture scene did not load");
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) engine->ScheduleStep("Tick", 1.0 / 60);
    engine->Frame();
  }
  state.counters["steps"] = benchmark::Counter(static_cast<double>(g_ticks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameRunning100DueSteps);

// An hour of frames as the window runs them (nothing takes the played clips),
// with a clip played and a step scheduled every frame: the heap must not grow.
class NoisyController : public nr::Controller {
 public:
  explicit NoisyController(nr::Stage& stage) : stage_(stage) {}
  void RegisterSteps(nr::StepRegistry& r) override { RegisterFixtureSteps(r); }
  void Awake() override { se_ = stage_.FindSoundTable("SE_UI"); }
  void Update() override {
    stage_.PlaySound(se_[0]);
    stage_.ScheduleStep("Tick", 0.5);
  }

 private:
  nr::Stage& stage_;
  nr::ClipTable se_;
};

void BM_HourOfPlayHeap(benchmark::State& state) {
  auto engine = MakeEngine([](std::string_view, nr::Stage& stage) { return std::make_unique<NoisyController>(stage); });
  if (!engine) return state.SkipWithError("fixture scene did not load");
  constexpr long kHour = 3600L * nr::Engine::kFramesPerSecond;
  for (int f = 0; f < 600; ++f) engine->Frame();  // warmed up: the scheduler has its working size
  const size_t before = mallinfo2().uordblks;
  for (auto _ : state)
    for (long f = 0; f < kHour; ++f) engine->Frame();
  const size_t after = mallinfo2().uordblks;
  state.counters["heap_growth_bytes"] = static_cast<double>(after) - static_cast<double>(before);
}
BENCHMARK(BM_HourOfPlayHeap)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
