/*
 * Carries kept elements, with their subtrees and controllers, out of an ending scene into the one
 * that starts. For each kept root, CarryKept first silences an element of the new scene with the
 * same name, then copies the subtree and moves its controllers. Once all roots are across, it
 * registers the controllers' steps, and last it binds tap handlers to them by name. Controllers,
 * their data entries and the carried flags share one index, as do steps and their owners, so such
 * lists must change together.
 */
#include "platform/KeptElements.h"

#include <algorithm>

namespace nr {

namespace {

// Climbs the parent links, so an element counts as within itself. The climb stops before kRoot, so
// asking about kRoot itself gives false.
bool Within(const ElementTree& tree, int32_t id, int32_t root) {
  for (; id > ElementTree::kRoot; id = tree.at(id).parent)
    if (id == root) return true;
  return false;
}

// The scene's own element of that name gives way to the kept one.
void GiveWay(RunningScene& into, int32_t own) {
  ElementTree& t = into.data.tree;
  t.at(own).shown = false;
  for (int32_t id = 1; id < t.size(); ++id)
    if (Within(t, id, own)) {
      t.at(id).handler.clear();
      t.at(id).handlerStep = -1;
      t.at(id).alsoHandlers.clear();
      t.at(id).alsoSteps.clear();
      t.at(id).blocksTaps = false;
    }
  // Runs backwards so that an erase at i shifts only entries already looked at. The three lists
  // must lose the same index.
  for (size_t i = into.controllers.size(); i-- > 0;) {
    const ControllerEntry& entry = into.data.controllers[i];
    if (entry.element < 0 || !Within(t, entry.element, own)) continue;
    Controller* dropped = into.controllers[i].get();
    // Its steps are freed for the kept controller that replaces it.
    for (size_t s = 0; s < into.steps.size(); ++s)
      if (into.stepOwners[s] == dropped) {
        // The slot stays, with a step that does nothing, because stepByName and bound elements
        // still refer to its index. The null owner marks it as free for CarryKept to refill.
        into.steps[s] = [] {};
        into.stepOwners[s] = nullptr;
      }
    into.controllers.erase(into.controllers.begin() + static_cast<long>(i));
    into.data.controllers.erase(into.data.controllers.begin() + static_cast<long>(i));
    into.carried.erase(into.carried.begin() + static_cast<long>(i));
  }
}

// Copies the subtree under the new scene's root; returns old id -> new id.
std::map<int32_t, int32_t> CopySubtree(const ElementTree& from, int32_t root, RunningScene& into,
                                       const std::string& place) {
  std::map<int32_t, int32_t> ids;
  ElementTree& t = into.data.tree;
  // A stack fed with children in reverse keeps their order: root 5 with children 6 and 7, and 8
  // under 6, is copied as 5, 6, 8, 7. A parent's new id is thus known before its children need it.
  std::vector<std::pair<int32_t, int32_t>> todo{{root, ElementTree::kRoot}};
  while (!todo.empty()) {
    auto [old, parent] = todo.back();
    todo.pop_back();
    Element e = from.at(old);
    e.parent = parent;
    e.children.clear();
    e.animation = e.music = e.picture = -1;  // these stay with their scene
    // The old indices belong to the ending scene's steps. The handler names stay and are looked up
    // again at the end of CarryKept; alsoSteps needs one entry per name to be indexed there.
    e.handlerStep = -1;
    e.alsoSteps.assign(e.alsoHandlers.size(), -1);
    int32_t id = t.Add(std::move(e));
    t.at(parent).children.push_back(id);
    into.data.elementPlaces.push_back(place);
    into.data.elementByName[t.at(id).name] = id;
    ids[old] = id;
    const auto& children = from.at(old).children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) todo.push_back({*it, id});
  }
  return ids;
}

}  // namespace

void CarryKept(RunningScene& from, RunningScene& into, const RegisterFn& reg, const KeptLogFn& log) {
  for (int32_t root : from.kept) {
    const std::string& name = from.data.tree.at(root).name;
    if (auto own = into.data.elementByName.find(name); own != into.data.elementByName.end()) GiveWay(into, own->second);
    const auto ids = CopySubtree(from.data.tree, root, into, "kept from " + from.data.name + ": \"" + name + "\"");
    for (size_t i = 0; i < from.controllers.size(); ++i) {
      ControllerEntry entry = from.data.controllers[i];
      auto moved = ids.find(entry.element);
      // Passes over controllers on other elements and slots emptied by an earlier move.
      if (moved == ids.end() || !from.controllers[i]) continue;
      entry.element = moved->second;
      into.data.controllers.push_back(std::move(entry));
      into.controllers.push_back(std::move(from.controllers[i]));
      into.carried.push_back(1);
    }
    // Recorded under its new id, for the tap pass below and for the next scene switch.
    into.kept.push_back(ids.at(root));
  }
  // The carried controllers' steps: a name freed by a dropped controller is
  // taken over, a name the new scene's own controllers have stays theirs.
  for (size_t i = 0; i < into.controllers.size(); ++i) {
    if (!into.carried[i]) continue;
    // A scratch scene collects the steps first, so each name clash is settled before the new
    // scene's steps are touched.
    RunningScene staging;
    reg(staging, *into.controllers[i]);
    for (size_t s = 0; s < staging.steps.size(); ++s) {
      const std::string& step = staging.stepNames[s];
      auto it = into.stepByName.find(step);
      if (it == into.stepByName.end()) {
        AddSceneStep(into, step, std::move(staging.steps[s]), into.controllers[i].get());
      } else if (!into.stepOwners[it->second]) {
        // The index is reused: if the freed step sat at 3, elements already bound to 3 now run the
        // kept controller's step.
        into.steps[it->second] = std::move(staging.steps[s]);
        into.stepOwners[it->second] = into.controllers[i].get();
      } else {
        log("kept controller " + into.data.controllers[i].type + ": step " + step +
            " is the new scene's; its own is not run");
      }
    }
  }
  // Taps of the carried elements find their steps in the new scene.
  for (int32_t root : into.kept)
    for (int32_t id = root; id < into.data.tree.size(); ++id) {
      Element& e = into.data.tree.at(id);
      if (e.handler.empty() || !Within(into.data.tree, id, root)) continue;
      auto it = into.stepByName.find(e.handler);
      if (it != into.stepByName.end())
        e.handlerStep = it->second;
      else
        log("kept element " + e.name + ": tap " + e.handler + " has no step in " + into.data.name);
      for (size_t h = 0; h < e.alsoHandlers.size(); ++h) {
        auto also = into.stepByName.find(e.alsoHandlers[h]);
        if (also != into.stepByName.end()) e.alsoSteps[h] = also->second;
      }
    }
}

}  // namespace nr
