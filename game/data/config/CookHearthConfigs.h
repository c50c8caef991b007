// One chef's configuration: unlock price, the prices and values of the three attribute
// levels, and the prices, base values and highest levels of the four dishes.
#pragma once

#include <map>
#include <string>

#include "game/data/config/CookHearthBuffType.h"
#include "game/data/config/FoodType.h"

namespace game {

class CookHearthConfigs {
 public:
  std::string ChefID;    // the restaurant ID, '_' and the chef's number 1 ... 3
  double UnlockCost = 0;

  // Level 0 gives 0; other lookups of what the configuration does not define raise.
  float GetValueByCookHearthBuffTypeAndLevel(CookHearthBuffType type, int level) const;
  double GetCostByCookHearthTypeAndLevel(CookHearthBuffType type, int level) const;
  int GetMaxLevelByCookHeartType(CookHearthBuffType type) const;
  double GetValueByFoodType(FoodType type) const;
  double GetCostByFoodTypeAndLevel(FoodType type, int level) const;
  int GetMaxLevelByFoodType(FoodType foodType) const;

  // One attribute level: its price and value (a level given twice raises).
  void SetBuff(CookHearthBuffType type, int level, double cost, float value);
  // One dish level: its price; the first row of a dish also gives its base value. A
  // level given twice is logged and raises.
  void SetFood(FoodType type, int level, double cost, double value);

 private:
  std::map<CookHearthBuffType, std::map<int, float>> _buffLevelValueMap;
  std::map<CookHearthBuffType, std::map<int, double>> _buffLevelCostMap;
  std::map<CookHearthBuffType, int> _buffMaxLevelMap;
  std::map<FoodType, double> _foodTypeValueMap;
  std::map<FoodType, std::map<int, double>> _foodTypeCostMap;
  std::map<FoodType, int> _foodTypeMaxLevel;
};

}  // namespace game
