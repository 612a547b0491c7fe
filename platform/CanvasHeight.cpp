/*
 * Fits a scene to a canvas taller than its own in two walks over the element tree. Mark flags the
 * elements that reach the top or bottom edge, and Fit turns flags and anchors into growth and
 * shifts, so MarkCanvasEdges must run before FitCanvasHeight. Fit overwrites its earlier results,
 * so it can run again for each new height.
 */
#include "platform/CanvasHeight.h"

#include <algorithm>
#include <cmath>

namespace nr {

namespace {

// Half a unit of slack: scene files place edges on whole units.
constexpr float kSlack = 0.5f;

void Mark(ElementTree& tree, int32_t id, Placement parent, bool moves, float halfW, float halfH) {
  Element& e = tree.at(id);
  // As laid out in the files: the fitted shifts left out.
  const Placement here{parent.cx + e.x * parent.scale, parent.cy + e.y * parent.scale, parent.scale * e.scale};
  const WorldRect r{here.cx, here.cy, e.w * here.scale / 2, e.h * here.scale / 2};
  // Passed down to the children: what sits under an anchored element already shifts with it, so it
  // must not grow as well.
  moves = moves || e.anchor != Anchor::None;
  const bool plain = e.picture < 0 && !moves;
  const bool across = r.cx - r.halfW <= -halfW + kSlack && r.cx + r.halfW >= halfW - kSlack;
  e.reachesTop = id != ElementTree::kRoot && plain && across && r.cy + r.halfH >= halfH - kSlack;
  e.reachesBottom = id != ElementTree::kRoot && plain && across && r.cy - r.halfH <= -halfH + kSlack;
  for (int32_t c : e.children) Mark(tree, c, here, moves, halfW, halfH);
}

void Fit(ElementTree& tree, int32_t id, float parentScale, bool anchoredAbove, float half) {
  Element& e = tree.at(id);
  const float scale = parentScale * e.scale;
  // An anchor inside an anchored element adds nothing: it moves with it.
  const bool anchors = !anchoredAbove && e.anchor != Anchor::None && parentScale != 0;
  // In the parent's units: half = 60 under a parent scale of 0.5 gives 120.
  e.edgeShift = !anchors ? 0 : (e.anchor == Anchor::Top ? half : -half) / parentScale;
  const float grow = scale != 0 ? half / scale : 0;
  e.growTop = e.reachesTop ? grow : 0;
  e.growBottom = e.reachesBottom ? grow : 0;
  for (int32_t c : e.children) Fit(tree, c, scale, anchoredAbove || anchors, half);
}

}  // namespace

float ClampCanvasHeight(float canvasW, float sceneH, float wanted) {
  if (!std::isfinite(wanted)) return sceneH;
  // The inner max keeps the upper bound from dropping below sceneH, which std::clamp requires.
  return std::clamp(wanted, sceneH, std::max(sceneH, std::round(canvasW * kTallestCanvasAspect)));
}

float WantedCanvasHeight(float canvasW, int outW, int outH) {
  if (outW <= 0 || outH <= 0) return 0;
  return std::round(canvasW * static_cast<float>(outH) / static_cast<float>(outW));
}

void MarkCanvasEdges(ElementTree& tree, float canvasW, float sceneH) {
  Mark(tree, ElementTree::kRoot, Placement{}, false, canvasW / 2, sceneH / 2);
}

void FitCanvasHeight(ElementTree& tree, float sceneH, float h) {
  // Each edge gets half the extra: 2160 for a 1920 scene gives 120.
  Fit(tree, ElementTree::kRoot, 1, false, std::max(0.0f, h - sceneH) / 2);
}

}  // namespace nr
