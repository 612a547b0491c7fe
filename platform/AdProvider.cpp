/*
 * Maps ad behaviours to and from their lowercase names; matching is exact, so "Load" or an empty
 * name gives nullopt.
 */
#include "platform/AdProvider.h"

namespace nr {

std::optional<AdsBehaviour> ParseAdsBehaviour(std::string_view name) {
  if (name == "load") return AdsBehaviour::Load;
  if (name == "fail") return AdsBehaviour::Fail;
  if (name == "none") return AdsBehaviour::None;
  return std::nullopt;
}

std::string_view AdsBehaviourName(AdsBehaviour behaviour) {
  switch (behaviour) {
    case AdsBehaviour::Load: return "load";
    case AdsBehaviour::Fail: return "fail";
    case AdsBehaviour::None: return "none";
  }
  // Only a value outside the enum gets here.
  return "load";
}

}  // namespace nr
