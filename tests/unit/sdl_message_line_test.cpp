// Every line the message line can show fits it in all seven languages, laid
// out as the game lays it out (the engine's line breaks, the real font's
// widths): a line that wrapped past the plate would spill over the room.
// The lines are set at run time, so no check of the scene files sees them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/TextLayout.h"
#include "platform/sdl/TextCache.h"

namespace nr::sdl {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const char* const kLanguages[] = {"English", "Japanese", "Chinese", "ChineseTraditional",
                                  "Korean",  "Russian",  "Spanish"};

Json Read(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

class Measure : public TextMeasurer {
 public:
  explicit Measure(TextCache& cache) : cache_(cache) {}
  float TextWidth(std::string_view run, int pixelSize) override { return cache_.Width(run, pixelSize); }
  FontMetrics Metrics(int pixelSize) override { return cache_.Metrics(pixelSize); }

 private:
  TextCache& cache_;
};

TEST(MessageLine, EveryLineFitsThePlateInEveryLanguage) {
  // The text element's box and size, as the scene file gives them.
  const Json scene = Read(fs::path(NR_ASSET_DIR) / "scenes" / "game" / "messages.json");
  Json text;
  for (const Json& e : scene["elements"])
    if (e["name"] == "messageLine_1") text = e;
  ASSERT_TRUE(text.is_object());
  const float boxW = text["rect"][2], boxH = text["rect"][3];
  const float fontSize = text.value("fontSize", 40.0f);

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA8888);
  ASSERT_TRUE(surface);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(renderer);
  std::string error;
  auto cache = TextCache::Create(renderer, NR_FONT_PATH, &error);
  ASSERT_TRUE(cache) << error;
  Measure measure(*cache);
  const TextRoom room = TextRoomIn(boxW, fontSize, true);

  int lines = 0;
  for (const char* language : kLanguages) {
    const Json texts = Read(fs::path(NR_ASSET_DIR) / "texts" / language / "messages.json");
    for (const auto& [key, value] : texts.items()) {
      const std::string line = value;
      const TextBlock block = LayOutText(line, TextPixels(fontSize), room.wrapWidth, TextAlign::Center, measure);
      EXPECT_LE(block.height, boxH) << language << " " << key << " takes " << block.lines.size() << " lines: " << line;
      EXPECT_LE(block.width, room.wrapWidth) << language << " " << key << ": " << line;
      ++lines;
    }
  }
  EXPECT_GT(lines, 0);
  cache.reset();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace nr::sdl
