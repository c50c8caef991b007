// The lookups and insertions every configuration record shares: a missing key raises a
// key-not-found error, a key added twice a duplicate-key error.
#pragma once

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class ConfigMaps {
 public:
  template <typename Key, typename Value>
  static const Value& At(const std::map<Key, Value>& map, const Key& key, std::string_view what) {
    const auto found = map.find(key);
    if (found == map.end()) throw std::out_of_range(Describe("No ", what, key, " in the configuration"));
    return found->second;
  }

  template <typename Key, typename Value>
  static void Add(std::map<Key, Value>& map, const Key& key, Value value, std::string_view what) {
    if (!map.emplace(key, std::move(value)).second) {
      throw std::invalid_argument(Describe("Duplicate ", what, key, " in the configuration"));
    }
  }

  // One level of an attribute: its price and value under (key, level), and the attribute's
  // highest level so far (levels start at 1).
  template <typename Key>
  static void AddLevel(std::map<Key, std::map<int, double>>& costs, std::map<Key, std::map<int, float>>& values,
                       std::map<Key, int>& maxLevels, const Key& key, int level, double cost, float value,
                       std::string_view what) {
    Add(costs[key], level, cost, what);
    Add(values[key], level, value, what);
    int& maxLevel = maxLevels.try_emplace(key, 1).first->second;
    if (level > maxLevel) maxLevel = level;
  }

 private:
  template <typename Key>
  static std::string Describe(std::string_view prefix, std::string_view what, const Key& key, std::string_view suffix) {
    std::ostringstream text;
    text << prefix << what << ' ';
    if constexpr (std::is_enum_v<Key>) {
      text << static_cast<int>(key);
    } else {
      text << key;
    }
    text << suffix;
    return text.str();
  }
};

}  // namespace game
