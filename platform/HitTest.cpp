/*
 * Walks the tree depth first from the front, passing placement and composed alpha down, until an
 * element takes or stops the point. A stop is handed back up, and each ancestor may still turn it
 * into a take.
 */
#include "platform/HitTest.h"

namespace nr {

bool DrawsOpaqueFill(const Element& e, float alpha) {
  if (e.passTaps) return false;
  if (e.shape != Shape::Rect && e.shape != Shape::Rounded) return false;
  // The margin below 1 absorbs rounding in the multiplied alphas; a parent at 0.5 makes the fill
  // see-through, so it hides nothing.
  return e.color.a == 255 && alpha >= 0.999f && e.w > 0 && e.h > 0;
}

namespace {
TapReach Hit(const ElementTree& tree, int32_t id, const Placement& parent, float parentAlpha, float px, float py) {
  const Element& e = tree.at(id);
  if (!e.shown) return {};
  const Placement here = parent.Child(e);
  const float alpha = parentAlpha * e.alpha;
  bool inside = here.RectOf(e).Contains(px, py);
  if (e.clipChildren && !inside) return {};
  TapReach below;
  for (auto it = e.children.rbegin(); it != e.children.rend(); ++it) {
    TapReach r = Hit(tree, *it, here, alpha, px, py);
    if (r.element >= 0) return r;
    if (r.stoppedBy >= 0) {
      below = r;
      break;
    }
  }
  if (inside && (!e.handler.empty() || e.blocksTaps)) return {id, id};
  if (below.stoppedBy >= 0) return below;  // the ancestors may take it, nothing beneath
  if (inside && id != ElementTree::kRoot && DrawsOpaqueFill(e, alpha)) return {-1, id};
  return {};
}
}  // namespace

TapReach ReachAt(const ElementTree& tree, float x, float y) {
  return Hit(tree, ElementTree::kRoot, Placement{}, 1.0f, x, y);
}

}  // namespace nr
