#include "platform/HitTest.h"

namespace nr {

namespace {
int32_t Hit(const ElementTree& tree, int32_t id, float ox, float oy, float s, float px, float py) {
  const Element& e = tree.at(id);
  if (!e.shown) return -1;
  float cx = ox + e.x * s, cy = oy + e.y * s, cs = s * e.scale;
  WorldRect rect{cx, cy, e.w * cs / 2, e.h * cs / 2};
  bool inside = rect.Contains(px, py);
  if (e.clipChildren && !inside) return -1;
  for (auto it = e.children.rbegin(); it != e.children.rend(); ++it)
    if (int32_t hit = Hit(tree, *it, cx, cy, cs, px, py); hit >= 0) return hit;
  if (inside && (!e.handler.empty() || e.blocksTaps)) return id;
  return -1;
}
}  // namespace

int32_t HitTestTree(const ElementTree& tree, float x, float y) {
  return Hit(tree, ElementTree::kRoot, 0, 0, 1, x, y);
}

}  // namespace nr
