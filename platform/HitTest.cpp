#include "platform/HitTest.h"

namespace nr {

namespace {
int32_t Hit(const ElementTree& tree, int32_t id, const Placement& parent, float px, float py) {
  const Element& e = tree.at(id);
  if (!e.shown) return -1;
  const Placement here = parent.Child(e);
  bool inside = here.RectOf(e).Contains(px, py);
  if (e.clipChildren && !inside) return -1;
  for (auto it = e.children.rbegin(); it != e.children.rend(); ++it)
    if (int32_t hit = Hit(tree, *it, here, px, py); hit >= 0) return hit;
  if (inside && (!e.handler.empty() || e.blocksTaps)) return id;
  return -1;
}
}  // namespace

int32_t HitTestTree(const ElementTree& tree, float x, float y) {
  return Hit(tree, ElementTree::kRoot, Placement{}, x, y);
}

}  // namespace nr
