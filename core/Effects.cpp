#include "core/Effects.h"

namespace nr {

void ShowBackdropRow(GameManager& gm, int row) {
  for (int r : {kRow126, kRow345, kRow789}) gm.SetShown(gm.backGround[r], r == row);
}

void Apply(GameManager& gm, const Effect& e, Step second) {
  if (e.when && (gm.*(e.when)) != e.whenValue) return;
  if (e.when2 && (gm.*(e.when2)) != e.when2Value) return;
  using K = Effect::Kind;
  switch (e.kind) {
    case K::Show:
    case K::Hide:
      for (int i = e.first; i <= e.last; ++i) gm.SetShown((gm.*(e.group))[i], e.kind == K::Show);
      break;
    case K::Tween: gm.Restart(gm.*(e.tween)); break;
    case K::Anim: gm.Play(gm.*(e.anim)); break;
    case K::Clip: gm.PlayClip(gm.*(e.anim), e.clip); break;
    case K::SoundUI: gm.Sound(gm.SE_UI[e.first]); break;
    case K::SoundBG: gm.Sound(gm.SE_BG[e.first]); break;
    case K::Schedule: gm.Schedule(e.step, e.delay); break;
    case K::SecondStep: gm.Schedule(second, 0.5); break;
    case K::Backdrop: ShowBackdropRow(gm, e.first); break;
    case K::SetFlag: gm.*(e.flag) = true; break;
    case K::ClearFlag: gm.*(e.flag) = false; break;
  }
}

void Apply(GameManager& gm, std::initializer_list<Effect> effects) {
  for (const auto& e : effects) Apply(gm, e);
}

void Apply(GameManager& gm, const std::vector<Effect>& effects, Step second) {
  for (const auto& e : effects) Apply(gm, e, second);
}

void Apply(GameManager& gm, Effects effects, Step second) {
  for (const auto& e : effects) Apply(gm, e, second);
}

bool Holds(const GameManager& gm, const std::vector<Condition>& conditions) {
  for (const auto& c : conditions)
    if ((gm.*(c.flag)) != c.value) return false;
  return true;
}

void ApplyRules(GameManager& gm, const std::vector<Rule>& rules) {
  for (const auto& rule : rules) {
    if (!Holds(gm, rule.when)) continue;
    Apply(gm, rule.effects);
    if (rule.extra) rule.extra(gm);
  }
}

}  // namespace nr
