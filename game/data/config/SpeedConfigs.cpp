/*
 * Reads rows of the shared speed table; level 0 is answered before the lookup, so it needs no row.
 */
#include "game/data/config/SpeedConfigs.h"

#include "game/data/config/ConfigMaps.h"

namespace game {

SpeedConfig SpeedConfigs::GetConfigByLevel(int level) const {
  if (level == 0) return SpeedConfig{};
  return ConfigMaps::At(Map, level, "speed level");
}

SpeedConfig SpeedConfigs::GetBuffConfig() const { return ConfigMaps::At(Map, 11, "speed level"); }

}  // namespace game
