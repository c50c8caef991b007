// What the headless player believes a restaurant earns per second in a given state: about
// the lesser of what its chefs and barman make (the game's own output estimate, from the
// record instead of the live stations) and what its seats and customer flow can eat.
//
// It judges purchases before they are made, so it works on a copy of the save record.
#pragma once

#include "game/data/save/RestaurantData.h"

namespace game {
class Restaurant;
}

namespace app {

struct IncomeEstimate {
  // How sharply the lesser side limits: a smooth minimum, since near the balance point
  // both sides hold the income back (plates wait for customers and customers for plates),
  // and a purchase on either side then still adds something.
  static constexpr double kSharpness = 4;

  double supply = 0;  // money per second made, as if all were sold
  double demand = 0;  // money per second the customers could eat, were plates ready
  double Income() const;
};

class IncomeModel {
 public:
  // Walking per course (to the counter or bar and back) and per visit (door, seat, door),
  // in world units; the time to be handed a plate per course, in seconds. Set from runs
  // of the shipped restaurants.
  static constexpr double kCourseWalk = 24.0;
  static constexpr double kVisitWalk = 40.0;
  static constexpr double kCourseWait = 3.0;
  static constexpr double kTipSeconds = 1.0;  // the pause to leave a tip before the seat is free

  // r gives the configuration and the chefs' serving styles; state the levels to judge.
  static IncomeEstimate Estimate(const game::Restaurant& r, const game::RestaurantData& state);
};

}  // namespace app
