#pragma once
// Each view's own rules, applied by the room display after the common part
// (panel, view flags, move buttons, covers).

namespace nr {

class GameContext;

void View1A(GameContext&);
void View2A(GameContext&);
void View3A(GameContext&);
void View4A(GameContext&);
void View5A(GameContext&);
void View6A(GameContext&);
void View7A(GameContext&);
void View8A(GameContext&);
void View9A(GameContext&);
void View1B(GameContext&);
void View2B(GameContext&);
void View3B(GameContext&);
void View4B(GameContext&);
void View5B(GameContext&);
void View6B(GameContext&);
void View7B(GameContext&);
void View8B(GameContext&);
void View9B(GameContext&);
void ViewExit(GameContext&);

}  // namespace nr
