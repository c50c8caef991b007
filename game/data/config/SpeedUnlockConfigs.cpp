/*
 * Stores and reads speed prices through the ConfigMaps helpers.
 */
#include "game/data/config/SpeedUnlockConfigs.h"

#include <algorithm>

#include "game/data/config/ConfigMaps.h"

namespace game {

double SpeedUnlockConfigs::GetCost(int level) const { return ConfigMaps::At(_costMap, level, "speed price of level"); }

void SpeedUnlockConfigs::SetCost(int level, double cost) {
  ConfigMaps::Add(_costMap, level, cost, "speed price of level");
  // Prices may arrive in any order: level 3 followed by level 2 leaves 3.
  MaxLevel = std::max(MaxLevel, level);
}

}  // namespace game
