// A restaurant's seat prices. Of its 32 seats, the one bought while k are still locked
// has the purchase number 33 - k.
#pragma once

#include <map>

namespace game {

class SeatsConfigs {
 public:
  // The price of the seat purchase numbered level; raises for a number without a price.
  double GetCostByLevel(int level) const;
  // Adds a price (a number priced twice raises).
  void SetCost(int level, double cost);

 private:
  std::map<int, double> _costMap;
};

}  // namespace game
