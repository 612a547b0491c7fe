#pragma once
// Which element a tap reaches: the topmost element shown with all its
// ancestors that takes taps (has a handler) or blocks them, whose rectangle
// holds the point. Children lie over their parent, later siblings over
// earlier ones; an element that clips its children lets them be reached only
// inside its own rectangle.
//
// What you see is what you tap: an element that draws an opaque fill hides
// what lies beneath it, so a tap on it goes no further down than it. Its
// ancestors may still take the tap (a label plate on a button is part of the
// button); elements drawn below it may not. A scene marks an opaque element
// that must let taps through with "passTaps".

#include <cstdint>

#include "platform/ElementTree.h"

namespace nr {

// Where a tap at a point ends: the element that takes it (-1: none), and
// the shown element that stopped it from going further down (-1: none did).
struct TapReach {
  int32_t element = -1;
  int32_t stoppedBy = -1;
};

TapReach ReachAt(const ElementTree& tree, float x, float y);
inline int32_t HitTestTree(const ElementTree& tree, float x, float y) { return ReachAt(tree, x, y).element; }

// Whether the element, drawn at this composed alpha, hides what lies beneath
// it: a rectangle or rounded panel in a fully opaque colour.
bool DrawsOpaqueFill(const Element& e, float alpha);

}  // namespace nr
