#include "game/tasks/GoToTakeFood.h"

#include <stdexcept>

#include "game/DishArea.h"

namespace game {

void GoToTakeFood::OnStart() { WalkTo(OwnPlace().transform().position(), kRepathSeconds); }

engine::TaskStatus GoToTakeFood::OnUpdate() {
  const engine::Vec3 place = OwnPlace().transform().position();
  agent().SetDestination(place);
  if (DistanceTo(place) > kReachDistance) return engine::TaskStatus::Running;
  client().TakeFood();
  return engine::TaskStatus::Success;
}

DishArea& GoToTakeFood::OwnPlace() const {
  DishArea* place = client().OwnDishArea();
  if (!place) throw std::runtime_error("the customer has no place to fetch a plate from");
  return *place;
}

}  // namespace game
