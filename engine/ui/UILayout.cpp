#include "engine/ui/UILayout.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/Mask.h"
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
