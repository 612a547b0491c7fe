#pragma once
// Each view's own rules, applied by the room display after the common part
// (panel, view flags, move buttons, covers).

namespace nr {

class GameManager;

void View1A(GameManager&);
void View2A(GameManager&);
void View3A(GameManager&);
void View4A(GameManager&);
void View5A(GameManager&);
void View6A(GameManager&);
void View7A(GameManager&);
void View8A(GameManager&);
void View9A(GameManager&);
void View1B(GameManager&);
void View2B(GameManager&);
void View3B(GameManager&);
void View4B(GameManager&);
void View5B(GameManager&);
void View6B(GameManager&);
void View7B(GameManager&);
void View8B(GameManager&);
void View9B(GameManager&);
void ViewExit(GameManager&);

}  // namespace nr
