// Engine costs on the fixture scene of the engine's tests: a shown flag set to
// the value it has (the frame refresh does ~40 of these every frame), and one
// frame of the scheduler with 100 steps pending.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/Engine.h"

namespace {

long g_ticks = 0;

class BenchController : public nr::Controller {
 public:
  void RegisterSteps(nr::StepRegistry& r) override {
    for (const char* name : {"PushButton_Under", "PushButton_Close"}) r.AddStep(name, [] {});
    r.AddStep("Tick", [] { ++g_ticks; });
  }
};

class QuietServices : public nr::SystemServices {
 public:
  bool OpenUrl(std::string_view) override { return false; }
  std::vector<std::string> PreferredLocales() override { return {}; }
  void Log(std::string_view) override {}
};

std::unique_ptr<nr::Engine> MakeEngine() {
  static QuietServices services;
  nr::EngineConfig c;
  c.assetDir = (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/engine").string();
  c.controllers = [](std::string_view, nr::Stage&) { return std::make_unique<BenchController>(); };
  c.services = &services;
  auto engine = std::make_unique<nr::Engine>(std::move(c));
  std::string error;
  if (!engine->LoadScene("EngineScene", &error)) return nullptr;
  return engine;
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

}  // namespace
