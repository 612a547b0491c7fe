/*
 * Runs constant effect rows against the game context. A rule's conditions gate its whole list,
 * then each effect's own conditions are tested just before it runs, so a flag set by one row is
 * seen by the rows and rules after it.
 */
#include "core/Effects.h"

namespace nr {
namespace {

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang 14, emcc).
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

void Apply(GameContext& gm, const Effect& e, Step followUp) {
  for (const Condition& c : e.when)
    if (!c.HoldsFor(gm)) return;
  // std::visit needs a handler for each alternative, so a new effect kind does not compile until
  // it has one here.
  std::visit(Overloaded{
                 [&](const effect::Shown& s) {
                   for (int i = s.first; i <= s.last; ++i) gm.SetShown((gm.*(s.group))[i], s.shown);
                 },
                 [&](const effect::ShowOnly& s) {
                   // With first 2, last 4 and which 3, element 3 is shown while 2 and 4 are
                   // hidden; a which outside the range hides them all.
                   for (int i = s.first; i <= s.last; ++i) gm.SetShown((gm.*(s.group))[i], i == s.which);
                 },
                 [&](const effect::Tween& t) { gm.Restart(gm.*(t.tween)); },
                 [&](const effect::Animation& a) {
                   if (a.clip)
                     gm.PlayClip(gm.*(a.animation), a.clip);
                   else
                     gm.Play(gm.*(a.animation));
                 },
                 [&](const effect::Sound& s) { gm.Sound((gm.*(s.table))[s.index]); },
                 [&](const effect::After& a) { gm.Schedule(a.step, a.delay); },
                 [&](const effect::FollowUp&) { gm.Schedule(followUp, 0.5); },
                 [&](const effect::SetFlag& f) { gm.*(f.flag) = f.value; },
                 [&](const effect::Say& s) { gm.Say(s.key); },
             },
             e.what);
}

void Apply(GameContext& gm, std::initializer_list<Effect> effects) {
  for (const auto& e : effects) Apply(gm, e);
}

void Apply(GameContext& gm, Effects effects, Step followUp) {
  for (const auto& e : effects) Apply(gm, e, followUp);
}

bool Holds(const GameContext& gm, std::span<const Condition> conditions) {
  for (const auto& c : conditions)
    if (!c.HoldsFor(gm)) return false;
  return true;
}

void ApplyRules(GameContext& gm, std::span<const Rule> rules) {
  for (const auto& rule : rules) {
    if (!Holds(gm, rule.when)) continue;
    // No follow-up step is passed, so a FollowUp effect in a rule would schedule Step{}, the first
    // listed step.
    Apply(gm, rule.effects);
    if (rule.extra) rule.extra(gm);
  }
}

}  // namespace nr
