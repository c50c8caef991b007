// The configurations the station tests and the test restaurant give their chefs and barman,
// with round values a test can reckon with.
#pragma once

#include "game/data/config/BarManAttribute.h"
#include "game/data/config/BarManConfigs.h"
#include "game/data/config/CookHearthBuffType.h"
#include "game/data/config/CookHearthConfigs.h"
#include "game/data/config/FoodType.h"
#include "game/data/config/WineType.h"

namespace test {

class StationConfigs {
 public:
  // Dishes worth 10, 25, 70 and 200 up to level 4; attributes worth 1.2, 1.4, ... by level.
  static game::CookHearthConfigs Chef() {
    game::CookHearthConfigs configs;
    const double values[] = {10, 25, 70, 200};
    for (int t = 0; t < 4; ++t)
      for (int level = 1; level <= 4; ++level)
        configs.SetFood(static_cast<game::FoodType>(t), level, 100.0 * level, values[t]);
    for (int b = 0; b < 3; ++b)
      for (int level = 1; level <= 5; ++level)
        configs.SetBuff(static_cast<game::CookHearthBuffType>(b), level, 50.0 * level,
                        1.0f + 0.2f * static_cast<float>(level));
    return configs;
  }

  // Wines worth 30, 80 and 150, the barman's unlock 500; attributes worth 1.1, 1.2, ... by level.
  static game::BarManConfigs Bar() {
    game::BarManConfigs configs;
    configs.UnlockCost = 500;
    const double values[] = {30, 80, 150};
    for (int w = 0; w < 3; ++w) configs.SetWine(static_cast<game::WineType>(w), 1000.0 * (w + 1), values[w]);
    for (int a = 0; a < 2; ++a)
      for (int level = 1; level <= 5; ++level)
        configs.SetBarMan(static_cast<game::BarManAttribute>(a), level, 100.0 * level,
                          1.0f + 0.1f * static_cast<float>(level));
    return configs;
  }
};

}  // namespace test
