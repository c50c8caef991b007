/*
 * Keeps the barman's prices and values in maps that the Set methods fill row by row and the
 * getters read through ConfigMaps. Filling has to come first, since a getter raises on a key that
 * no row supplied. An attribute's price and value are added together, so both maps hold the same
 * levels.
 */
#include "game/data/config/BarManConfigs.h"

#include "game/data/config/ConfigMaps.h"

namespace game {

float BarManConfigs::GetBuffByManAttributeAndLevel(BarManAttribute barManAttribute, int level) const {
  // Returns before the lookup, so level 0 works even for an attribute without rows.
  if (level == 0) return 0;
  return ConfigMaps::At(ConfigMaps::At(_barManAttributeMap, barManAttribute, "barman attribute"), level,
                        "barman attribute level");
}

double BarManConfigs::GetBuffManUnlockCostByManAttributeAndLevel(BarManAttribute barManAttribute, int level) const {
  return ConfigMaps::At(ConfigMaps::At(_barManCostMap, barManAttribute, "barman attribute"), level,
                        "barman attribute level");
}

int BarManConfigs::GetMaxLevelByAttribute(BarManAttribute barManAttribute) const {
  return ConfigMaps::At(_barManMaxLevelMap, barManAttribute, "barman attribute");
}

double BarManConfigs::GetUnlockCostByWineType(WineType wineType) const {
  return ConfigMaps::At(_wineUnlockCostMap, wineType, "wine");
}

double BarManConfigs::GetValueByWineType(WineType wineType) const {
  return ConfigMaps::At(_wineValueMap, wineType, "wine");
}

void BarManConfigs::SetBarMan(BarManAttribute attribute, int level, double cost, float value) {
  ConfigMaps::AddLevel(_barManCostMap, _barManAttributeMap, _barManMaxLevelMap, attribute, level, cost, value,
                       "barman attribute level");
}

void BarManConfigs::SetWine(WineType wineType, double cost, double value) {
  // A repeated wine raises here, before its value is touched.
  ConfigMaps::Add(_wineUnlockCostMap, wineType, cost, "wine");
  ConfigMaps::Add(_wineValueMap, wineType, value, "wine");
}

}  // namespace game
