// Presses and the canvas height: what a front-end's pointer and window size
// change in the running scene; and where an element is defined.
#include <optional>

#include "platform/CanvasHeight.h"
#include "platform/Engine.h"
#include "platform/EngineImpl.h"
#include "platform/RunningScene.h"

namespace nr {

void Engine::PointerDown(int64_t pointer, float x, float y) {
  Impl& m = *impl_;
  if (!m.scene || m.press) return;
  m.press = Impl::Press{pointer, HitTest(x, y)};
  const int32_t id = m.press->element;
  // Only what a tap acts on looks pressed: a dimmer that blocks taps does not.
  if (id >= 0 && !m.scene->data.tree.at(id).handler.empty()) {
    m.scene->data.tree.at(id).pressed = true;
    m.visibleChange = true;
  }
}

void Engine::PointerMove(int64_t pointer, float x, float y) {
  Impl& m = *impl_;
  if (!m.press || m.press->pointer != pointer || m.press->element < 0) return;
  // Sliding off the element cancels the tap, as on a phone; coming back does not renew it.
  if (HitTest(x, y) != m.press->element) ReleasePressed();
}

void Engine::PointerUp(int64_t pointer, float x, float y) {
  Impl& m = *impl_;
  if (!m.press || m.press->pointer != pointer) return;
  const int32_t pressed = m.press->element;
  const bool tap = pressed >= 0 && m.scene && m.scene->data.tree.EffectivelyShown(pressed) && HitTest(x, y) == pressed;
  ReleasePressed();
  m.press.reset();
  if (tap) QueueTap(x, y);
}

void Engine::PointerDrop(int64_t pointer) {
  if (!impl_->press || impl_->press->pointer != pointer) return;
  ReleasePressed();
  impl_->press.reset();
}

void Engine::PointerCancel() {
  ReleasePressed();
  impl_->press.reset();
}

int32_t Engine::PressedElement() const {
  const Impl& m = *impl_;
  return m.press && m.press->element >= 0 && m.scene && m.scene->data.tree.at(m.press->element).pressed
             ? m.press->element
             : -1;
}

void Engine::ReleasePressed() {
  Impl& m = *impl_;
  if (!m.press || m.press->element < 0) return;
  if (m.scene && m.press->element < m.scene->data.tree.size()) {
    Element& e = m.scene->data.tree.at(m.press->element);
    if (e.pressed) m.visibleChange = true;
    e.pressed = false;
  }
  m.press->element = -1;
}

const std::string& Engine::ElementPlace(int32_t id) const {
  const Impl& m = *impl_;
  if (!m.scene || id < 0 || static_cast<size_t>(id) >= m.scene->data.elementPlaces.size()) return m.noName;
  return m.scene->data.elementPlaces[id];
}

void Engine::SetCanvasHeight(float height) {
  height = height > 0 ? height : 0;
  if (height == impl_->canvasHeight) return;
  impl_->canvasHeight = height;
  FitScene();
}

void Engine::FitScene() {
  Impl& m = *impl_;
  if (!m.scene) return;
  SceneData& d = m.scene->data;
  FitCanvasHeight(d.tree, d.canvasH, canvasH());
  m.visibleChange = true;
}

}  // namespace nr
