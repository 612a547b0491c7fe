/*
 * Compares a loaded scene with what the game logic says it needs and reports each gap, without
 * changing the scene. Problems carry the scene's name as their place, since something absent
 * belongs to no particular file. Groups are checked before animations, because the animation check
 * passes silently over members that the group check covers. Requirements may repeat, so groups are
 * merged and tween ids and element names are reported once.
 */
#include "platform/SceneValidation.h"

#include <algorithm>
#include <map>
#include <set>

namespace nr {

namespace {
// Keeps messages short: of 23 indices the first 20 are listed, followed by "and 3 more".
std::string Indices(const std::vector<int>& list) {
  std::string out;
  for (size_t i = 0; i < list.size() && i < 20; ++i) out += (i ? ", " : "") + std::to_string(list[i]);
  if (list.size() > 20) out += " and " + std::to_string(list.size() - 20) + " more";
  return out;
}
}  // namespace

void CheckRequirements(const SceneData& scene, const SceneRequirements& needs, Problems& p) {
  const Where w{scene.name, ""};

  // Groups: the highest index any controller addresses, every index below it present.
  std::map<std::string, int, std::less<>> highest;
  // Merges repeated declarations of a group into the largest index. If one asks for 4 and another
  // for 7, a single check covers 0 to 7.
  for (const auto& g : needs.groups) {
    auto [it, fresh] = highest.emplace(g.name, g.highestIndex);
    if (!fresh) it->second = std::max(it->second, g.highestIndex);
  }
  for (const auto& [name, top] : highest) {
    if (top < 0) continue;  // declared by the logic, never addressed
    auto it = scene.groups.find(name);
    if (it == scene.groups.end()) {
      p.Add(w, "group " + name + " has no elements (the logic addresses indices 0 to " + std::to_string(top) + ")");
      continue;
    }
    std::vector<int> missing;
    // An index is missing if it lies past the end of the list or holds -1. With members 5, -1, 8
    // and top 4, the missing ones are 1, 3 and 4.
    for (int i = 0; i <= top; ++i)
      if (i >= static_cast<int>(it->second.size()) || it->second[i] < 0) missing.push_back(i);
    if (!missing.empty())
      p.Add(w, "group " + name + ": " + (missing.size() == 1 ? "index " : "indices ") + Indices(missing) +
                   (missing.size() == 1 ? " is" : " are") + " missing (the logic addresses 0 to " +
                   std::to_string(top) + ")");
  }

  std::set<std::string, std::less<>> ids;
  for (const auto& t : scene.tweens) ids.insert(t.id);
  std::set<std::string, std::less<>> reported;
  for (const auto& id : needs.tweenIds)
    if (!ids.count(id) && reported.insert(id).second)
      p.Add(w, "tween id " + Quoted(id) + " is not registered by any file");

  for (const auto& a : needs.animations) {
    auto g = scene.groups.find(a.group);
    // The order matters: the group must exist and the index be in range before the member is read.
    if (g == scene.groups.end() || a.index < 0 || a.index >= static_cast<int>(g->second.size()) ||
        g->second[a.index] < 0)
      continue;  // already reported with the group
    std::string place = a.group + "[" + std::to_string(a.index) + "] " + Quoted(scene.tree.at(g->second[a.index]).name);
    // An index into scene.animations, negative when the element has none.
    int32_t anim = scene.tree.at(g->second[a.index]).animation;
    if (anim < 0) {
      p.Add(w, place + ": has no animation (the logic plays one there)");
      continue;
    }
    const auto& clips = scene.animations[anim].clips;
    for (const auto& clip : a.clips)
      if (std::none_of(clips.begin(), clips.end(), [&](const AnimClip& c) { return c.name == clip; }))
        p.Add(w, place + ": animation has no clip " + Quoted(clip));
  }

  // Sound and picture tables: present, and at least as long as the logic needs.
  auto checkTables = [&](const std::vector<SceneRequirements::Table>& tables,
                         const std::map<std::string, std::vector<int32_t>, std::less<>>& supplied,
                         const std::string& kind, const std::string& items) {
    // A table has to exist even if its minSize is 0. One that is longer than needed passes.
    for (const auto& t : tables) {
      auto it = supplied.find(t.name);
      if (it == supplied.end()) {
        p.Add(w, kind + " " + t.name + " is missing (the logic needs at least " + std::to_string(t.minSize) + " " +
                     items + ")");
      } else if (static_cast<int>(it->second.size()) < t.minSize) {
        p.Add(w, kind + " " + t.name + " holds " + std::to_string(it->second.size()) + " " + items +
                     ", the logic needs at least " + std::to_string(t.minSize));
      }
    }
  };
  checkTables(needs.soundTables, scene.soundTables, "sound table", "clips");
  checkTables(needs.pictureTables, scene.pictureTables, "picture table", "pictures");

  // The set still holds tween ids, and an element name equal to one of them would otherwise go
  // unreported.
  reported.clear();
  for (const auto& name : needs.elements)
    if (!scene.elementByName.count(name) && reported.insert(name).second)
      p.Add(w, "element " + Quoted(name) + " is missing");
}

}  // namespace nr
