/*
 * Keeps seat prices by purchase number and leaves storing, lookup and their errors to the shared
 * ConfigMaps helpers.
 */
#include "game/data/config/SeatsConfigs.h"

#include "game/data/config/ConfigMaps.h"

namespace game {

double SeatsConfigs::GetCostByLevel(int level) const { return ConfigMaps::At(_costMap, level, "seat purchase"); }

void SeatsConfigs::SetCost(int level, double cost) { ConfigMaps::Add(_costMap, level, cost, "seat purchase"); }

}  // namespace game
