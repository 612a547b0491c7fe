// The binary scene cache: what is read back is what was read from the
// files, and a stale, damaged or cut-short cache is never used.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/SceneCache.h"
#include "platform/SceneLoader.h"
#include "tests/unit/engine_fixture.h"
#include "tests/unit/process_tag.h"

namespace nr::test {
namespace {

namespace fs = std::filesystem;

// Each test starts from a cache freshly written from the fixture's files, with the scene as read,
// its stamp and the cache file's path at hand to compare or damage.
class SceneCache : public testing::Test {
 protected:
  void SetUp() override {
    // The name holds no test name, so the tests of one process share this folder; clearing it
    // first keeps one test's cache from reaching the next.
    dir = fs::temp_directory_path() / ("nr_scene_cache_" + nr::test::ProcessTag());
    fs::remove_all(dir);
    Problems problems;
    ASSERT_TRUE(ReadScene(FixtureAssets(), "EngineScene", read, problems)) << problems.Joined();
    stamp = SceneFilesStamp(FixtureAssets());
    ASSERT_TRUE(WriteCachedScene(dir.string(), "EngineScene", stamp, read));
    // Must match the name WriteCachedScene gives the file, since Bytes and Rewrite open it
    // directly.
    file = dir / "scene-EngineScene.bin";
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Bytes() const {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The temporary stream is closed when the statement ends, so a following ReadsBack sees all the
  // bytes.
  void Rewrite(const std::string& bytes) const { std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes; }
  bool ReadsBack(SceneData& out) const { return ReadCachedScene(dir.string(), "EngineScene", stamp, out); }

  fs::path dir, file;
  SceneData read;
  std::string stamp;
};

TEST_F(SceneCache, ReadsBackWhatTheFilesHold) {
  SceneData back;
  ASSERT_TRUE(ReadsBack(back));
  // Asserted, not just expected: the loop indexes both trees by the same ids.
  ASSERT_EQ(back.tree.size(), read.tree.size());
  for (int32_t id = 0; id < read.tree.size(); ++id) {
    const Element &a = read.tree.at(id), &b = back.tree.at(id);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.parent, b.parent);
    EXPECT_EQ(a.children, b.children);
    EXPECT_EQ(a.handler, b.handler);
    EXPECT_EQ(a.textKey, b.textKey);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.color, b.color);
  }
  EXPECT_EQ(back.groups, read.groups);
  EXPECT_EQ(back.elementPlaces, read.elementPlaces);
  EXPECT_EQ(back.clipNames, read.clipNames);
  ASSERT_EQ(back.tweens.size(), read.tweens.size());
  for (size_t i = 0; i < read.tweens.size(); ++i) {
    EXPECT_EQ(back.tweens[i].id, read.tweens[i].id);
    EXPECT_EQ(back.tweens[i].targets, read.tweens[i].targets);
    EXPECT_EQ(back.tweens[i].durationFrames, read.tweens[i].durationFrames);
  }
  // From here only the counts are compared, not the contents.
  EXPECT_EQ(back.animations.size(), read.animations.size());
  EXPECT_EQ(back.controllers.size(), read.controllers.size());
  EXPECT_EQ(back.initialValues.size(), read.initialValues.size());
}

TEST_F(SceneCache, AStaleDamagedOrShortCacheIsNotUsed) {
  SceneData out;
  // A marker: every refused read below must leave the caller's scene as it was, which is checked
  // after the last of them.
  out.name = "untouched";
  EXPECT_FALSE(ReadCachedScene(dir.string(), "EngineScene", stamp + "x", out));  // a scene file changed
  EXPECT_FALSE(ReadCachedScene(dir.string(), "OtherScene", stamp, out));         // none for that scene
  const std::string bytes = Bytes();
  for (size_t at : {size_t(0), size_t(12), bytes.size() / 2, bytes.size() - 1}) {
    std::string damaged = bytes;
    // XOR with a nonzero value changes the byte whatever it held. Each round damages a fresh copy,
    // so exactly one byte is wrong at a time.
    damaged[at] = static_cast<char>(damaged[at] ^ 0x5a);
    Rewrite(damaged);
    EXPECT_FALSE(ReadsBack(out)) << "a byte changed at " << at;
  }
  // From an empty file to one that lacks only its last byte.
  for (size_t length : {size_t(0), size_t(10), bytes.size() / 3, bytes.size() - 1}) {
    Rewrite(bytes.substr(0, length));
    EXPECT_FALSE(ReadsBack(out)) << "cut to " << length << " bytes";
  }
  EXPECT_EQ(out.name, "untouched");
  // With the original bytes back the cache loads, so the refusals above came from the damage
  // alone.
  Rewrite(bytes);
  EXPECT_TRUE(ReadsBack(out));
}

// A change to a scene file changes the stamp, so the cache goes stale.
TEST_F(SceneCache, TheStampFollowsTheSceneFiles) {
  // The copy lies in the test's own folder, so the shared fixture stays unchanged and TearDown
  // removes the copy.
  const fs::path copy = dir / "assets";
  fs::copy(FixtureAssets(), copy, fs::copy_options::recursive);
  const std::string before = SceneFilesStamp(copy.string());
  // A trailing newline leaves the JSON's meaning alone, yet the stamp must still change.
  std::ofstream(copy / "scenes" / "EngineScene.json", std::ios::app) << "\n";
  EXPECT_NE(SceneFilesStamp(copy.string()), before);
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  // And the build: another program's cache is stale whatever it holds.
  EXPECT_NE(before.find(" build "), std::string::npos) << before.substr(0, 80);
#endif
}

}  // namespace
}  // namespace nr::test
