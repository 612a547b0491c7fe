#pragma once
// A phone held upright is 9:16 to about 9:21. The canvas keeps its width and
// takes the screen's aspect in that range, so a tall phone shows no black
// bars: the extra height goes to the bars at the top and bottom (the
// elements anchored to an edge move with it, and what spans the scene's
// canvas from edge to edge grows with it); the room view keeps its size.
// Outside that range the front-end letterboxes, as before.

#include "platform/ElementTree.h"

namespace nr {

// The tallest canvas, as height over width.
inline constexpr float kTallestCanvasAspect = 21.0f / 9.0f;

// The height asked for, brought into the range: from the scene's own height
// to the tallest aspect of its width.
float ClampCanvasHeight(float canvasW, float sceneH, float wanted);

// The canvas height an output of outW x outH pixels asks for (0: none, an
// empty output), before it is brought into the range.
float WantedCanvasHeight(float canvasW, int outW, int outH);

// Marks what reaches the top or bottom edge of the scene's canvas across its
// whole width (a plain shape: a picture would stretch), as the scene is laid
// out in its files. Once, as a scene starts.
void MarkCanvasEdges(ElementTree& tree, float canvasW, float sceneH);

// Moves the anchored elements and grows the marked ones for a canvas of
// height h (the scene's own height puts everything back where the file has it).
void FitCanvasHeight(ElementTree& tree, float sceneH, float h);

}  // namespace nr
