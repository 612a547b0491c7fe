// Fuzzes the scene loader with any bytes as a scene's root file: it must
// refuse or build it, with its problems listed, never crash or hang (the
// JSON is bounded in size and depth and parsed in linear time; includes,
// parents and groups are resolved without recursion limits being hit).
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/SceneLoader.h"
#include "tests/unit/process_tag.h"

namespace {
namespace fs = std::filesystem;

// A folder of assets of its own, in memory-backed storage where there is one.
const fs::path& Assets() {
  static const fs::path dir = [] {
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path d = base / ("nr_fuzz_scene_" + nr::test::ProcessTag());
    fs::create_directories(d / "scenes");
    // A second file the fuzzed one may include.
    std::ofstream(d / "scenes" / "part.json") << R"({"elements": [{"name": "p", "rect": [0, 0, 10, 10]}]})";
    return d;
  }();
  return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(Assets() / "scenes" / "Fuzz.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  nr::SceneData scene;
  nr::Problems problems;
  nr::ReadScene(Assets().string(), "Fuzz", scene, problems);
  (void)problems.Joined();
  return 0;
}
