#include "engine/ui/UIPointerRouter.h"

#include <exception>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Drawable.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/WidgetGroup.h"

namespace engine {
namespace {

struct Hit {
  GameObject* object = nullptr;
  std::tuple<int, int, std::size_t> key{};
};

void Search(GameObject& object, const UICanvas& canvas, Vec2 canvasPoint, std::size_t& sequence, Hit& best) {
  if (!object.activeSelf() || object.IsDestroying()) return;
  if (auto* rect = object.GetComponent<RectTransform>()) {
    for (const auto& c : object.components()) {
      auto* graphic = dynamic_cast<UIGraphic*>(c.get());
      auto* drawable = dynamic_cast<Drawable*>(c.get());
      if (!graphic || !drawable || !graphic->raycastTarget() || !drawable->isActiveAndEnabled()) continue;
      const Vec2 local = object.transform().InverseTransformPoint(Vec3(canvasPoint, 0)).xy();
      if (!rect->rect().Contains(local) || !WidgetGroup::BlocksRaycastsOf(object)) continue;
      const std::tuple<int, int, std::size_t> key{drawable->sortingLayerID(), drawable->sortingOrder(), sequence};
      if (!best.object || key > best.key) best = {&object, key};
      break;
    }
  }
  ++sequence;
  for (std::size_t i = 0; i < object.childCount(); ++i) Search(*object.GetChild(i), canvas, canvasPoint, sequence, best);
}

// The nearest component on the object or its ancestors that handles this kind of event.
template <typename Handler>
Handler* FirstHandler(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->isActiveAndEnabled()) return h;
  return nullptr;
}

template <typename Handler>
GameObject* HandlerObject(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent())
    for (const auto& c : o->components())
      if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return o;
  return nullptr;
}

template <typename Call>
void Guarded(const char* what, Call call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error("an interface ", what, " handler failed: ", e.what());
  }
}

}  // namespace

GameObject* UIPointerRouter::Raycast(World& world, Vec2 screen) {
  Hit best;
  std::size_t sequence = 0;
  for (UICanvas* canvas : UICanvas::Enabled(world)) {
    canvas->Layout();
    const Vec2 point = canvas->ScreenToCanvas(screen);
    Search(canvas->gameObject(), *canvas, point, sequence, best);
  }
  return best.object;
}

bool UIPointerRouter::Down(World& world, Vec2 screen) {
  _world = &world;
  GameObject* hit = Raycast(world, screen);
  _pressing = hit != nullptr;
  _dragging = false;
  _eligibleForClick = _pressing;
  _press = hit;
  _dragTarget = hit ? HandlerObject<IDragHandler>(hit) : nullptr;
  _pressPosition = _last = screen;
  if (!hit) return false;
  if (auto* h = FirstHandler<IPointerDownHandler>(hit))
    Guarded("press", [&] { h->OnPointerDown({screen, screen, {}, hit}); });
  return true;
}

void UIPointerRouter::Move(Vec2 screen) {
  if (!_pressing) return;
  const Vec2 delta = screen - _last;
  _last = screen;
  GameObject* target = _dragTarget.get();
  if (!target) return;
  const PointerEventData data{screen, _pressPosition, delta, _press.get()};
  if (!_dragging && (screen - _pressPosition).Length() > kDragThresholdPixels) {
    _dragging = true;
    _eligibleForClick = false;
    if (auto* h = FirstHandler<IBeginDragHandler>(target)) Guarded("drag start", [&] { h->OnBeginDrag(data); });
  }
  if (_dragging)
    if (auto* h = FirstHandler<IDragHandler>(target)) Guarded("drag", [&] { h->OnDrag(data); });
}

void UIPointerRouter::Up(Vec2 screen, bool cancelled) {
  if (!_pressing) return;
  _pressing = false;
  GameObject* press = _press.get();
  const PointerEventData data{screen, _pressPosition, screen - _last, press};
  if (press)
    if (auto* h = FirstHandler<IPointerUpHandler>(press)) Guarded("release", [&] { h->OnPointerUp(data); });
  if (press && _eligibleForClick && !cancelled && _world) {
    // Released over the same clickable widget it was pressed on.
    GameObject* over = Raycast(*_world, screen);
    auto* handler = FirstHandler<IPointerClickHandler>(press);
    if (handler && over && FirstHandler<IPointerClickHandler>(over) == handler)
      Guarded("click", [&] { handler->OnPointerClick(data); });
  }
  if (_dragging)
    if (GameObject* target = _dragTarget.get())
      if (auto* h = FirstHandler<IEndDragHandler>(target)) Guarded("drag end", [&] { h->OnEndDrag(data); });
  _dragging = false;
  _press.Reset();
  _dragTarget.Reset();
}

}  // namespace engine
