#pragma once
// One loaded scene with everything that lives as long as it (the engine's
// own bookkeeping; back-ends never see it).

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Stage.h"
#include "platform/SceneData.h"
#include "platform/Scheduler.h"

namespace nr {

struct RunningScene {
  SceneData data;
  std::vector<std::unique_ptr<Controller>> controllers;  // parallel to data.controllers
  std::vector<char> carried;                             // parallel: came from an earlier scene (kept across scenes)
  std::vector<std::function<void()>> steps;
  std::vector<std::string> stepNames;
  std::vector<Controller*> stepOwners;  // parallel to steps
  std::map<std::string, int32_t, std::less<>> stepByName;
  std::vector<std::string> duplicateSteps;
  Scheduler scheduler;
  long frame = 0;
  std::vector<char> musicPlaying;   // per track
  std::vector<char> musicWanted;    // per track, this frame's wish (kept to spare a per-frame allocation)
  std::vector<int32_t> firedSteps;  // steps the animations' keys reached this frame (kept likewise)
  int32_t roomPanel = -1;
  std::vector<int32_t> kept;  // roots of the elements kept across scene switches
  // Tweens and animation players now playing, in table order (the order
  // they advance in), so a frame spends nothing on idle ones.
  std::vector<int32_t> activeTweens, activeAnimations;
  // Elements wired to each handler, in scene order (press looks them up).
  std::map<std::string, std::vector<int32_t>, std::less<>> elementsByHandler;
};

// Puts an index into a sorted list of active ones (once).
inline void MarkActive(std::vector<int32_t>& active, int32_t index) {
  auto it = std::lower_bound(active.begin(), active.end(), index);
  if (it == active.end() || *it != index) active.insert(it, index);
}

// Registers a step of `owner` in the scene; a name registered twice goes to
// duplicateSteps.
inline void AddSceneStep(RunningScene& s, std::string_view name, std::function<void()> run, Controller* owner) {
  auto [it, fresh] = s.stepByName.emplace(std::string(name), static_cast<int32_t>(s.steps.size()));
  if (!fresh) {
    s.duplicateSteps.emplace_back(name);
    return;
  }
  s.steps.push_back(std::move(run));
  s.stepNames.emplace_back(name);
  s.stepOwners.push_back(owner);
}

}  // namespace nr
