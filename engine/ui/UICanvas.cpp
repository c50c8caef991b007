#include "engine/ui/UICanvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphic.h"

namespace engine {
namespace {

std::vector<UICanvas*>& Registry() {
  static std::vector<UICanvas*> canvases;
  return canvases;
}

void LayoutChildren(GameObject& object, const Rect& rect) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    GameObject& child = *object.GetChild(i);
    if (!child.activeSelf()) continue;
    if (auto* r = child.GetComponent<RectTransform>()) {
      r->Layout(rect);
      for (const auto& c : child.components())
        if (auto* graphic = dynamic_cast<UIGraphic*>(c.get())) graphic->FitRect(r->rect());
      LayoutChildren(child, r->rect());
    } else {
      LayoutChildren(child, rect);  // a plain object passes its parent's rectangle on
    }
  }
}

}  // namespace

void UICanvas::OnEnable() { Registry().push_back(this); }
void UICanvas::OnDisable() { std::erase(Registry(), this); }

std::vector<UICanvas*> UICanvas::Enabled(World& world) {
  std::vector<UICanvas*> found;
  for (UICanvas* c : Registry())
    if (&c->world() == &world && c->isActiveAndEnabled()) found.push_back(c);
  return found;
}

Rect UICanvas::rect() const {
  const float w = kReferenceWidth;
  const float h = w * static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
  return {-w / 2, -h / 2, w, h};
}

OrthoProjection UICanvas::projection() const {
  const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  return OrthoProjection::FitWidth(transform().position().xy(), kReferenceWidth, sw, sh);
}

void UICanvas::Layout() {
  if (auto* own = gameObject().GetComponent<RectTransform>()) {
    own->_rect = rect();
  }
  LayoutChildren(gameObject(), rect());
}

UICanvas* UICanvas::Of(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* c = o->GetComponent<UICanvas>(); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

}  // namespace engine
