/*
 * Flattens the element tree into a list in drawing order, then searches the entries after a tapped
 * element for an opaque one that covers the point. The list is a snapshot of rectangles, alphas
 * and clips, so it holds only while the tree stays unchanged. CoveredTaps builds it once for all
 * its points, while the public CoverOver builds a new one per call.
 */
#include "platform/TapCoverage.h"

#include <cstdio>

#include "platform/HitTest.h"

namespace nr {

namespace {

// One drawn element in drawing order, with what it is drawn with.
struct Drawn {
  int32_t id;
  WorldRect rect;
  float alpha;
  int32_t clipAncestor;  // the nearest ancestor that clips its children (-1: none)
};

void Paint(const ElementTree& t, int32_t id, const Placement& parent, float parentAlpha, int32_t clip,
           std::vector<Drawn>& out, std::vector<int32_t>& position) {
  const Element& e = t.at(id);
  // A hidden element takes its whole subtree with it: none of them enters the list and their
  // positions stay -1.
  if (!e.shown) return;
  const Placement here = parent.Child(e);
  const float alpha = parentAlpha * e.alpha;
  position[id] = static_cast<int32_t>(out.size());
  out.push_back({id, here.RectOf(e), alpha, clip});
  // The clip is an index into out, not an element id. An element that clips does so for its
  // children only; its own entry keeps the outer clip, which lets Covers walk outward from clip to
  // clip.
  const int32_t childClip = e.clipChildren ? static_cast<int32_t>(out.size() - 1) : clip;
  for (int32_t child : e.children) Paint(t, child, here, alpha, childClip, out, position);
}

// Climbs the parents from each side in turn, so an element is related to itself, its ancestors and
// its descendants, but not to its siblings.
bool Related(const ElementTree& t, int32_t a, int32_t b) {
  for (int32_t i = a; i >= 0; i = t.at(i).parent)
    if (i == b) return true;
  for (int32_t i = b; i >= 0; i = t.at(i).parent)
    if (i == a) return true;
  return false;
}

// Whether the drawn entry covers the point: inside its rectangle and inside
// every clipping ancestor's.
bool Covers(const std::vector<Drawn>& drawn, const Drawn& d, float x, float y) {
  if (!d.rect.Contains(x, y)) return false;
  for (int32_t c = d.clipAncestor; c >= 0; c = drawn[c].clipAncestor)
    if (!drawn[c].rect.Contains(x, y)) return false;
  return true;
}

struct PaintList {
  std::vector<Drawn> drawn;
  std::vector<int32_t> position;  // of each element in `drawn`, -1 when not drawn
  explicit PaintList(const ElementTree& t) : position(t.size(), -1) {
    Paint(t, ElementTree::kRoot, Placement{}, 1.0f, -1, drawn, position);
  }
  int32_t CoverOver(const ElementTree& t, int32_t reached, float x, float y) const {
    const int32_t from = position[reached];
    if (from < 0) return -1;
    // Entries up to the element's own were drawn before it and cannot hide it: from position 4 the
    // search starts at 5.
    for (size_t i = from + 1; i < drawn.size(); ++i) {
      const Drawn& d = drawn[i];
      if (DrawsOpaqueFill(t.at(d.id), d.alpha) && Covers(drawn, d, x, y) && !Related(t, d.id, reached)) return d.id;
    }
    return -1;
  }
};

}  // namespace

int32_t CoverOver(const ElementTree& tree, int32_t reached, float x, float y) {
  if (reached <= ElementTree::kRoot || reached >= tree.size()) return -1;
  return PaintList(tree).CoverOver(tree, reached, x, y);
}

std::vector<CoveredTap> CoveredTaps(const ElementTree& tree) {
  PaintList paint(tree);
  std::vector<CoveredTap> out;
  for (const Drawn& d : paint.drawn) {
    if (tree.at(d.id).handler.empty()) continue;
    // Offsets in half sizes: with cx 100 and halfW 40, x is 100, 80 or 120.
    const float px[] = {0, -0.5f, 0.5f, -0.5f, 0.5f}, py[] = {0, -0.5f, -0.5f, 0.5f, 0.5f};
    for (int k = 0; k < 5; ++k) {
      const float x = d.rect.cx + px[k] * d.rect.halfW, y = d.rect.cy + py[k] * d.rect.halfH;
      // Where the tap goes to another element, a cover here says nothing about this one.
      if (HitTestTree(tree, x, y) != d.id) continue;
      if (int32_t cover = paint.CoverOver(tree, d.id, x, y); cover >= 0) {
        out.push_back({d.id, cover, x, y});
        break;
      }
    }
  }
  return out;
}

std::string Describe(const ElementTree& tree, const CoveredTap& c) {
  char at[64];
  std::snprintf(at, sizeof at, " at (%.0f, %.0f)", c.x, c.y);
  return "\"" + tree.at(c.element).name + "\" (" + tree.at(c.element).handler + ") is reached under \"" +
         tree.at(c.cover).name + "\", drawn opaque over it" + at;
}

}  // namespace nr
