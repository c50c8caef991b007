/*
 * Turns the rows of the configuration document into typed records. GetRestaurantConfig goes
 * through the "Attribute" rows once, sorts those of one restaurant into lists by the words of
 * their "Type", then passes each list to the reader for that record. The speed table is read
 * separately and belongs to no restaurant. The chef reader refuses a kind it does not know, while
 * the barman reader skips it. Duplicate levels are caught by the records themselves as rows are
 * added, so a reader needs no check of its own.
 */
#include "game/data/config/ConfigParser.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "foundation/json/JArray.h"
#include "foundation/json/JToken.h"
#include "game/data/config/ConfigMaps.h"

namespace game {
namespace {

using foundation::JRef;
using foundation::JToken;

// Word number index of a "Type" text split at '_' (the group is word 0, the kind word 1).
std::optional<std::string_view> TypeWord(std::string_view type, std::size_t index) {
  // For "chef1_food2", word 0 ends at the '_' in position 5 and gives "chef1"; start then becomes
  // 6 and word 1 is "food2". "speed" has no word 1 and gives nullopt, but "chef1_" gives an empty
  // word. The result is a view into type, so the caller's text must outlive it.
  for (std::size_t start = 0, word = 0;; ++word) {
    const std::size_t end = type.find('_', start);
    if (word == index) return type.substr(start, end == std::string_view::npos ? type.npos : end - start);
    if (end == std::string_view::npos) return std::nullopt;
    start = end + 1;
  }
}

std::string_view KindWord(std::string_view type) {
  const auto kind = TypeWord(type, 1);
  if (!kind) throw std::out_of_range("The type \"" + std::string(type) + "\" has no kind word");
  return *kind;
}

// A double read from the document narrowed to the float a value is kept as.
float AsStoredFloat(double value) {
  constexpr double max = std::numeric_limits<float>::max();
  // Converting a double beyond the float range is undefined behaviour, so such values become
  // infinity first: 1e39 turns into infinity, as the largest float is about 3.4e38. NaN fails both
  // tests and stays NaN.
  if (value > max) return std::numeric_limits<float>::infinity();
  if (value < -max) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

// A rate below zero would run a station backwards: the restaurant earns nothing and its
// estimate turns negative, so the document is refused with the row named.
void CheckRate(float rate, std::string_view member, int level) {
  // Zero passes. NaN fails this comparison and is refused along with the negative rates.
  if (rate >= 0) return;
  throw std::invalid_argument("The \"Speed\" row of level " + std::to_string(level) + " has a negative \"" +
                              std::string(member) + "\" (" + std::to_string(rate) + ")");
}

foundation::JRef<foundation::JObject> CheckedRoot(foundation::JRef<foundation::JObject> config) {
  if (!config) throw std::invalid_argument("The configuration is empty or its root is not a JSON object");
  return config;
}

}  // namespace

// The check runs while _config is being initialised, so no reader ever meets a null root.
ConfigParser::ConfigParser(foundation::JRef<foundation::JObject> config) : _config(CheckedRoot(std::move(config))) {}

SpeedConfigs ConfigParser::GetSpeedConfigs() const {
  SpeedConfigs configs;
  for (const auto& row : *_config["Speed"]->AsArray()) {
    SpeedConfig speed;
    speed.ChefSpeed = row["ChefSpeed"]->AsFloat();
    speed.RingHearthSpeed = row["RingHearthSpeed"]->AsFloat();
    speed.ClientMoveSpeed = row["ClientMoveSpeed"]->AsFloat();
    speed.MakeClientSpeed = row["MakeClientSpeed"]->AsFloat();
    speed.BarManSpeed = row["BarManSpeed"]->AsFloat();
    speed.ClientEatSpeed = row["ClientEatSpeed"]->AsFloat();
    // Read ahead of the checks because their error message names the level.
    const int level = row["Level"]->AsInt();
    CheckRate(speed.ChefSpeed, "ChefSpeed", level);
    CheckRate(speed.RingHearthSpeed, "RingHearthSpeed", level);
    CheckRate(speed.ClientMoveSpeed, "ClientMoveSpeed", level);
    CheckRate(speed.MakeClientSpeed, "MakeClientSpeed", level);
    CheckRate(speed.BarManSpeed, "BarManSpeed", level);
    CheckRate(speed.ClientEatSpeed, "ClientEatSpeed", level);
    // Added only after all six rates have passed, so a refused row never enters the table.
    ConfigMaps::Add(configs.Map, level, speed, "speed level");
    if (level > configs.MaxLevel) configs.MaxLevel = level;
  }
  return configs;
}

RestaurantConfig ConfigParser::GetRestaurantConfig(std::string_view restaurantID) const {
  Rows chefRows[3];
  Rows barManRows;
  Rows speedRows;
  Rows seatRows;
  RestaurantConfig config;
  // A restaurant ID that matches no row raises nothing here: its records come back with no
  // entries, and the error appears when something is looked up in them.
  for (const auto& row : *_config["Attribute"]->AsArray()) {
    if (row["RestaurantID"]->AsString() != restaurantID) continue;
    const std::string type = row["Type"]->AsString();
    // Word 0 exists for any text, even an empty one, so the optional can be dereferenced
    // unchecked. The group points into type, which is why type is a named local.
    const std::string_view group = *TypeWord(type, 0);
    if (group == "chef1") chefRows[0].push_back(row);
    if (group == "chef2") chefRows[1].push_back(row);
    if (group == "chef3") chefRows[2].push_back(row);
    if (group == "barman") barManRows.push_back(row);
    // The whole type is compared from here on, not just its first word, so "speed_1" would match
    // nothing. If several "restaurant" rows exist, the last price wins.
    if (type == "restaurant") config.UnlockCost = row["Cost"]->AsDouble();
    if (type == "speed") speedRows.push_back(row);
    if (type == "seats") seatRows.push_back(row);
  }
  for (int chef = 0; chef < 3; ++chef) {
    // The index counts from 0 but the ID from 1: chef 0 of "american" becomes "american_1".
    config.CookHearthConfigs[static_cast<std::size_t>(chef)] =
        GetCookHeartConfigs(chefRows[chef], std::string(restaurantID) + "_" + std::to_string(chef + 1));
  }
  config.SpeedUnlockConfigs = GetSpeedUnlockConfigs(speedRows);
  config.SeatsConfigs = GetSeatsConfigs(seatRows);
  config.BarManConfigs = GetBarManConfigs(barManRows);
  return config;
}

CookHearthConfigs ConfigParser::GetCookHeartConfigs(const Rows& rows, const std::string& ID) const {
  CookHearthConfigs configs;
  configs.ChefID = ID;
  for (const auto& row : rows) {
    // These three fall back to 0 instead of raising, so a "cost" row can omit its level and value.
    // A dish row without a level is stored under level 0, and a second one for that dish raises as
    // a duplicate.
    const int level = row["Level"]->OptInt(0);
    const double cost = row["Cost"]->OptDouble(0);
    const double value = row["Value"]->OptDouble(0);
    const std::string type = row["Type"]->AsString();
    const std::string_view kind = KindWord(type);
    if (kind == "color") {
      configs.SetBuff(CookHearthBuffType::Color, level, cost, AsStoredFloat(value));
    } else if (kind == "flavor") {
      configs.SetBuff(CookHearthBuffType::Flavor, level, cost, AsStoredFloat(value));
    } else if (kind == "taste") {
      configs.SetBuff(CookHearthBuffType::Taste, level, cost, AsStoredFloat(value));
    } else if (kind == "food1") {
      configs.SetFood(FoodType::Food1, level, cost, value);
    } else if (kind == "food2") {
      configs.SetFood(FoodType::Food2, level, cost, value);
    } else if (kind == "food3") {
      configs.SetFood(FoodType::Food3, level, cost, value);
    } else if (kind == "food4") {
      configs.SetFood(FoodType::Food4, level, cost, value);
    } else if (kind == "cost") {
      configs.UnlockCost = cost;
    } else {
      throw std::runtime_error("不存在的类型");
    }
  }
  return configs;
}

namespace {

// "Level" is read before "Cost", so a row missing both reports the level.
template <typename Configs>
Configs LevelCosts(const ConfigParser::Rows& rows) {
  // Works for any record with a default constructor and SetCost(level, cost), which lets speed and
  // seats share one reader.
  Configs configs;
  for (const auto& row : rows) {
    const int level = row["Level"]->AsInt();
    const double cost = row["Cost"]->AsDouble();
    configs.SetCost(level, cost);
  }
  return configs;
}

}  // namespace

SpeedUnlockConfigs ConfigParser::GetSpeedUnlockConfigs(const Rows& rows) const {
  return LevelCosts<SpeedUnlockConfigs>(rows);
}

SeatsConfigs ConfigParser::GetSeatsConfigs(const Rows& rows) const { return LevelCosts<SeatsConfigs>(rows); }

BarManConfigs ConfigParser::GetBarManConfigs(const Rows& rows) const {
  BarManConfigs configs;
  for (const auto& row : rows) {
    // A barman row without a kind word is one of the ignored kinds.
    const std::string type = row["Type"]->AsString();
    const std::string_view kind = TypeWord(type, 1).value_or("");
    if (kind == "cost") {
      configs.UnlockCost = row["Cost"]->AsDouble();
    } else if (kind == "flavor" || kind == "taste") {
      const auto attribute = kind == "flavor" ? BarManAttribute::Flavor : BarManAttribute::Taste;
      // Members are read inside the branch of a known kind, so an ignored row may lack them.
      const int level = row["Level"]->AsInt();
      const double cost = row["Cost"]->AsDouble();
      const float value = row["Value"]->AsFloat();
      configs.SetBarMan(attribute, level, cost, value);
    } else if (kind == "wine1" || kind == "wine2" || kind == "wine3") {
      // Wine3 is simply what remains after the condition above, so a new wine kind must be added
      // in both places.
      const auto wine = kind == "wine1" ? WineType::Wine1 : kind == "wine2" ? WineType::Wine2 : WineType::Wine3;
      const double cost = row["Cost"]->AsDouble();
      const float value = row["Value"]->AsFloat();
      // The value passes through float before it is widened, so 0.1 in the document is kept as
      // about 0.1000000015.
      configs.SetWine(wine, cost, static_cast<double>(value));
    }
  }
  return configs;
}

}  // namespace game
