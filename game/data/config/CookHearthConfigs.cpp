/*
 * Holds one chef's prices and values in maps filled by SetBuff and SetFood and read by the getters
 * through ConfigMaps. Attributes have a value for each level, whereas a dish has one base value
 * and only its price depends on the level. The setters also track the highest level, so rows may
 * arrive in any order.
 */
#include "game/data/config/CookHearthConfigs.h"

#include "engine/core/Log.h"
#include "foundation/json/NumberText.h"
#include "game/data/config/ConfigMaps.h"

namespace game {

float CookHearthConfigs::GetValueByCookHearthBuffTypeAndLevel(CookHearthBuffType type, int level) const {
  if (level == 0) return 0;
  return ConfigMaps::At(ConfigMaps::At(_buffLevelValueMap, type, "attribute"), level, "attribute level");
}

double CookHearthConfigs::GetCostByCookHearthTypeAndLevel(CookHearthBuffType type, int level) const {
  return ConfigMaps::At(ConfigMaps::At(_buffLevelCostMap, type, "attribute"), level, "attribute level");
}

int CookHearthConfigs::GetMaxLevelByCookHeartType(CookHearthBuffType type) const {
  return ConfigMaps::At(_buffMaxLevelMap, type, "attribute");
}

double CookHearthConfigs::GetValueByFoodType(FoodType type) const {
  return ConfigMaps::At(_foodTypeValueMap, type, "dish");
}

double CookHearthConfigs::GetCostByFoodTypeAndLevel(FoodType type, int level) const {
  return ConfigMaps::At(ConfigMaps::At(_foodTypeCostMap, type, "dish"), level, "dish level");
}

int CookHearthConfigs::GetMaxLevelByFoodType(FoodType foodType) const {
  return ConfigMaps::At(_foodTypeMaxLevel, foodType, "dish");
}

void CookHearthConfigs::SetBuff(CookHearthBuffType type, int level, double cost, float value) {
  ConfigMaps::AddLevel(_buffLevelCostMap, _buffLevelValueMap, _buffMaxLevelMap, type, level, cost, value,
                       "attribute level");
}

void CookHearthConfigs::SetFood(FoodType type, int level, double cost, double value) {
  auto& costs = _foodTypeCostMap[type];
  // try_emplace leaves an existing entry alone: rows for levels 1, 2 and 3 with values 10, 20 and
  // 30 keep 10.
  _foodTypeValueMap.try_emplace(type, value);
  int& maxLevel = _foodTypeMaxLevel.try_emplace(type, 1).first->second;
  // Logged before the Add below raises, because that error names neither the dish nor the price.
  if (costs.contains(level)) {
    engine::Log::Error(FoodTypeName(type), " ", level, " ", foundation::NumberText::DoubleToText(cost));
  }
  ConfigMaps::Add(costs, level, cost, "dish level");
  if (level > maxLevel) maxLevel = level;
}

}  // namespace game
