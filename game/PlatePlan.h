// What goes on one plate a chef makes: each item's template, worth, place on the plate and
// slot, and for a hot pot the pot itself, which is drawn but worth nothing and takes no slot.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vec2.h"
#include "game/MakeFoodConfig.h"

namespace game {

struct PlatePlan {
  // The pot is drawn at this order within its layer, above its ingredients.
  static constexpr int kPotSortingOrder = 2;

  struct Item {
    MakeFoodConfig food;
    engine::Vec2 position;  // on the plate
    int slot = 0;           // the plate slot, 1 to 4 (0 for the pot)
    int drawOrderStep = 0;  // drawn this many steps above its template's order
  };

  std::optional<Item> pot;
  std::vector<Item> items;  // in slot order

  // The items as the output estimate sees them: worth and template, in slot order, no pot.
  std::vector<MakeFoodConfig> MakeFoodConfigs() const {
    std::vector<MakeFoodConfig> configs;
    configs.reserve(items.size());
    for (const Item& item : items) configs.push_back(item.food);
    return configs;
  }

  double Worth() const {
    double worth = 0;
    for (const Item& item : items) worth += item.food.Value;
    return worth;
  }
};

}  // namespace game
