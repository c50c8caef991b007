/*
 * Finds the topmost pointer-catching widget by walking the object trees of the enabled root
 * canvases, and turns Down, Move and Up into handler calls. Down fixes the pressed object and the
 * drag target; later calls work from these, wherever the pointer has gone, and only a possible
 * click casts again. Both are held as Refs and looked up anew in each call. After a press that hit
 * nothing, Move and Up do nothing.
 */
#include "engine/ui/UIPointerRouter.h"

#include <algorithm>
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
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/WidgetGroup.h"

namespace engine {
namespace {

// The best candidate so far. Its key compares field by field, so a rank of 104 beats 102 whatever
// the layer, order and sequence.
struct Hit {
  GameObject* object = nullptr;
  std::tuple<int, int, int, std::size_t> key{};
};

// The rank is passed by value, so a nested canvas raises its own subtree and not its siblings; the
// sequence and the best hit are shared by the whole walk.
void Search(GameObject& object, int rank, Vec2 screen, std::size_t& sequence, Hit& best) {
  if (!object.activeSelf() || object.IsDestroying()) return;
  const RectTransform* rect = nullptr;
  const Drawable* hitDrawing = nullptr;
  for (const auto& c : object.components()) {
    Component* component = c.get();
    if (auto* canvas = dynamic_cast<UICanvas*>(component)) {
      if (!canvas->enabled()) return;  // a switched-off layer: nothing on it or under it is hit
      // A nested canvas can lift its content but not sink it: 50 inside 100 stays 100.
      rank = std::max(rank, canvas->sortingOrder());
    }
    if (auto* mask = dynamic_cast<Mask*>(component); mask && mask->isActiveAndEnabled() && !mask->ContainsScreenPoint(screen))
      return;  // nothing under a mask is hit outside it
    if (!rect) rect = dynamic_cast<RectTransform*>(component);
    auto* graphic = dynamic_cast<UIGraphic*>(component);
    auto* drawable = dynamic_cast<Drawable*>(component);
    // The component must be both a UIGraphic, which says whether it catches pointers, and a
    // Drawable, which gives the layer and order to compare. The first that qualifies stands for
    // the object.
    if (!hitDrawing && graphic && drawable && graphic->raycastTarget() && drawable->isActiveAndEnabled()) hitDrawing = drawable;
  }
  // Tested only after the loop, because a canvas or mask later in the component list can still
  // change the rank or rule the object out.
  if (rect && hitDrawing && rect->rect().Contains(rect->ScreenToLocal(screen)) && WidgetGroup::BlocksRaycastsOf(object)) {
    const std::tuple<int, int, int, std::size_t> key{rank, hitDrawing->sortingLayerID(), hitDrawing->sortingOrder(), sequence};
    if (!best.object || key > best.key) best = {&object, key};
  }
  // Counts visited objects, drawn or not, parents before children, so on an otherwise equal key
  // the later one in the hierarchy wins.
  ++sequence;
  for (std::size_t i = 0; i < object.childCount(); ++i) Search(*object.GetChild(i), rank, screen, sequence, best);
}

// The nearest component on the object or its ancestors that handles this kind of event.
template <typename Handler>
Handler* FirstHandler(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->isActiveAndEnabled()) return h;
  return nullptr;
}

// The same walk as FirstHandler, but it gives the object, which Down can keep in a Ref between
// calls.
template <typename Handler>
GameObject* HandlerObject(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent())
    for (const auto& c : o->components())
      if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return o;
  return nullptr;
}

// A std::exception from a handler ends here, so the caller still finishes its own steps, such as
// the reset at the end of Up.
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
  UICanvas::ForEachEnabled(world, [&](UICanvas& canvas) {
    if (&canvas.root() != &canvas) return;  // searched with the canvas it sits in
    canvas.Layout();
    Search(canvas.gameObject(), canvas.sortingOrder(), screen, sequence, best);
  });
  return best.object;
}

GameObject* UIPointerRouter::Down(World& world, Vec2 screen) {
  _world = &world;
  GameObject* hit = Raycast(world, screen);
  _pressing = hit != nullptr;
  _dragging = false;
  _eligibleForClick = _pressing;
  _press = hit;
  // Often an ancestor of the pressed object: for a button in a scroll view, the button is pressed
  // and the view is dragged.
  _dragTarget = hit ? HandlerObject<IDragHandler>(hit) : nullptr;
  _pressPosition = _last = screen;
  if (!hit) return nullptr;
  if (auto* h = FirstHandler<IPointerDownHandler>(hit))
    Guarded("press", [&] { h->OnPointerDown({screen, screen, {}, hit}); });
  return hit;
}

void UIPointerRouter::Move(Vec2 screen) {
  if (!_pressing) return;
  const Vec2 delta = screen - _last;
  // Updated below the threshold too, so a drag's first delta covers only the latest move. Pressed
  // at x = 0 and moved to 8, then 15, the drag starts at 15 with a delta of 7.
  _last = screen;
  GameObject* target = _dragTarget.get();
  if (!target) return;
  const PointerEventData data{screen, _pressPosition, delta, _press.get()};
  // Measured from the press, not from the last move, so slow movement adds up; once started, the
  // drag goes on even if the pointer returns.
  if (!_dragging && (screen - _pressPosition).Length() > kDragThresholdPixels) {
    _dragging = true;
    _eligibleForClick = false;
    // The widget pressed under a drag (a row's button) lets go of its press at once.
    if (GameObject* press = _press.get(); press && press != target)
      if (auto* h = FirstHandler<IPointerUpHandler>(press); h && h != FirstHandler<IPointerUpHandler>(target))
        Guarded("release", [&] { h->OnPointerUp(data); });
    if (auto* h = FirstHandler<IBeginDragHandler>(target)) Guarded("drag start", [&] { h->OnBeginDrag(data); });
  }
  // The move that starts a drag also delivers its first drag event, right after the drag start.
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
  // A cancelled press still gets its release and drag end, but no click.
  if (press && _eligibleForClick && !cancelled && _world) {
    // Released over the same clickable widget it was pressed on.
    GameObject* over = Raycast(*_world, screen);
    auto* handler = FirstHandler<IPointerClickHandler>(press);
    // Handlers are compared, not objects: pressing a button's icon and releasing over its label is
    // a click when both lead to the button's handler.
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
