// What a scene read back from its cache file must hold before the engine
// trusts it (platform/SceneCacheChecks.h).
#include "platform/SceneCacheChecks.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/ContentLimits.h"

namespace nr {
namespace {

// Every element is reached from the root once, through its parent's
// children, no deeper than the loader allows: no loop of parents, which
// every walk up the tree would follow for ever.
bool OneTree(const ElementTree& tree) {
  const int32_t n = tree.size();
  std::vector<uint8_t> depth(n, 0);
  std::vector<int32_t> queue{ElementTree::kRoot};
  depth[ElementTree::kRoot] = 1;
  for (size_t i = 0; i < queue.size(); ++i)
    for (int32_t c : tree.at(queue[i]).children) {
      if (depth[c] != 0 || depth[queue[i]] > kMaxSceneDepth) return false;
      depth[c] = static_cast<uint8_t>(depth[queue[i]] + 1);
      queue.push_back(c);
    }
  return queue.size() == static_cast<size_t>(n);
}

// The ranges the scene loader holds values to, where the engine relies on
// them (a sound's length, a clip's keys and events in order).
bool InLoaderRanges(const SceneData& d) {
  const auto text = [](const std::string& s) { return s.size() <= kMaxTextBytes; };
  for (int32_t id = 1; id < d.tree.size(); ++id) {
    const Element& e = d.tree.at(id);
    if (!text(e.text) || e.w < 0 || e.h < 0) return false;
  }
  for (const Picture& p : d.pictures)
    if (!text(p.label)) return false;
  for (const SynthSound& y : d.clips)
    if (y.length < 0 || y.length > 30 || y.freq < 0 || y.freqEnd < 0 || y.notes.size() > 256) return false;
  for (const MusicTrack& m : d.music)
    if (m.noteLength <= 0 || m.volume < 0 || m.volume > 1 || m.notes.size() > 1024) return false;
  for (const Tween& t : d.tweens) {
    constexpr long kMostFrames = 1000000000L;
    if (t.targets.empty() || t.durationFrames < 0 || t.delayFrames < 0 || t.durationFrames > kMostFrames ||
        t.delayFrames > kMostFrames)
      return false;
  }
  for (const AnimationPlayer& a : d.animations)
    for (const AnimClip& c : a.clips) {
      if (c.length < 0 || (c.loop && c.length <= 0)) return false;
      for (const AnimTrack& t : c.tracks)
        for (size_t k = 0; k < t.keys.size(); ++k)
          if (k > 0 && t.keys[k].first < t.keys[k - 1].first) return false;
      for (size_t k = 0; k < c.events.size(); ++k)
        if (c.events[k].time < 0 || c.events[k].time > c.length || (k > 0 && c.events[k].time < c.events[k - 1].time) ||
            c.events[k].stepIndex != -1)
          return false;
    }
  return true;
}

}  // namespace

// Every index the engine follows without checking lies in its table: a
// cache that passes its checksum yet points outside is still refused.
bool CachedSceneIsSound(const SceneData& d) {
  const int32_t n = d.tree.size();
  const auto element = [n](int32_t id) { return id >= 0 && id < n; };
  const auto elementOrNone = [&](int32_t id) { return id == -1 || element(id); };
  const auto below = [](int32_t i, size_t size) { return i == -1 || (i >= 0 && static_cast<size_t>(i) < size); };
  if (d.tree.at(ElementTree::kRoot).parent != -1 || d.elementPlaces.size() != static_cast<size_t>(n)) return false;
  for (int32_t id = 1; id < n; ++id) {
    const Element& e = d.tree.at(id);
    if (!element(e.parent) || e.parent == id || !below(e.picture, d.pictures.size()) ||
        !below(e.animation, d.animations.size()) || !below(e.music, d.music.size()) || e.handlerStep != -1 ||
        !e.alsoSteps.empty())
      return false;
  }
  for (int32_t id = 0; id < n; ++id)
    for (int32_t c : d.tree.at(id).children)
      if (c <= ElementTree::kRoot || c >= n || d.tree.at(c).parent != id) return false;
  if (!OneTree(d.tree)) return false;
  for (const auto& [name, id] : d.elementByName)
    if (!element(id)) return false;
  for (const auto& [name, ids] : d.groups)
    for (int32_t id : ids)
      if (!elementOrNone(id)) return false;
  if (d.pictureLabelKeys.size() != d.pictures.size() || d.clipNames.size() != d.clips.size()) return false;
  for (const auto* tables : {&d.pictureTables, &d.soundTables})
    for (const auto& [name, ids] : *tables)
      for (int32_t i : ids)
        if (!below(i, tables == &d.pictureTables ? d.pictures.size() : d.clips.size())) return false;
  for (const auto& [name, i] : d.pictureByName)
    if (i < 0 || static_cast<size_t>(i) >= d.pictures.size()) return false;
  for (const auto& [name, i] : d.musicByName)
    if (i < 0 || static_cast<size_t>(i) >= d.music.size()) return false;
  for (int32_t id : d.musicElements)
    if (!element(id) || d.tree.at(id).music < 0) return false;
  for (const Tween& t : d.tweens)
    for (int32_t id : t.targets)
      if (!element(id)) return false;
  for (const AnimationPlayer& a : d.animations) {
    if (!element(a.element) || a.clips.empty() || a.defaultClip < 0 ||
        static_cast<size_t>(a.defaultClip) >= a.clips.size())
      return false;
    for (const AnimClip& c : a.clips)
      for (const AnimTrack& t : c.tracks) {
        if (!element(t.target) || t.keys.empty()) return false;
        // A picture track's keys are pictures of the scene, by index.
        if (t.prop == Prop::Picture)
          for (const auto& [time, value] : t.keys)
            if (value.v[0] != std::floor(value.v[0]) || !below(static_cast<int32_t>(value.v[0]), d.pictures.size()) ||
                value.v[0] < 0)
              return false;
      }
  }
  // Pictures are a clip's frames only: a tween cannot blend them.
  for (const Tween& t : d.tweens)
    if (t.prop == Prop::Picture) return false;
  for (const ControllerEntry& c : d.controllers)
    if (!elementOrNone(c.element)) return false;
  return elementOrNone(d.soundSource) && InLoaderRanges(d);
}

}  // namespace nr
