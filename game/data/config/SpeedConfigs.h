// The speed table shared by all restaurants: normal levels 1, 2, ... and, ten levels
// higher, the boosted rates of each used while a speed-up runs.
#pragma once

#include <map>

#include "game/data/config/SpeedConfig.h"

namespace game {

class SpeedConfigs {
 public:
  std::map<int, SpeedConfig> Map;
  int MaxLevel = 0;  // the highest level in the table, boosted rows included

  // Level 0 gives all rates 0; another level missing from the table raises.
  SpeedConfig GetConfigByLevel(int level) const;
  // The boosted rates of level 1 (the row of level 11).
  SpeedConfig GetBuffConfig() const;
};

}  // namespace game
