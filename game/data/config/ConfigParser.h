// Reads the "config" document into the speed table and the per-restaurant records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JObject.h"
#include "game/data/config/BarManConfigs.h"
#include "game/data/config/CookHearthConfigs.h"
#include "game/data/config/RestaurantConfig.h"
#include "game/data/config/SeatsConfigs.h"
#include "game/data/config/SpeedConfigs.h"
#include "game/data/config/SpeedUnlockConfigs.h"

namespace game {

class ConfigParser {
 public:
  using Rows = std::vector<foundation::JRef<foundation::JToken>>;

  // config is the document's root object. The document is trusted: anything malformed
  // raises (see the readers below), which ends the start of the game.
  explicit ConfigParser(foundation::JRef<foundation::JObject> config);

  // The "Speed" table; a level listed twice raises.
  SpeedConfigs GetSpeedConfigs() const;
  // The records built from the "Attribute" rows of restaurantID (compared exactly).
  RestaurantConfig GetRestaurantConfig(std::string_view restaurantID) const;

  // The record of one chef, one restaurant's speed prices, seat prices and barman, each
  // from the rows collected for it.
  CookHearthConfigs GetCookHeartConfigs(const Rows& rows, const std::string& ID) const;
  SpeedUnlockConfigs GetSpeedUnlockConfigs(const Rows& rows) const;
  SeatsConfigs GetSeatsConfigs(const Rows& rows) const;
  BarManConfigs GetBarManConfigs(const Rows& rows) const;

 private:
  foundation::JRef<foundation::JObject> _config;
};

}  // namespace game
