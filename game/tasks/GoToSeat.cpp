/*
 * Starts one walk to the customer's seat, then checks the distance on each update and seats the
 * customer once it is near enough. The seat is looked up again on arrival, and a missing one
 * throws.
 */
#include "game/tasks/GoToSeat.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/Money.h"
#include "game/Seat.h"

namespace game {

void GoToSeat::OnStart() {
  _seatPosition = OwnSeat().transform().position();
  WalkTo(_seatPosition, kRepathSeconds);
}

engine::TaskStatus GoToSeat::OnUpdate() {
  if (DistanceTo(_seatPosition) > kReachDistance) return engine::TaskStatus::Running;
  SitDown(OwnSeat());
  return engine::TaskStatus::Success;
}

Seat& GoToSeat::OwnSeat() const {
  Seat* seat = client().OwnSeat();
  if (!seat) throw std::runtime_error("the customer has no seat to go to");
  return *seat;
}

// A seat above its table's centre (local y > 0) has the table below it, and the other way round.
void GoToSeat::SitDown(Seat& seat) const {
  engine::NavAgent& ai = agent();
  ai.canMove = false;
  const float sideY = seat.transform().localPosition().y;
  // A seat at local y 0.95 gives an offset of -0.3 and a rotation of 180 degrees; one at -0.95
  // gives 0.3 and 0.
  const engine::Vec3 towardsTable{0, sideY > 0 ? -kTableSideOffset : kTableSideOffset, 0};
  ai.Teleport((seat.transform().position() + towardsTable).xy());
  transform().SetRotation(sideY < 0 ? 0.0f : 180.0f);
  if (Money* pile = seat.Money.get()) {
    pile->gameObject().Destroy();
    seat.Money = nullptr;
  }
}

}  // namespace game
