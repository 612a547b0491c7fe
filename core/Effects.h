#pragma once
// Small constant rows for the stage work that the game's tables describe:
// switch these elements, restart that tween, play this sound, schedule that
// step, set that flag; each under up to two conditions on the record. The
// tables that one routine walks (moves, solves, opening sequences, rebuild,
// resume ...) are lists of these, applied by Apply(). Code that is no table
// (a view's own rules, a handler) calls the stage operations directly.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <variant>
#include <vector>

#include "core/GameContext.h"

namespace nr {

// The names rows use for the handle catalogue and the record.
using Handles = GameHandles;
using Record = GameRecord;

// --- Conditions --------------------------------------------------------------

// One test on the record: a flag holds a value, or a counter compares with a
// number (prices against coins, energy, the work counter ...).
struct Condition {
  enum class Test : uint8_t { Always, Flag, AtLeast, Below, Equals };
  Test test = Test::Always;
  bool Record::*flag = nullptr;
  bool value = true;
  int32_t Record::*counter = nullptr;
  int32_t number = 0;

  constexpr bool HoldsFor(const Record& r) const {
    switch (test) {
      case Test::Always: return true;
      case Test::Flag: return (r.*flag) == value;
      case Test::AtLeast: return (r.*counter) >= number;
      case Test::Below: return (r.*counter) < number;
      case Test::Equals: return (r.*counter) == number;
    }
    return false;
  }
};
constexpr Condition Is(bool Record::*f) { return {Condition::Test::Flag, f, true}; }
constexpr Condition Not(bool Record::*f) { return {Condition::Test::Flag, f, false}; }
constexpr Condition AtLeast(int32_t Record::*c, int32_t n) { return {Condition::Test::AtLeast, nullptr, true, c, n}; }
constexpr Condition Below(int32_t Record::*c, int32_t n) { return {Condition::Test::Below, nullptr, true, c, n}; }
constexpr Condition Equals(int32_t Record::*c, int32_t n) { return {Condition::Test::Equals, nullptr, true, c, n}; }

// --- Effects -----------------------------------------------------------------

namespace effect {
struct Shown {  // group[first] ... group[last] shown or hidden
  ElementGroup Handles::*group = nullptr;
  int first = 0, last = 0;
  bool shown = true;
};
struct ShowOnly {  // group[which] shown, the others of first ... last hidden
  ElementGroup Handles::*group = nullptr;
  int first = 0, last = 0, which = 0;
};
struct Tween {
  TweenRef Handles::*tween = nullptr;
};
struct Animation {  // clip nullptr: the animation's own clip
  AnimationRef Handles::*animation = nullptr;
  const char* clip = nullptr;
};
struct Sound {
  ClipTable Handles::*table = nullptr;
  int index = 0;
};
struct After {
  Step step{};
  double delay = 0;
};
// The row's own follow-up step, which the routine walking the table supplies
// (a move's second step, 0.5 s later).
struct FollowUp {};
struct SetFlag {
  bool Record::*flag = nullptr;
  bool value = true;
};
struct Say {  // the message line shows the text of this key
  const char* key = nullptr;
};
}  // namespace effect

struct Effect {
  std::variant<effect::Shown, effect::ShowOnly, effect::Tween, effect::Animation, effect::Sound, effect::After,
               effect::FollowUp, effect::SetFlag, effect::Say>
      what;
  // The effect applies only while both conditions hold.
  std::array<Condition, 2> when{};

  constexpr Effect If(Condition c) const {
    Effect e = *this;
    (e.when[0].test == Condition::Test::Always ? e.when[0] : e.when[1]) = c;
    return e;
  }
  constexpr Effect If(bool Record::*f, bool value = true) const { return If(value ? Is(f) : Not(f)); }
};

constexpr Effect Show(ElementGroup Handles::*g, int first, int last = -1) {
  return {effect::Shown{g, first, last < 0 ? first : last, true}};
}
constexpr Effect Hide(ElementGroup Handles::*g, int first, int last = -1) {
  return {effect::Shown{g, first, last < 0 ? first : last, false}};
}
constexpr Effect ShowOnly(ElementGroup Handles::*g, int first, int last, int which) {
  return {effect::ShowOnly{g, first, last, which}};
}
constexpr Effect Tween(TweenRef Handles::*t) { return {effect::Tween{t}}; }
constexpr Effect Anim(AnimationRef Handles::*a) { return {effect::Animation{a, nullptr}}; }
constexpr Effect Clip(AnimationRef Handles::*a, const char* clip) { return {effect::Animation{a, clip}}; }
constexpr Effect UISound(int index) { return {effect::Sound{&Handles::SE_UI, index}}; }
constexpr Effect BGSound(int index) { return {effect::Sound{&Handles::SE_BG, index}}; }
constexpr Effect After(Step step, double delay) { return {effect::After{step, delay}}; }
constexpr Effect FollowUp() { return {effect::FollowUp{}}; }
constexpr Effect Set(bool Record::*f) { return {effect::SetFlag{f, true}}; }
constexpr Effect Clear(bool Record::*f) { return {effect::SetFlag{f, false}}; }
constexpr Effect Say(const char* key) { return {effect::Say{key}}; }

// A constant list of effects, as a table row holds it.
using Effects = std::span<const Effect>;

// A short constant list inside a table row, filled from a braced list:
// {Is(a), Not(b)}. More than N entries does not compile.
template <class T, int N>
class FixedList {
 public:
  constexpr FixedList() = default;
  constexpr FixedList(std::initializer_list<T> list) {
    for (const T& item : list) push_back(item);
  }
  constexpr void push_back(const T& item) {
    if (count_ == N) throw std::length_error("FixedList: too many entries");
    items_[count_++] = item;
  }
  constexpr const T* begin() const { return items_.data(); }
  constexpr const T* end() const { return items_.data() + count_; }
  constexpr operator std::span<const T>() const { return {begin(), end()}; }

 private:
  std::array<T, N> items_{};
  int count_ = 0;
};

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

// Applies one effect; `followUp` is the step a FollowUp effect schedules.
void Apply(GameContext& gm, const Effect& effect, Step followUp = Step{});
void Apply(GameContext& gm, std::initializer_list<Effect> effects);
void Apply(GameContext& gm, Effects effects, Step followUp = Step{});

bool Holds(const GameContext& gm, std::span<const Condition> conditions);

// A rule of a rebuild table: when every condition holds, apply the effects
// and then the optional extra function.
struct Rule {
  FixedList<Condition, 5> when;
  FixedList<Effect, 8> effects;
  void (*extra)(GameContext&) = nullptr;
};
// Walks the rules in order, applying each whose conditions hold.
void ApplyRules(GameContext& gm, std::span<const Rule> rules);

}  // namespace nr
