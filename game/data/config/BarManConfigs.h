// The barman's configuration: unlock price, the prices and values of his two attribute
// levels, and the price and value of each wine.
#pragma once

#include <map>

#include "game/data/config/BarManAttribute.h"
#include "game/data/config/WineType.h"

namespace game {

class BarManConfigs {
 public:
  double UnlockCost = 0;

  // Level 0 gives 0; other lookups of what the configuration does not define raise.
  float GetBuffByManAttributeAndLevel(BarManAttribute barManAttribute, int level) const;
  double GetBuffManUnlockCostByManAttributeAndLevel(BarManAttribute barManAttribute, int level) const;
  int GetMaxLevelByAttribute(BarManAttribute barManAttribute) const;
  double GetUnlockCostByWineType(WineType wineType) const;
  double GetValueByWineType(WineType wineType) const;

  // One attribute level: its price and value (a level given twice raises).
  void SetBarMan(BarManAttribute attribute, int level, double cost, float value);
  // A wine's price and value (a wine given twice raises).
  void SetWine(WineType wineType, double cost, double value);

 private:
  std::map<BarManAttribute, std::map<int, float>> _barManAttributeMap;
  std::map<BarManAttribute, std::map<int, double>> _barManCostMap;
  std::map<BarManAttribute, int> _barManMaxLevelMap;
  std::map<WineType, double> _wineUnlockCostMap;
  std::map<WineType, double> _wineValueMap;
};

}  // namespace game
