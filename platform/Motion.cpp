/*
 * Plays tweens and keyframed clips by writing properties straight into the elements of a tree.
 * Time is counted in whole frames and turned into seconds only for clips. ReadProp and WriteProp
 * turn each property into a common array of floats, so blending needs no knowledge of what it
 * moves. A tween must be started with RestartTween, which fills the per-target lists that
 * AdvanceTween indexes; a clip is started with PlayClip and then stepped by AdvanceAnimation.
 */
#include "platform/Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/FrameRate.h"

namespace nr {

namespace {
constexpr float kFrame = 1.0f / kFramesPerSecond;

// Rounds, then clamps, since an overshooting ease can push a colour out of range: 262.4 becomes
// 255 and -3 becomes 0.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Four parabolas that meet at 1, because n equals d * d: at t = 1 / d the first gives exactly 1.
// The later ones dip to 0.75, 0.9375 and 0.984375 before returning to 1.
float BounceOut(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

int PropArity(Prop prop) {
  switch (prop) {
    case Prop::Position: return 2;
    case Prop::Color: return 4;
    default: return 1;
  }
}

// Components a property lacks stay zero. The clip code compares whole arrays, so a track's keys
// must leave them zero too, or it would see a change on every frame.
PropValue ReadProp(const Element& e, Prop prop) {
  switch (prop) {
    case Prop::X: return {{e.x}};
    case Prop::Y: return {{e.y}};
    case Prop::Position: return {{e.x, e.y}};
    case Prop::Scale: return {{e.scale}};
    case Prop::Alpha: return {{e.alpha}};
    case Prop::Color: return {{float(e.color.r), float(e.color.g), float(e.color.b), float(e.color.a)}};
    case Prop::Picture: return {{float(e.picture)}};
  }
  return {};
}

void WriteProp(Element& e, Prop prop, const PropValue& p) {
  switch (prop) {
    case Prop::X: e.x = p.v[0]; break;
    case Prop::Y: e.y = p.v[0]; break;
    case Prop::Position:
      e.x = p.v[0];
      e.y = p.v[1];
      break;
    case Prop::Scale: e.scale = p.v[0]; break;
    case Prop::Alpha: e.alpha = p.v[0]; break;
    case Prop::Color: e.color = {ToByte(p.v[0]), ToByte(p.v[1]), ToByte(p.v[2]), ToByte(p.v[3])}; break;
    // The index travels as a float, so it is rounded back rather than cut off.
    case Prop::Picture: e.picture = static_cast<int32_t>(std::lround(p.v[0])); break;
  }
}

PropValue Lerp(const PropValue& a, const PropValue& b, float t) {
  PropValue r;
  for (size_t i = 0; i < r.v.size(); ++i) r.v[i] = a.v[i] + (b.v[i] - a.v[i]) * t;
  return r;
}

float ApplyEase(Ease ease, float t) {
  constexpr float pi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::QuadIn: return t * t;
    case Ease::QuadOut: return t * (2 - t);
    case Ease::QuadInOut: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::CubicIn: return t * t * t;
    case Ease::CubicOut: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::CubicInOut: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    case Ease::BackOut: {
      constexpr float s = 1.70158f;
      float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::ElasticOut:
      if (t <= 0) return 0;
      // The formula alone would end at about 1.0005.
      if (t >= 1) return 1;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
    case Ease::BounceOut: return BounceOut(t);
    case Ease::SineInOut: return -(std::cos(pi * t) - 1) / 2;
  }
  return t;
}

void RestartTween(Tween& tween, ElementTree& tree) {
  tween.playing = true;
  tween.elapsedFrames = 0;
  tween.startValues.clear();
  // Index i means the same target in targets, startValues and released, so all three are rebuilt
  // together.
  tween.released.assign(tween.targets.size(), 0);
  for (int32_t target : tween.targets) {
    PropValue start = tween.hasFrom ? tween.from : ReadProp(tree.at(target), tween.prop);
    tween.startValues.push_back(start);
    WriteProp(tree.at(target), tween.prop, start);
  }
}

bool AdvanceTween(Tween& tween, ElementTree& tree) {
  if (!tween.playing) return false;
  ++tween.elapsedFrames;
  long local = tween.elapsedFrames - tween.delayFrames;
  if (local < 0) return true;  // the targets hold their start value through the delay
  // With a delay of 2 and a duration of 4, frame 2 writes the start value, frame 3 is a quarter
  // through and frame 6 ends. A duration of 0 is done at once, which also keeps the division below
  // from a zero divisor.
  bool done = local >= tween.durationFrames;
  float p = done ? 1.0f : ApplyEase(tween.ease, float(local) / float(tween.durationFrames));
  for (size_t i = 0; i < tween.targets.size(); ++i)
    if (!tween.released[i])
      WriteProp(tree.at(tween.targets[i]), tween.prop, done ? tween.to : Lerp(tween.startValues[i], tween.to, p));
  if (done) tween.playing = false;
  return tween.playing;
}

namespace {
// Whether writing one property changes the other (a position is x and y).
bool Overlaps(Prop a, Prop b) {
  auto positional = [](Prop p) { return p == Prop::X || p == Prop::Y || p == Prop::Position; };
  if (a == b) return true;
  // X and Y do not overlap each other, but Position overlaps both. A step that writes X therefore
  // makes a Position tween let go of Y as well.
  return positional(a) && positional(b) && (a == Prop::Position || b == Prop::Position);
}
}  // namespace

void ReleaseTweenTarget(Tween& tween, int32_t element, Prop prop) {
  if (!tween.playing || !Overlaps(tween.prop, prop)) return;
  for (size_t i = 0; i < tween.targets.size(); ++i)
    if (tween.targets[i] == element) tween.released[i] = 1;
}

namespace {
// Needs at least one key, with keys sorted by time. Times outside the keys take the nearest end
// value.
PropValue Sample(const AnimTrack& track, float t) {
  const auto& keys = track.keys;
  if (t <= keys.front().first) return keys.front().second;
  if (t >= keys.back().first) return keys.back().second;
  // Finds the first key strictly after t. With keys at 0, 0.5 and 1, t = 0.5 gives next = 1 and
  // prev = 0.5, so a key's own value shows exactly at its time. The two returns above guarantee
  // that both neighbours exist.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), t, [](float time, const auto& key) { return time < key.first; });
  auto prev = next - 1;
  if (track.prop == Prop::Picture) return prev->second;  // frames are held, not blended
  float span = next->first - prev->first;
  return Lerp(prev->second, next->second, span > 0 ? (t - prev->first) / span : 1.0f);
}

// True when any track wrote a value other than what its element held (an
// idle loop stepped in tenths of a second holds still most frames).
bool WriteClip(const AnimClip& clip, float t, ElementTree& tree) {
  bool changed = false;
  for (const auto& track : clip.tracks) {
    Element& e = tree.at(track.target);
    const PropValue value = Sample(track, t);
    if (!changed && ReadProp(e, track.prop).v != value.v) changed = true;
    WriteProp(e, track.prop, value);
  }
  return changed;
}
}  // namespace

// Replaces whatever clip was playing. Events at time 0 do not fire here but on the first
// AdvanceAnimation. The clip index must be valid, as it is not checked.
void PlayClip(AnimationPlayer& player, int32_t clip, ElementTree& tree) {
  player.playing = clip;
  player.elapsedFrames = 0;
  WriteClip(player.clips[clip], 0, tree);
}

// When nothing plays, *changed is left as it was, so the caller must set it beforehand. Steps are
// appended in the order of clip.events.
bool AdvanceAnimation(AnimationPlayer& player, ElementTree& tree, std::vector<int32_t>* fired, bool* changed) {
  if (player.playing < 0) return false;
  const AnimClip& clip = player.clips[player.playing];
  ++player.elapsedFrames;
  float before = float(player.elapsedFrames - 1) * kFrame;
  float t = float(player.elapsedFrames) * kFrame;
  bool done = t >= clip.length - 1e-6f;
  const bool wrote = WriteClip(clip, done ? clip.length : t, tree);
  if (changed) *changed = wrote;
  // The frame covers (before, t]; the first frame also takes time 0, and the
  // last one whatever remains up to the clip's end.
  if (fired)
    for (const AnimEvent& e : clip.events) {
      // The small tolerance absorbs float rounding. An event exactly at the time of frame 2 is
      // reached on frame 2 and counts as earlier on frame 3, so it fires once per pass.
      bool reached = e.time <= t + 1e-6f || done;
      bool earlier = player.elapsedFrames > 1 && e.time <= before + 1e-6f;
      if (reached && !earlier && e.stepIndex >= 0) fired->push_back(e.stepIndex);
    }
  if (done && clip.loop) {
    player.elapsedFrames = 0;  // the next frame plays from time 0 again
    return true;
  }
  if (done) player.playing = -1;
  return player.playing >= 0;
}

// Mirrors the timing, tolerance and event rules of AdvanceAnimation, so a change to one must be
// made in both. Comparing with the present values is enough, because frames before the answer
// would write those same values. From elapsed frame 4, a value that first differs on clip frame 11
// gives 7.
long FramesUntilClipChanges(const AnimationPlayer& player, const ElementTree& tree, long most) {
  if (player.playing < 0) return -1;
  const AnimClip& clip = player.clips[player.playing];
  // The frames AdvanceAnimation would play, without playing them.
  long elapsed = player.elapsedFrames;
  for (long k = 1; k <= most; ++k) {
    ++elapsed;
    const float before = float(elapsed - 1) * kFrame, t = float(elapsed) * kFrame;
    const bool done = t >= clip.length - 1e-6f;
    if (done && !clip.loop) return k;
    for (const AnimEvent& e : clip.events) {
      const bool reached = e.time <= t + 1e-6f || done;
      const bool earlier = elapsed > 1 && e.time <= before + 1e-6f;
      if (reached && !earlier && e.stepIndex >= 0) return k;
    }
    for (const AnimTrack& track : clip.tracks)
      if (ReadProp(tree.at(track.target), track.prop).v != Sample(track, done ? clip.length : t).v) return k;
    // Only a looping clip gets here when done; it wraps as in AdvanceAnimation, so its events at
    // time 0 count again.
    if (done) elapsed = 0;
  }
  return -1;
}

}  // namespace nr
