/*
 * Adds up the output of the unlocked restaurants; empty slots are skipped, and with none open the
 * rate is 0.
 */
#include "ui/rewards/RewardRate.h"

#include "game/GameController.h"

namespace ui {

double RewardRate::Of(const game::GameController& controller) {
  double rate = 0;
  for (const auto& restaurant : controller.restaurants)
    if (restaurant && !restaurant->IsLock()) rate += restaurant->OutputRate();
  return rate;
}

}  // namespace ui
