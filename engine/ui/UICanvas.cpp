#include "engine/ui/UICanvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILayout.h"

namespace engine {

std::vector<UICanvas*>& UICanvas::Registry() {
  static std::vector<UICanvas*> canvases;
  return canvases;
}

void UICanvas::OnEnable() {
  Registry().push_back(this);
  UIEventSystem::Of(world());  // the interface sees the pointer from now on
}

void UICanvas::OnDisable() { std::erase(Registry(), this); }

Rect UICanvas::rect() const {
  const float w = kReferenceWidth;
  const float h = w * static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
  return {-w / 2, -h / 2, w, h};
}

OrthoProjection UICanvas::projection() const {
  const UICanvas& outer = root();
  const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  return OrthoProjection::FitWidth(outer.transform().position().xy(), kReferenceWidth, sw, sh);
}

float UICanvas::unitsPerPixel() const { return kReferenceWidth / static_cast<float>(std::max(1, Screen::width())); }

const UICanvas& UICanvas::root() const {
  const UICanvas* found = this;
  for (const GameObject* o = gameObject().parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<UICanvas>(); c && c->isActiveAndEnabled()) found = c;
  return *found;
}

int UICanvas::rank() const {
  int r = _sortingOrder;
  for (const GameObject* o = gameObject().parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<UICanvas>(); c && c->isActiveAndEnabled()) r = std::max(r, c->_sortingOrder);
  return r;
}

void UICanvas::Layout() {
  if (&root() != this) return;  // laid out with the canvas it sits in
  UILayout::Canvas(*this);
}

void UICanvas::EnterDrawScope(DrawScope& scope) {
  scope.rank = std::max(scope.rank, _sortingOrder);
  if (scope.overlay) return;  // inside another canvas: its mapping and layout hold
  Layout();
  scope.overlay = true;
  scope.projection = projection();
  scope.projectionChanged = true;
}

UICanvas* UICanvas::Of(const GameObject& object) {
  UICanvas* nearest = nullptr;
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* c = o->GetComponent<UICanvas>()) {
      if (!c->enabled()) return nullptr;
      if (!nearest && c->isActiveAndEnabled()) nearest = c;
    }
  return nearest;
}

bool UICanvas::shown() const { return isActiveAndEnabled() && Of(gameObject()) == this; }

}  // namespace engine
