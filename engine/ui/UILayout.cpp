#include "engine/ui/UILayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/Mask.h"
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

// Widens [lo, hi] (the object's rectangle in some frame, per axis) by what its active
// children draw outside it, their children's too; what lies under a mask is cut to it.
void Reach(const GameObject& object, Vec2 lo, Vec2 hi, Vec2& reachLo, Vec2& reachHi) {
  if (object.GetComponent<Mask>()) return;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const GameObject& child = *object.GetChild(i);
    const auto* r = child.activeSelf() ? child.GetComponent<RectTransform>() : nullptr;
    if (!r) continue;
    Vec2 cLo, cHi;
    for (int axis = 0; axis < 2; ++axis) {
      auto get = [axis](Vec2 v) { return axis == 0 ? v.x : v.y; };
      auto set = [axis](Vec2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
      const float length = get(hi) - get(lo), a0 = get(r->anchorMin()), a1 = get(r->anchorMax());
      float l = 0, h = 0;
      if (a0 == a1) {
        l = get(lo) + a0 * length + get(r->anchoredPosition()) - get(r->pivot()) * get(r->sizeDelta());
        h = l + get(r->sizeDelta());
      } else {
        l = get(lo) + a0 * length + get(r->offsetMin());
        h = get(lo) + a1 * length + get(r->offsetMax());
      }
      set(cLo, l);
      set(cHi, h);
    }
    reachLo = {std::min(reachLo.x, cLo.x), std::min(reachLo.y, cLo.y)};
    reachHi = {std::max(reachHi.x, cHi.x), std::max(reachHi.y, cHi.y)};
    Reach(child, cLo, cHi, reachLo, reachHi);
  }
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
    // The rectangle about its anchor point, widened by what its children draw beyond it.
    const Vec2 size = r->sizeDelta(), lo = r->anchoredPosition() - Vec2{r->pivot().x * size.x, r->pivot().y * size.y};
    Vec2 reachLo = lo, reachHi = lo + size;
    Reach(child, lo, lo + size, reachLo, reachHi);
    if (r->anchorMin().x == r->anchorMax().x) least.x = std::max(least.x, LeastLength(r->anchorMin().x, reachLo.x, reachHi.x));
    if (r->anchorMin().y == r->anchorMax().y) least.y = std::max(least.y, LeastLength(r->anchorMin().y, reachLo.y, reachHi.y));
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
