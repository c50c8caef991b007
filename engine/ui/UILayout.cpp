#include "engine/ui/UILayout.h"

#include <array>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGraphic.h"

namespace engine {
namespace {

// Lays out one active object inside its parent's rectangle (its fitters, its rectangle, its
// drawings, its group placing its children) and gives the rectangle its children are laid
// out in: its own, or, for a plain object, its parent's.
Rect Arrange(GameObject& object, const Rect& parentRect) {
  RectTransform* rect = nullptr;
  for (const auto& c : object.components())
    if ((rect = c->As<RectTransform>())) break;
  if (!rect) return parentRect;
  for (const auto& c : object.components())
    if (auto* self = c->As<ILayoutSelfController>(); self && c->enabled()) self->FitSelf(*rect, parentRect);
  rect->Layout(parentRect);
  for (const auto& c : object.components()) {
    if (auto* graphic = c->As<UIGraphic>()) graphic->FitRect(rect->rect());
    if (auto* group = c->As<ILayoutGroupController>(); group && c->enabled()) group->ArrangeChildren(*rect);
  }
  return rect->rect();
}

void Node(GameObject& object, const Rect& parentRect) {
  if (!object.activeSelf()) return;
  UILayout::Children(object, Arrange(object, parentRect));
}

}  // namespace

Rect UILayout::CanvasRect(UICanvas& canvas) {
  const Rect r = canvas.rect();
  if (auto* own = canvas.gameObject().GetComponent<RectTransform>()) own->_rect = r;
  return r;
}

void UILayout::Children(GameObject& object, const Rect& rect) {
  for (std::size_t i = 0; i < object.childCount(); ++i) Node(*object.GetChild(i), rect);
}

void UILayout::Canvas(UICanvas& canvas) { Children(canvas.gameObject(), CanvasRect(canvas)); }

void UILayout::Path(UICanvas& canvas, GameObject& target) {
  // The objects from target up to (not including) the canvas's, deepest first.
  std::array<GameObject*, 64> chain{};
  std::size_t depth = 0;
  GameObject* o = &target;
  for (; o && o != &canvas.gameObject(); o = o->parent()) {
    if (depth == chain.size()) return Canvas(canvas);  // deeper than any interface: the whole pass
    chain[depth++] = o;
  }
  if (!o) return;  // not under this canvas: nothing of it is laid out
  Rect rect = CanvasRect(canvas);
  while (depth > 0) {
    GameObject& next = *chain[--depth];
    if (!next.activeSelf()) return;  // the whole pass stops here too
    rect = Arrange(next, rect);
  }
}

}  // namespace engine
