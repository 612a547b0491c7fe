#pragma once
// Which element a tap reaches: the topmost element shown with all its
// ancestors that takes taps (has a handler) or blocks them, whose rectangle
// holds the point. Children lie over their parent, later siblings over
// earlier ones; an element that clips its children lets them be reached only
// inside its own rectangle.

#include <cstdint>

#include "platform/ElementTree.h"

namespace nr {

int32_t HitTestTree(const ElementTree& tree, float x, float y);

}  // namespace nr
