#pragma once
// Small data rows for the stage work that the game's tables describe: switch
// these elements, restart that tween, play this sound, schedule that step.
// The move table, the room display, the start-up's rebuild tables and the
// frame refresh's music rules are lists of these, walked by Apply().

#include <initializer_list>
#include <span>
#include <vector>

#include "core/GameManager.h"

namespace nr {

struct Effect {
  enum class Kind : uint8_t {
    Show, Hide,       // elements group[first] ... group[last]
    Tween, Anim, Clip,
    SoundUI, SoundBG,  // SE_UI[first] / SE_BG[first]
    Schedule,          // step after delay
    SecondStep,        // a move's own second step, after 0.5 s (moves only)
    Backdrop,          // the row backdrop backGround[first] (10, 11 or 12)
    SetFlag, ClearFlag,
  };
  Kind kind = Kind::Show;
  ElementGroup GameHandles::*group = nullptr;
  int first = 0;
  int last = 0;
  TweenRef GameHandles::*tween = nullptr;
  AnimationRef GameHandles::*anim = nullptr;
  const char* clip = nullptr;
  Step step{};
  double delay = 0;
  bool GameRecord::*flag = nullptr;
  // Up to two conditions: the effect applies only while each flag given
  // holds its value. If() fills the first free one, so calls chain.
  bool GameRecord::*when = nullptr;
  bool whenValue = true;
  bool GameRecord::*when2 = nullptr;
  bool when2Value = true;

  constexpr Effect If(bool GameRecord::*f, bool value = true) const {
    Effect e = *this;
    if (!e.when) {
      e.when = f;
      e.whenValue = value;
    } else {
      e.when2 = f;
      e.when2Value = value;
    }
    return e;
  }
};

using H = GameHandles;
using R = GameRecord;
// The names rows use for the handle catalogue and the record.
using Handles = GameHandles;
using Record = GameRecord;

// A constant list of effects, as a table row holds it: a view onto a
// constexpr array (see NR_EFFECTS).
using Effects = std::span<const Effect>;

constexpr Effect Show(ElementGroup H::*g, int first, int last = -1) {
  Effect e;
  e.kind = Effect::Kind::Show;
  e.group = g;
  e.first = first;
  e.last = last < 0 ? first : last;
  return e;
}
constexpr Effect Hide(ElementGroup H::*g, int first, int last = -1) {
  Effect e = Show(g, first, last);
  e.kind = Effect::Kind::Hide;
  return e;
}
constexpr Effect Tween(TweenRef H::*t) {
  Effect e;
  e.kind = Effect::Kind::Tween;
  e.tween = t;
  return e;
}
constexpr Effect Anim(AnimationRef H::*a) {
  Effect e;
  e.kind = Effect::Kind::Anim;
  e.anim = a;
  return e;
}
constexpr Effect Clip(AnimationRef H::*a, const char* clip) {
  Effect e = Anim(a);
  e.kind = Effect::Kind::Clip;
  e.clip = clip;
  return e;
}
constexpr Effect UISound(int index) {
  Effect e;
  e.kind = Effect::Kind::SoundUI;
  e.first = index;
  return e;
}
constexpr Effect BGSound(int index) {
  Effect e;
  e.kind = Effect::Kind::SoundBG;
  e.first = index;
  return e;
}
constexpr Effect After(Step step, double delay) {
  Effect e;
  e.kind = Effect::Kind::Schedule;
  e.step = step;
  e.delay = delay;
  return e;
}
constexpr Effect SecondStep() {
  Effect e;
  e.kind = Effect::Kind::SecondStep;
  return e;
}
// Backdrop rows: 10 is the middle row (rooms 1, 2, 6), 11 the row of rooms
// 3, 4, 5, 12 the row of rooms 7, 8, 9.
constexpr int kRow126 = 10, kRow345 = 11, kRow789 = 12;
constexpr Effect Backdrop(int row) {
  Effect e;
  e.kind = Effect::Kind::Backdrop;
  e.first = row;
  return e;
}
constexpr Effect Set(bool R::*f) {
  Effect e;
  e.kind = Effect::Kind::SetFlag;
  e.flag = f;
  return e;
}
constexpr Effect Clear(bool R::*f) {
  Effect e = Set(f);
  e.kind = Effect::Kind::ClearFlag;
  return e;
}

// Constant effect lists for the rows of a .def table, whose effect columns
// are parenthesised lists, possibly empty: NR_EFFECTS(kName, (a, b)) defines
// the constexpr array kName, NR_EFFECT_LIST(kName) is its Effects. (The array
// starts with a placeholder so that an empty list still makes one; the view
// leaves it out.)
#define NR_EFFECTS(name, list) constexpr Effect name[] = {Effect{}, NR_UNPAREN list};
#define NR_EFFECT_LIST(name) (Effects(name).subspan(1))
#ifndef NR_UNPAREN
#define NR_UNPAREN(...) __VA_ARGS__
#endif

// Applies one effect; `second` is the step a SecondStep effect schedules.
void Apply(GameManager& gm, const Effect& effect, Step second = Step{});
void Apply(GameManager& gm, std::initializer_list<Effect> effects);
void Apply(GameManager& gm, const std::vector<Effect>& effects, Step second = Step{});
void Apply(GameManager& gm, Effects effects, Step second = Step{});

// A rule of a rebuild table: when every condition holds, apply the effects
// and then the optional extra function.
struct Condition {
  bool R::*flag;
  bool value;
};
constexpr Condition Is(bool R::*f) { return {f, true}; }
constexpr Condition Not(bool R::*f) { return {f, false}; }

struct Rule {
  std::vector<Condition> when;
  std::vector<Effect> effects;
  void (*extra)(GameManager&) = nullptr;
};

bool Holds(const GameManager& gm, const std::vector<Condition>& conditions);
// Walks the rules in order, applying each whose conditions hold.
void ApplyRules(GameManager& gm, const std::vector<Rule>& rules);

// Shows backGround[row] and hides the other two row backdrops.
void ShowBackdropRow(GameManager& gm, int row);

}  // namespace nr
