// The scene loader's animation players: each element's clips, their tracks
// and keys (pictures by name for a picture track) and their events.
#include <algorithm>
#include <cmath>

#include "platform/SceneBuild.h"

namespace nr {

namespace {
// Fills `track` from one entry of a clip's "tracks". A wrong target or key is noted and reading
// goes on, so one load reports as many mistakes as it can. True means the track holds at least one
// key and its keys are in time order; BuildAnimations relies on that when it takes keys.back().
bool ReadTrack(const SceneBuilder& b, const Json& j, int32_t owner, const Where& w, Problems& p, AnimTrack& track) {
  if (!j.is_object()) {
    p.Add(w, "must be an object");
    return false;
  }
  CheckKeys(j, {"target", "property", "keys"}, w, p);
  bool ok = true;
  // Without a "target" the track moves the element that owns the animation.
  track.target = owner;
  if (auto target = GetString(j, "target", w, p)) {
    track.target = b.ElementId(*target);
    if (track.target < 0) p.Add(w, "target " + Quoted(*target) + " is not an element of this scene"), ok = false;
  }
  auto prop = GetString(j, "property", w, p);
  auto parsed = prop ? ParseProp(*prop) : std::nullopt;
  // Stops here: how a key's value is read depends on the property, so the keys can't be checked
  // without it.
  if (!parsed) {
    p.Add(w, prop ? "property " + Quoted(*prop) + " is not one of " + PropNames() : "property is missing");
    return false;
  }
  track.prop = *parsed;
  const Json* keys = j.contains("keys") ? &j["keys"] : nullptr;
  if (!keys || !keys->is_array() || keys->empty()) {
    p.Add(w, "keys must be a non-empty list of [time, value]");
    return false;
  }
  for (size_t i = 0; i < keys->size(); ++i) {
    const Json& k = (*keys)[i];
    std::optional<PropValue> v;
    // The size is tested before k[0] and k[1] are looked at. A key of the wrong form leaves v
    // empty and is reported below.
    if (track.prop == Prop::Picture && k.is_array() && k.size() == 2 && FiniteNumber(k[0]) && k[1].is_string()) {
      // a picture of the scene, by name (every file's pictures are read by now)
      auto pic = b.scene.pictureByName.find(k[1].get<std::string>());
      if (pic == b.scene.pictureByName.end()) {
        p.Add(w, "keys[" + std::to_string(i) + "]: picture " + Quoted(k[1].get<std::string>()) + " is not defined");
        ok = false;
        continue;
      }
      // A picture key holds the picture's index as a float, so that it fits the same PropValue as
      // other keys.
      v = PropValue{{static_cast<float>(pic->second)}};
    } else if (track.prop != Prop::Picture && k.is_array() && k.size() == 2 && FiniteNumber(k[0])) {
      v = ParsePropValue(k[1], track.prop);
    }
    if (!v) {
      p.Add(w, "keys[" + std::to_string(i) + "] must be [time, value] with a value fit for " + *prop);
      ok = false;
      continue;
    }
    float t = k[0].get<float>();
    // Equal times are allowed. A key that goes back is still added, so the next is compared with
    // it: times 0, 2, 1, 1.5 report only keys[2].
    if (!track.keys.empty() && t < track.keys.back().first) {
      p.Add(w, "keys[" + std::to_string(i) + "] goes back in time");
      ok = false;
    }
    track.keys.push_back({t, *v});
  }
  return ok;
}

// "events": [[time, "StepName"], ...]: each calls the step when playback
// reaches its time, which lies within the clip.
bool ReadEvents(const Json& j, float length, const Where& w, Problems& p, std::vector<AnimEvent>& out) {
  if (!j.is_array()) {
    p.Add(w, "must be a list of [time, \"Step\"]");
    return false;
  }
  bool ok = true;
  for (size_t k = 0; k < j.size(); ++k) {
    const Json& e = j[k];
    std::string index = std::to_string(k);
    Where ew = w.At(index.insert(0, 1, '[').append(1, ']'));
    if (!e.is_array() || e.size() != 2 || !e[0].is_number() || !e[1].is_string() || e[1].get<std::string>().empty()) {
      p.Add(ew, "must be [time, \"Step\"]");
      ok = false;
      continue;
    }
    float time = e[0].get<float>();
    // Both ends count as inside the clip. The test is written as a negation so that NaN is refused
    // too.
    if (!(time >= 0 && time <= length)) {
      p.Add(ew, "time " + std::to_string(time) + " is outside the clip (0 to " + std::to_string(length) + ")");
      ok = false;
      continue;
    }
    out.push_back({time, e[1].get<std::string>()});
  }
  // Events may be listed in any order; those at the same time keep the file's order. [2, "B"], [1,
  // "A"], [2, "C"] become A, B, C.
  std::stable_sort(out.begin(), out.end(), [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
  return ok;
}
}  // namespace

// Needs the tree and the pictures by name in place: elements[i] must already be tree entry i + 1,
// the root being entry 0, and picture keys are looked up as they are read. An element whose
// animation has a mistake found here gets no player, and the next element is still read.
void SceneBuilder::BuildAnimations() {
  for (int32_t i = 0; i < static_cast<int32_t>(elements.size()); ++i) {
    if (!elements[i].animation) continue;
    const Json& j = *elements[i].animation;
    Where w = elements[i].where.At("animation");
    if (!j.is_object()) {
      p.Add(w, "must be an object");
      continue;
    }
    CheckKeys(j, {"default", "clips", "playOnShow"}, w, p);
    AnimationPlayer player;
    player.element = i + 1;
    if (auto v = GetBool(j, "playOnShow", w, p)) player.playOnShow = *v;
    const Json* clips = j.contains("clips") ? &j["clips"] : nullptr;
    if (!clips || !clips->is_object() || clips->empty()) {
      p.Add(w, "clips must be an object holding at least one clip");
      continue;
    }
    bool ok = true;
    for (const auto& [name, cj] : clips->items()) {
      Where cw = w.At(Quoted(name));
      if (!cj.is_object()) {
        p.Add(cw, "must be an object");
        ok = false;
        continue;
      }
      CheckKeys(cj, {"length", "loop", "tracks", "events"}, cw, p);
      AnimClip clip;
      clip.name = name;
      const Json* tracks = cj.contains("tracks") ? &cj["tracks"] : nullptr;
      if (!tracks || !tracks->is_array()) {
        p.Add(cw, "tracks must be a list");
        ok = false;
        continue;
      }
      // Starts at 0, so a clip with no tracks and no length gets length 0.
      float lastKey = 0;
      for (size_t t = 0; t < tracks->size(); ++t) {
        AnimTrack track;
        if (ReadTrack(*this, (*tracks)[t], i + 1, cw.At("tracks[" + std::to_string(t) + "]"), p, track)) {
          // Keys are in time order, so the last one is the track's latest.
          lastKey = std::max(lastKey, track.keys.back().first);
          clip.tracks.push_back(std::move(track));
        } else {
          ok = false;
        }
      }
      // Without a length the clip ends at its last key.
      if (auto length = GetNumber(cj, "length", cw, p)) {
        if (*length < 0) p.Add(cw, "length must not be negative"), ok = false;
        clip.length = *length;
      } else {
        clip.length = lastKey;
      }
      if (auto loop = GetBool(cj, "loop", cw, p)) clip.loop = *loop;
      // Checked once the length is settled: a looping clip whose only key is at time 0 and which
      // gives no length is refused.
      if (clip.loop && clip.length <= 0) p.Add(cw, "a looping clip needs a length above 0"), ok = false;
      // Comes after the length, which bounds the events: with keys ending at 1.5 and no length, an
      // event at 2 is refused.
      if (cj.contains("events") && !ReadEvents(cj["events"], clip.length, cw.At("events"), p, clip.events)) ok = false;
      // Added even when its tracks, length or events had mistakes, so a default naming it isn't
      // reported as unknown as well; `ok` still keeps the player out.
      player.clips.push_back(std::move(clip));
    }
    // Without a default the first clip in the file is the default.
    if (auto def = GetString(j, "default", w, p)) {
      auto it = std::find_if(player.clips.begin(), player.clips.end(), [&](auto& c) { return c.name == *def; });
      if (it == player.clips.end())
        p.Add(w, "default clip " + Quoted(*def) + " is not one of its clips"), ok = false;
      else
        player.defaultClip = static_cast<int32_t>(it - player.clips.begin());
    }
    // One bad clip drops the element's whole player, not just that clip.
    if (!ok || player.clips.empty()) continue;
    // The size before the push is the index the player is about to get, so this must come before
    // the push_back.
    scene.tree.at(i + 1).animation = static_cast<int32_t>(scene.animations.size());
    scene.animations.push_back(std::move(player));
  }
}

}  // namespace nr
