// A weighted random picker: each item is chosen with a probability proportional to its
// integer weight. Items of weight 0 are never chosen; with no weight at all every pick
// fails with "产生器逻辑出错".
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/GameError.h"

namespace foundation {

template <typename T>
class RandomBuilder {
 public:
  static constexpr const char* kLogicError = "产生器逻辑出错";

  // From (item, weight) pairs in their order.
  explicit RandomBuilder(const std::vector<std::pair<T, int>>& config) {
    for (const auto& [item, weight] : config) Add(item, weight);
  }
  // From a map in its (sorted) order.
  explicit RandomBuilder(const std::map<T, int>& config) {
    for (const auto& [item, weight] : config) Add(item, weight);
  }

  // A random item: Pick of a uniform r with 0 <= r < maxPoint.
  T GetNext() const { return Pick(maxPoint > 0 ? engine::Random::Range(0, maxPoint) : 0); }

  // The item whose share of the axis holds r.
  T Pick(int r) const {
    int lower = 0;
    for (const auto& [key, item] : axis) {
      if (lower <= r && r < key) return item;
      lower = key;
    }
    throw GameError(kLogicError);
  }

  std::map<int, T> axis;  // cumulative weight -> item
  int maxPoint = 0;

 private:
  void Add(const T& item, int weight) {
    if (weight <= 0) return;  // a negative weight would fold the axis back; it counts as none
    maxPoint += weight;
    axis.emplace(maxPoint, item);
  }
};

}  // namespace foundation
