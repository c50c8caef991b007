/*
 * Chases the customer's place at the counter: the walk starts towards its current position, and
 * each update aims again before testing the distance.
 */
#include "game/tasks/GoToTakeFood.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/DishArea.h"

namespace game {

void GoToTakeFood::OnStart() { WalkTo(OwnPlace(client()).transform().position(), kRepathSeconds); }

engine::TaskStatus GoToTakeFood::OnUpdate() {
  Client& self = client();
  const engine::Vec3 place = OwnPlace(self).gameObject().transform().position();  // inline: every frame
  // Set before the distance test, so a running walk never keeps last frame's target.
  agent().SetDestination(place);
  if (DistanceTo(place) > kReachDistance) return engine::TaskStatus::Running;
  self.TakeFood();
  return engine::TaskStatus::Success;
}

DishArea& GoToTakeFood::OwnPlace(const Client& self) {
  DishArea* place = self.OwnDishArea();
  if (!place) throw std::runtime_error("the customer has no place to fetch a plate from");
  return *place;
}

}  // namespace game
