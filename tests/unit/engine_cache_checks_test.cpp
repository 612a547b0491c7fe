// What a cache file with a valid checksum may still hold (tampered, not
// damaged) is checked like a scene file: a loop of parents, a bool that is
// neither, a number that is not finite, an enum out of range, a count larger
// than the file could hold are refused; a cache whose scene the engine then
// refuses is dropped and rebuilt from the files, once. And the bounds on
// what a modder can hand the game: elements per scene, text length, picture
// size, all refused with a message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/ContentLimits.h"
#include "platform/PictureLimits.h"
#include "platform/SceneCache.h"
#include "platform/SceneLoader.h"
#include "tests/unit/engine_fixture.h"
#include "tests/unit/process_tag.h"

namespace nr::test {
namespace {

namespace fs = std::filesystem;

const std::string kStamp = "stamp";

SceneData FixtureScene() {
  SceneData scene;
  Problems problems;
  EXPECT_TRUE(ReadScene(FixtureAssets(), "EngineScene", scene, problems)) << problems.Joined();
  return scene;
}
bool ReadsBack(const std::string& sceneBytes) {
  SceneData out;
  return SceneFromCacheFile(CacheFileBytes(kStamp, sceneBytes), "EngineScene", kStamp, out);
}
// The one byte where the cached forms of two scenes differ.
size_t OnlyDifference(const std::string& a, const std::string& b) {
  EXPECT_EQ(a.size(), b.size());
  size_t at = std::string::npos, count = 0;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) at = i, ++count;
  EXPECT_EQ(count, 1u);
  return at;
}

TEST(CacheChecks, TamperedValuesWithAValidChecksumAreRefused) {
  const SceneData good = FixtureScene();
  ASSERT_GT(good.tree.size(), 3);
  ASSERT_TRUE(ReadsBack(CachedSceneBytes(good)));
  int32_t a = -1;  // an element under the root with children of its own
  for (int32_t id : good.tree.at(0).children)
    if (a < 0 && !good.tree.at(id).children.empty()) a = id;
  ASSERT_GT(a, 0);

  {  // a loop of parents, with every child list agreeing
    SceneData s = good;
    ASSERT_FALSE(s.tree.at(a).children.empty());
    const int32_t b = s.tree.at(a).children[0];
    auto& rootKids = s.tree.at(0).children;
    rootKids.erase(std::find(rootKids.begin(), rootKids.end(), a));
    s.tree.at(a).parent = b;
    s.tree.at(b).children.push_back(a);
    EXPECT_FALSE(ReadsBack(CachedSceneBytes(s))) << "a loop of parents";
  }
  for (float bad : {std::nanf(""), INFINITY, 3e9f}) {  // numbers the loader never gives
    SceneData s = good;
    s.tree.at(a).x = bad;
    EXPECT_FALSE(ReadsBack(CachedSceneBytes(s))) << "x = " << bad;
  }
  {  // a bool that is neither, an enum past its last value
    SceneData shown = good, hidden = good, rect = good, circle = good;
    shown.tree.at(a).shown = true;
    hidden.tree.at(a).shown = false;
    rect.tree.at(a).shape = Shape::Rect;
    circle.tree.at(a).shape = Shape::Circle;
    std::string bytes = CachedSceneBytes(shown);
    bytes[OnlyDifference(bytes, CachedSceneBytes(hidden))] = 2;
    EXPECT_FALSE(ReadsBack(bytes)) << "a bool of 2";
    bytes = CachedSceneBytes(rect);
    bytes[OnlyDifference(bytes, CachedSceneBytes(circle))] = 77;
    EXPECT_FALSE(ReadsBack(bytes)) << "shape 77";
  }
  {  // a count of elements far beyond what the bytes could hold: refused before any allocation
    std::string bytes = CachedSceneBytes(good);
    const size_t at = 4 + good.name.size() + 4 + good.rootFile.size() + 8;
    uint32_t count = 0;
    std::memcpy(&count, bytes.data() + at, 4);
    ASSERT_EQ(count, static_cast<uint32_t>(good.tree.size()));
    for (uint32_t huge : {0x7fffffffu, static_cast<uint32_t>(bytes.size() / 64)}) {
      std::memcpy(bytes.data() + at, &huge, 4);
      EXPECT_FALSE(ReadsBack(bytes)) << "a count of " << huge;
    }
  }
  {  // values the loader keeps in range: a sound's length, a clip's keys in order
    SceneData s = good;
    ASSERT_FALSE(s.clips.empty());
    s.clips[0].length = 1e6f;
    EXPECT_FALSE(ReadsBack(CachedSceneBytes(s))) << "a sound a million seconds long";
  }
}

// A cache that reads back but holds a scene the engine refuses (here a tap
// wired to a step nobody registers) is dropped: the scene is read from its
// files, the cache written afresh, and the next start uses that.
TEST(CacheChecks, ACacheWhoseSceneIsRefusedIsRebuiltFromTheFiles) {
  const fs::path dir = fs::temp_directory_path() / ("nr_cache_refused_" + nr::test::ProcessTag());
  fs::remove_all(dir);
  FakeAudio audio;
  FakeServices services;
  EngineConfig config = FixtureConfig(&audio, &services);
  config.sceneCacheDir = dir.string();
  const std::string stamp = SceneFilesStamp(config.assetDir);
  SceneData tampered = FixtureScene();
  const int32_t button = tampered.elementByName.at("button");
  tampered.tree.at(button).handler = "PushButton_NobodyRegisters";
  ASSERT_TRUE(WriteCachedScene(dir.string(), "EngineScene", stamp, tampered));
  for (int start = 0; start < 2; ++start) {
    Engine engine(config);
    std::string error;
    EXPECT_TRUE(engine.LoadScene("EngineScene", &error)) << "start " << start << ": " << error;
  }
  SceneData cached;
  ASSERT_TRUE(ReadCachedScene(dir.string(), "EngineScene", stamp, cached));
  EXPECT_EQ(cached.tree.at(button).handler, "PushButton_Under");
  const auto said = std::count_if(services.log.begin(), services.log.end(), [](const std::string& l) {
    return l.find("scene cache of EngineScene is refused") != std::string::npos;
  });
  EXPECT_EQ(said, 1) << "told once, at the start that found it";
  fs::remove_all(dir);
}

// A modder's scene past the bounds is refused with a message naming what.
TEST(ContentLimits, ScenesPastTheBoundsAreRefusedWithAMessage) {
  const fs::path assets = fs::temp_directory_path() / ("nr_content_limits_" + nr::test::ProcessTag());
  fs::remove_all(assets);
  fs::create_directories(assets / "scenes");
  const auto refused = [&](const std::string& elements) {
    std::ofstream(assets / "scenes" / "Mod.json")
        << R"({"format": 1, "name": "Mod", "canvas": [1080, 1920], "elements": [)" << elements << "]}";
    SceneData scene;
    Problems problems;
    return ReadScene(assets.string(), "Mod", scene, problems) ? std::string() : problems.Joined();
  };
  EXPECT_EQ(refused(R"({"name": "a", "literal": ")" + std::string(kMaxTextBytes, 'x') + "\"}"), "");
  EXPECT_NE(refused(R"({"name": "a", "literal": ")" + std::string(kMaxTextBytes + 1, 'x') + "\"}").find("bytes long"),
            std::string::npos);
  std::string many;
  for (size_t i = 0; i <= kMaxElementsPerScene; ++i)
    many += (i ? ",{\"name\": \"e" : "{\"name\": \"e") + std::to_string(i) + "\"}";
  EXPECT_NE(refused(many).find("at most " + std::to_string(kMaxElementsPerScene)), std::string::npos);
  fs::remove_all(assets);
}

