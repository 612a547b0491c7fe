#pragma once
// The check behind "what you see is what you tap", worked out from the
// drawing order rather than from the hit-test: an element a tap reaches must
// not lie under an opaque element drawn above it (other than its own
// ancestors and descendants, which are part of it). The runner's monkey and
// the scene tests run it over the whole tree.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ElementTree.h"

namespace nr {

struct CoveredTap {
  int32_t element;  // reached by a tap at (x, y)
  int32_t cover;    // opaque, drawn above it there
  float x, y;
};

// Every element that takes taps and that a tap at one of a few points of its
// rectangle (the centre and four inner points) reaches while an opaque
// element drawn later covers that point.
std::vector<CoveredTap> CoveredTaps(const ElementTree& tree);

// The same for one tap: whether the element it reached at (x, y) lies under
// an opaque element drawn above it; -1 when not, else the cover.
int32_t CoverOver(const ElementTree& tree, int32_t reached, float x, float y);

std::string Describe(const ElementTree& tree, const CoveredTap& c);

}  // namespace nr
