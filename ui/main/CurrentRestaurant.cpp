#include "ui/main/CurrentRestaurant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Restaurant.h"

namespace ui {

void CurrentRestaurant::Start() {
  TakeExtents();
  CheckRes();
}

void CurrentRestaurant::TakeExtents() {
  _list.clear();
  for (const auto& r : restaurants)
    if (r) _list.push_back({r->Top(), r->Bottom(), r});
}

void CurrentRestaurant::CheckRes() {
  const float y = transform().position().y;
  // The walk goes on after a switch: where extents overlap, the last one wins.
  for (const Extent& e : _list) {
    game::Restaurant* r = e.restaurant.get();
    if (!r || r == _restaurant.get() || y < e.bottom || y > e.top) continue;
    for (const auto& other : restaurants)
      if (other) other->SetRenderActive(false);
    _restaurant = r;
    r->SetRenderActive(true);
    _onChange.Invoke(*r);
  }
}

}  // namespace ui