// Pictures are measured from their header, before anything decodes them.
TEST(ContentLimits, PicturesAreMeasuredFromTheirHeaderAndRefusedPastTheBounds) {
  const auto png = [](uint32_t w, uint32_t h) {
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {w, h})
      for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xff);
    return b + std::string(8, '\0');
  };
  const auto webp = [](const char* kind, std::string body) {
    return std::string("RIFF\0\0\0\0WEBP", 12) + kind + std::string(4, '\0') + body + std::string(16, '\0');
  };
  struct Case {
    std::string bytes;
    bool ok;
    uint32_t w, h;
  } cases[] = {
      {png(1080, 1920), true, 1080, 1920},
      {png(20000, 20000), false, 20000, 20000},
      {png(4096, 4096), false, 4096, 4096},  // each side fits, the pixels do not
      {webp("VP8 ", std::string("\0\0\0\x9d\x01\x2a\x38\x04\x80\x07", 10)), true, 1080, 1920},
      {webp("VP8L", std::string("\x2f\x37\xc4\xdf\x01", 5)), true, 1080, 1920},
      {webp("VP8X", std::string("\0\0\0\0\x1f\x4e\0\x1f\x4e\0", 10)), false, 20000, 20000},
      {"GIF89a and then some more bytes to be long enough", false, 0, 0},
  };
  const fs::path file = fs::temp_directory_path() / ("nr_picture_" + nr::test::ProcessTag());
  for (const Case& c : cases) {
    PictureSize size;
    std::string why;
    if (c.w) {
      ASSERT_TRUE(PictureSizeOf(c.bytes, &size, &why)) << why;
      EXPECT_EQ(size.w, c.w);
      EXPECT_EQ(size.h, c.h);
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
    why.clear();
    EXPECT_EQ(PictureWithinLimits(file.string(), &why), c.ok) << c.w << "x" << c.h << ": " << why;
    EXPECT_EQ(why.empty(), c.ok);
  }
  fs::remove(file);
}

}  // namespace
}  // namespace nr::test
