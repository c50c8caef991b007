// A restaurant's prices of the speed levels.
#pragma once

#include <map>

namespace game {

class SpeedUnlockConfigs {
 public:
  int MaxLevel = 0;  // the highest purchasable speed level

  // The price of reaching level; raises for a level without a price.
  double GetCost(int level) const;
  // Adds the price of a level (a level priced twice raises) and raises MaxLevel to it.
  void SetCost(int level, double cost);

 private:
  std::map<int, double> _costMap;
};

}  // namespace game
