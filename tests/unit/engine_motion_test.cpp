// How far ahead a playing clip next changes: a still game sleeps that long,
// so it must be the very frame AdvanceAnimation first writes something new,
// reaches an event or ends.

#include <gtest/gtest.h>

#include "platform/Motion.h"

namespace nr {
namespace {

struct Case {
  const char* what;
  bool loop;
  std::vector<std::pair<float, float>> xKeys;
  std::vector<float> events;
};

// The first frame from now that AdvanceAnimation changes something (-1:
// none within `most`).
long Played(AnimationPlayer player, ElementTree tree, long most) {
  for (long k = 1; k <= most; ++k) {
    std::vector<int32_t> fired;
    bool changed = false;
    const bool more = AdvanceAnimation(player, tree, &fired, &changed);
    if (changed || !fired.empty() || !more) return k;
  }
  return -1;
}

TEST(EngineMotion, AClipIsForeseenToTheFrameItNextChanges) {
  const Case cases[] = {
      {"stepped in tenths", true, {{0, 0}, {0.3f, 0}, {0.3f, 40}, {0.7f, 40}, {0.7f, 0}, {1, 0}}, {}},
      {"moving all the time", true, {{0, 0}, {1, 100}}, {}},
      {"still, with a key calling a step", true, {{0, 5}, {1, 5}}, {0.55f}},
      {"still for good", true, {{0, 5}, {2, 5}}, {}},
      {"a one-off that holds, then ends", false, {{0, 1}, {0.8f, 1}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ElementTree tree;
    Element e;
    const int32_t id = tree.Add(e);
    AnimationPlayer player;
    player.element = id;
    AnimClip clip;
    clip.loop = c.loop;
    clip.length = c.xKeys.back().first;
    AnimTrack track;
    track.target = id;
    track.prop = Prop::X;
    for (auto [t, x] : c.xKeys) track.keys.push_back({t, PropValue{{x}}});
    clip.tracks.push_back(track);
    for (float t : c.events) clip.events.push_back({t, "Step", 0});
    player.clips.push_back(clip);
    PlayClip(player, 0, tree);
    // From every frame of two rounds (the seam too).
    for (int frame = 0; frame < 150; ++frame) {
      SCOPED_TRACE(frame);
      ASSERT_EQ(FramesUntilClipChanges(player, tree, 90), Played(player, tree, 90));
      if (!AdvanceAnimation(player, tree)) break;
    }
  }
}

}  // namespace
}  // namespace nr
