// Fuzzes the scene cache's reader with any bytes as a cached scene. The
// harness seals them with the stamp and the checksum the cache expects, so
// the fuzzer reaches the reader and its checks, not just the checksum. What
// the reader accepts is then walked as the engine walks it (every element's
// shown flag, opacity and placement through its parents): a loop of parents
// would hang here, a value out of range would trip the sanitizers.
//
// Seeds: set NR_FUZZ_SEED_DIR and the first run writes the cached form of
// the game's smaller scenes and the engine's fixture scene there.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/SceneCache.h"
#include "platform/SceneLoader.h"

namespace {
const std::string kStamp = "fuzz stamp";

void WriteSeeds(const char* dir) {
  const std::pair<const char*, const char*> scenes[] = {
      {NR_SOURCE_DIR "/assets", "TitleScene"},
      {NR_SOURCE_DIR "/assets", "End1Scene"},
      {NR_SOURCE_DIR "/tests/fixtures/engine", "EngineScene"},
  };
  std::filesystem::create_directories(dir);
  for (const auto& [assets, name] : scenes) {
    nr::SceneData scene;
    nr::Problems problems;
    if (!nr::ReadScene(assets, name, scene, problems)) continue;
    std::ofstream(std::filesystem::path(dir) / (std::string("seed-") + name), std::ios::binary)
        << nr::CachedSceneBytes(scene);
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* dir = std::getenv("NR_FUZZ_SEED_DIR")) WriteSeeds(dir);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = nr::CacheFileBytes(kStamp, std::string_view(reinterpret_cast<const char*>(data), size));
  // The scene's name is the first thing the bytes hold (a length, then the
  // name); the reader is asked for that scene, so any name reaches its checks.
  std::string name;
  if (size >= 4) {
    uint32_t n = 0;
    std::memcpy(&n, data, 4);
    if (n <= size - 4) name.assign(reinterpret_cast<const char*>(data) + 4, n);
  }
  nr::SceneData scene;
  if (!nr::SceneFromCacheFile(file, name, kStamp, scene)) return 0;
  float sum = 0;
  for (int32_t id = 0; id < scene.tree.size(); ++id) {
    sum += scene.tree.EffectivelyShown(id) ? 1 : 0;
    sum += scene.tree.EffectiveAlpha(id);
    const nr::WorldRect r = scene.tree.WorldRectOf(id);
    sum += r.cx + r.halfW;
  }
  volatile float sink = sum;
  (void)sink;
  return 0;
}
