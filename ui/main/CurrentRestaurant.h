// Which restaurant the world camera looks at, from the camera's height: only that one is
// drawn (the others go on running), and every change is announced. Between two
// restaurants (or past the ends) the last one stays current.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/event/EventSink.h"

namespace game {
class Restaurant;
}

namespace ui {

class CurrentRestaurant : public engine::Component {
 public:
  // The restaurants that can be in view, in list order (set before the component starts).
  std::vector<engine::Ref<game::Restaurant>> restaurants;

  // The restaurant in view; null until the camera first lies inside one.
  game::Restaurant* Restaurant() const { return _restaurant.get(); }
  engine::EventSink<game::Restaurant&> OnRestaurantChange() { return engine::SinkOf(_onChange); }

  // Takes the restaurants' extents (at the start, or again after they moved).
  void TakeExtents();
  // Makes the restaurant whose extent holds the camera current (edges count as inside).
  void CheckRes();

 protected:
  void Start() override;
  void Update() override { CheckRes(); }

 private:
  struct Extent {
    float top, bottom;
    engine::Ref<game::Restaurant> restaurant;
  };
  std::vector<Extent> _list;
  engine::Ref<game::Restaurant> _restaurant;
  engine::Event<game::Restaurant&> _onChange;
};

}  // namespace ui
