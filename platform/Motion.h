#pragma once
// Tweens and animation clips: restarting them and advancing them by frames.

#include "platform/SceneData.h"

namespace nr {

// Rewinds to the start (delay included) and plays. The targets take `from`
// (or keep their current value when the tween has none) at once.
void RestartTween(Tween& tween, ElementTree& tree);
// Advances a playing tween by one frame and writes its targets; false once
// it no longer plays.
bool AdvanceTween(Tween& tween, ElementTree& tree);
// A step has written `prop` of `element`: a playing tween that moves the same
// property of that element lets go of it until its next restart, so the
// step's value stands (a tween ending in the same frame does not overwrite it).
void ReleaseTweenTarget(Tween& tween, int32_t element, Prop prop);

// Starts a clip from 0 and writes its first values.
void PlayClip(AnimationPlayer& player, int32_t clip, ElementTree& tree);
// Advances a playing clip by one frame and writes its tracks; false once it
// no longer plays. The steps of the events the frame reached are appended
// to *fired (time order).
// `changed`, when given, says whether the frame wrote any new value.
bool AdvanceAnimation(AnimationPlayer& player, ElementTree& tree, std::vector<int32_t>* fired = nullptr,
                      bool* changed = nullptr);
// Frames until the playing clip next writes a value other than what its
// elements hold now, reaches one of its events or ends (1: the next frame);
// -1 when none of these comes within `most` frames. An idle loop stepped in
// tenths of a second holds still between its keys: a still game sleeps there.
long FramesUntilClipChanges(const AnimationPlayer& player, const ElementTree& tree, long most);

}  // namespace nr
