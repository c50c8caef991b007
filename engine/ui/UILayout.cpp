#include "engine/ui/UILayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGraphic.h"

namespace engine {
namespace {

void Node(GameObject& object, const Rect& parentRect) {
  if (!object.activeSelf()) return;
  RectTransform* rect = nullptr;
  for (const auto& c : object.components())
    if ((rect = c->As<RectTransform>())) break;
  if (!rect) {
    UILayout::Children(object, parentRect);  // a plain object passes its parent's rectangle on
    return;
  }
  for (const auto& c : object.components())
    if (auto* self = c->As<ILayoutSelfController>(); self && c->enabled()) self->FitSelf(*rect, parentRect);
  rect->Layout(parentRect);
  for (const auto& c : object.components()) {
    if (auto* graphic = c->As<UIGraphic>()) graphic->FitRect(rect->rect());
    if (auto* group = c->As<ILayoutGroupController>(); group && c->enabled()) group->ArrangeChildren(*rect);
  }
  UILayout::Children(object, rect->rect());
}

}  // namespace

void UILayout::Children(GameObject& object, const Rect& rect) {
  for (std::size_t i = 0; i < object.childCount(); ++i) Node(*object.GetChild(i), rect);
}

void UILayout::Canvas(UICanvas& canvas) {
  const Rect r = canvas.rect();
  if (auto* own = canvas.gameObject().GetComponent<RectTransform>()) own->_rect = r;
  Children(canvas.gameObject(), r);
}

}  // namespace engine
