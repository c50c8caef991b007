#include "engine/ui/UILayout.h"

#include <algorithm>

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
    if ((rect = dynamic_cast<RectTransform*>(c.get()))) break;
  if (!rect) {
    UILayout::Children(object, parentRect);  // a plain object passes its parent's rectangle on
    return;
  }
  for (const auto& c : object.components())
    if (auto* self = dynamic_cast<ILayoutSelfController*>(c.get()); self && c->enabled()) self->FitSelf(*rect, parentRect);
  rect->Layout(parentRect);
  for (const auto& c : object.components()) {
    if (auto* graphic = dynamic_cast<UIGraphic*>(c.get())) graphic->FitRect(rect->rect());
    if (auto* group = dynamic_cast<ILayoutGroupController*>(c.get()); group && c->enabled()) group->ArrangeChildren(*rect);
  }
  UILayout::Children(object, rect->rect());
}

// Along one axis, a widget anchored at a (0..1) of a parent of length L, its rectangle from
// lo to hi about that point, lies inside when a * L + lo >= 0 and (1 - a) * L - hi >= 0.
float LeastLength(float anchor, float lo, float hi) {
  float least = 0;
  if (anchor > 0) least = std::max(least, -lo / anchor);
  if (anchor < 1) least = std::max(least, hi / (1 - anchor));
  return least;
}

void Least(const GameObject& object, Vec2& least) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const GameObject& child = *object.GetChild(i);
    if (!child.activeSelf()) continue;
    const auto* r = child.GetComponent<RectTransform>();
    if (!r || (r->anchorMin() == Vec2{0, 0} && r->anchorMax() == Vec2{1, 1} && r->offsetMin() == Vec2{} &&
               r->offsetMax() == Vec2{})) {
      Least(child, least);
      continue;
    }
    const Vec2 size = r->sizeDelta(), lo = r->anchoredPosition() - Vec2{r->pivot().x * size.x, r->pivot().y * size.y};
    if (r->anchorMin().x == r->anchorMax().x) least.x = std::max(least.x, LeastLength(r->anchorMin().x, lo.x, lo.x + size.x));
    if (r->anchorMin().y == r->anchorMax().y) least.y = std::max(least.y, LeastLength(r->anchorMin().y, lo.y, lo.y + size.y));
  }
}

}  // namespace

Vec2 UILayout::LeastSize(const GameObject& object) {
  Vec2 least;
  Least(object, least);
  return least;
}

void UILayout::Children(GameObject& object, const Rect& rect) {
  for (std::size_t i = 0; i < object.childCount(); ++i) Node(*object.GetChild(i), rect);
}

void UILayout::Canvas(UICanvas& canvas) {
  const Rect r = canvas.rect();
  if (auto* own = canvas.gameObject().GetComponent<RectTransform>()) own->_rect = r;
  Children(canvas.gameObject(), r);
}

}  // namespace engine
