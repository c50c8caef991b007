// Everything the configuration says about one restaurant: its speed and seat prices,
// its three chefs, its barman and its own unlock price.
#pragma once

#include <array>

#include "game/data/config/BarManConfigs.h"
#include "game/data/config/CookHearthConfigs.h"
#include "game/data/config/SeatsConfigs.h"
#include "game/data/config/SpeedUnlockConfigs.h"

namespace game {

struct RestaurantConfig {
  ::game::SpeedUnlockConfigs SpeedUnlockConfigs;
  ::game::SeatsConfigs SeatsConfigs;
  std::array<::game::CookHearthConfigs, 3> CookHearthConfigs;  // index 0 = chef 1
  ::game::BarManConfigs BarManConfigs;
  double UnlockCost = 0;
};

}  // namespace game
