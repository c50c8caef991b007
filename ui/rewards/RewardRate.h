// The income rate every reward is a multiple of: the estimated money per second
// (Restaurant::OutputRate) summed over the restaurants that are open.
#pragma once

namespace game {
class GameController;
}

namespace ui {

class RewardRate {
 public:
  static double Of(const game::GameController& controller);
};

}  // namespace ui
