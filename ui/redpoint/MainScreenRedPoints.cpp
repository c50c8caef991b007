/*
 * Creates the red-point model on an object of its own, then hangs markers on the upgrade handles,
 * the list entries, the chefs and the barmen. The model comes first because the markers bind to
 * flags it owns. After that just the handle markers need steering: a listener rebinds them when
 * the restaurant in view changes, while the others stay with the restaurant they were given.
 */
#include "ui/redpoint/MainScreenRedPoints.h"

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/event/Subscription.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "ui/main/CurrentRestaurant.h"
#include "ui/main/LeftItem.h"
#include "ui/main/MainScreen.h"
#include "ui/redpoint/CheckBarRedPoint.h"
#include "ui/redpoint/CheckChefRedpoint.h"
#include "ui/redpoint/DownListRedPoint.h"
#include "ui/redpoint/LeftItemRedPoint.h"
#include "ui/redpoint/RedPointController.h"

namespace ui {
namespace {

// Follows the restaurant in view with the four handles' markers.
class HandleRedPoints : public engine::Component {
 public:
  std::vector<engine::Ref<DownListRedPoint>> markers;
  engine::Subscription change;
};

}  // namespace

RedPointController& MainScreenRedPoints::Attach(MainScreen& screen, game::GameController& controller) {
  engine::GameObject& object = screen.world().CreateObject("RedPoints");
  auto& points = object.AddComponent<RedPointController>(controller);

  CurrentRestaurant* current = screen.currentRestaurant();
  // Without a restaurant in view the first one stands in, so the list of restaurants must not be
  // empty then.
  game::Restaurant* inView = current && current->Restaurant() ? current->Restaurant() : controller.restaurants.front().get();
  auto& handles = object.AddComponent<HandleRedPoints>();
  constexpr std::array<DownListRedPoint::Kind, 4> kKinds{DownListRedPoint::Kind::Speed, DownListRedPoint::Kind::Seats,
                                                         DownListRedPoint::Kind::Foods, DownListRedPoint::Kind::Drinks};
  // Kinds and handles are paired by index, so kKinds must keep the order of MainScreen::kHandles.
  // A handle the screen lacks gets no marker.
  for (std::size_t i = 0; i < kKinds.size(); ++i)
    if (engine::GameObject* handle = screen.Handle(MainScreen::kHandles[i]))
      handles.markers.emplace_back(&DownListRedPoint::Attach(*handle, points, kKinds[i], inView->ID));
  // The listener holds handles by reference, and its subscription is stored in that same
  // component.
  if (current)
    handles.change = current->OnRestaurantChange().Subscribe([&handles](game::Restaurant& r) {
      for (const auto& marker : handles.markers)
        if (marker) marker->SetRestaurant(r.ID);
    });

  for (const auto& item : screen.leftItems())
    if (item && item->restaurant) LeftItemRedPoint::Attach(item->gameObject(), points, item->restaurant->ID);
  for (const auto& r : controller.restaurants) {
    for (const auto& cook : r->cookHearths) CheckChefRedpoint::Attach(*cook, points);
    CheckBarRedPoint::Attach(r->Bar(), points);
  }
  return points;
}

}  // namespace ui
