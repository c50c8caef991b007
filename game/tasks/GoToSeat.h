// Walks the customer to its seat and sits it down: once within reach it stops, is put just
// off the seat towards the table, faces the table, and clears a tip pile left on the seat
// by the previous customer (that tip is lost).
#pragma once

#include "game/tasks/ClientAction.h"

namespace game {

class Seat;

class GoToSeat : public ClientAction {
 public:
  static constexpr float kReachDistance = 2.0f;
  static constexpr float kRepathSeconds = 20.0f;
  static constexpr float kTableSideOffset = 0.3f;  // from the seat towards its table

 protected:
  void OnStart() override;
  engine::TaskStatus OnUpdate() override;

 private:
  Seat& OwnSeat() const;
  void SitDown(Seat& seat) const;

  engine::Vec3 _seatPosition{};  // seats stand still: read once per walk
};

}  // namespace game
