#pragma once
// Everything a scene file describes, after loading: the element tree and the
// tables the engine looks handles up in. The scene loader fills it; the engine
// owns one per running scene and animates it.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Stage.h"
#include "platform/Backends.h"
#include "platform/ElementTree.h"

namespace nr {

// An animatable property of an element.
// Picture is a clip's track only: its keys name pictures, each held until
// the next key (frames of a drawn animation, never blended).
enum class Prop { X, Y, Position, Scale, Alpha, Color, Picture };

// A property value: 1 number, 2 for a position, 4 for a colour (0..255).
struct PropValue {
  std::array<float, 4> v{};
};

int PropArity(Prop prop);
PropValue ReadProp(const Element& e, Prop prop);
void WriteProp(Element& e, Prop prop, const PropValue& value);
PropValue Lerp(const PropValue& a, const PropValue& b, float t);

enum class Ease {
  Linear,
  QuadIn,
  QuadOut,
  QuadInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  BackOut,
  ElasticOut,
  BounceOut,
  SineInOut,
};
// Maps progress 0..1 to eased progress (may overshoot for back and elastic).
float ApplyEase(Ease ease, float t);

struct Tween {
  std::string id;
  std::vector<int32_t> targets;  // the target, then alsoTargets
  Prop prop = Prop::X;
  bool hasFrom = false;
  PropValue from, to;
  long durationFrames = 0, delayFrames = 0;
  Ease ease = Ease::QuadOut;

  // Playing state.
  bool playing = false;
  long elapsedFrames = 0;
  std::vector<PropValue> startValues;  // per target: `from`, or the value at restart
  std::vector<char> released;          // per target: a step wrote the property since the restart
};

struct AnimTrack {
  int32_t target = -1;
  Prop prop = Prop::X;
  std::vector<std::pair<float, PropValue>> keys;  // time-ordered
};

// A key of a clip that calls a named step when playback reaches its time.
struct AnimEvent {
  float time = 0;
  std::string step;
  int32_t stepIndex = -1;  // resolved against the scene's steps at load
};

struct AnimClip {
  std::string name;
  float length = 0;
  // A looping clip starts again at 0 when it reaches its length (small idle
  // life: a clock hand, a fish); it never ends by itself, and it only runs
  // while its element is on screen.
  bool loop = false;
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;  // time-ordered
};

struct AnimationPlayer {
  int32_t element = -1;
  int32_t defaultClip = 0;
  // The default clip starts whenever the element's own flag turns on, and at
  // scene start when the element is shown then; a looping default clip starts
  // at scene start in any case and waits until its element shows.
  bool playOnShow = false;
  std::vector<AnimClip> clips;

  // Playing state.
  int32_t playing = -1;  // clip index, -1: none
  long elapsedFrames = 0;
};

struct ControllerEntry {
  std::string type;
  std::string elementName;
  int32_t element = -1;
  std::string place;  // for messages: "file: controllers[1]"
};

struct SceneData {
  std::string name;
  std::string rootFile;  // as shown in messages
  float canvasW = 1080, canvasH = 1920;

  ElementTree tree;
  std::vector<std::string> elementPlaces;  // "file: elements[3] \"name\"", parallel to the tree
  std::map<std::string, int32_t, std::less<>> elementByName;
  // Group members by index; -1 where an index is not given.
  std::map<std::string, std::vector<int32_t>, std::less<>> groups;

  std::vector<Picture> pictures;
  std::vector<std::string> pictureLabelKeys;  // parallel to pictures; empty: literal label
  std::map<std::string, int32_t, std::less<>> pictureByName;
  std::map<std::string, std::vector<int32_t>, std::less<>> pictureTables;

  std::vector<SynthSound> clips;
  std::vector<std::string> clipNames;  // "SE_UI[5]", parallel to clips
  std::map<std::string, std::vector<int32_t>, std::less<>> soundTables;
  std::vector<MusicTrack> music;
  std::map<std::string, int32_t, std::less<>> musicByName;
  std::vector<int32_t> musicElements;  // elements with a `music` track

  std::vector<Tween> tweens;
  std::vector<AnimationPlayer> animations;
  int32_t soundSource = -1;  // the element with "soundSource": true

  std::vector<ControllerEntry> controllers;
  std::map<std::string, std::vector<Property>, std::less<>> initialValues;
  // The phone's back key (Escape on a desktop) presses the first of these
  // handlers that could be pressed now; without a list it leaves the game.
  bool hasBackKey = false;
  std::vector<std::string> backKey;
  std::string backKeyPlace;
  std::string initialValuesPlace;  // "file: initialValues" for messages
};

}  // namespace nr
