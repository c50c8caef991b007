/*
 * Creates a fully bought record for each restaurant of the chain and stores it as JSON text under
 * the restaurant's ID. Write parses the configuration, and Maxed takes the highest levels from it,
 * so the records follow changes to the configuration. The tutorial flag is set last, after the
 * records.
 */
#include "game/scene/MaxedSave.h"

#include <stdexcept>
#include <string>

#include "engine/platform/Resources.h"
#include "foundation/json/JObject.h"
#include "foundation/prefs/PrefsAES.h"
#include "game/GameController.h"
#include "game/data/config/ConfigParser.h"
#include "game/data/save/RestaurantData.h"
#include "game/scene/RestaurantLayout.h"

namespace game {
namespace {

// The lookups of highest levels are not caught here, unlike in ClampedTo: an exception ends Write,
// with the restaurants before this one already stored.
RestaurantData Maxed(const RestaurantConfig& config) {
  RestaurantData data;
  data.IsLock = false;
  // This is the highest level with a price, not the speed table's MaxLevel, which counts the
  // boosted rows too.
  data.SpeedLevel = config.SpeedUnlockConfigs.MaxLevel;
  for (std::size_t i = 0; i < data.CookHearthDatas.size(); ++i) {
    const CookHearthConfigs& chef = config.CookHearthConfigs[i];
    CookHearthData& hearth = data.CookHearthDatas[i];
    hearth.CookHearthState = CookHearthState::Unlock;
    hearth.ColorLevel = chef.GetMaxLevelByCookHeartType(CookHearthBuffType::Color);
    hearth.FlavorLevel = chef.GetMaxLevelByCookHeartType(CookHearthBuffType::Flavor);
    hearth.TasteLevel = chef.GetMaxLevelByCookHeartType(CookHearthBuffType::Taste);
    hearth.Food1Level = chef.GetMaxLevelByFoodType(FoodType::Food1);
    hearth.Food2Level = chef.GetMaxLevelByFoodType(FoodType::Food2);
    hearth.Food3Level = chef.GetMaxLevelByFoodType(FoodType::Food3);
    hearth.Food4Level = chef.GetMaxLevelByFoodType(FoodType::Food4);
  }
  for (DiningTableData& table : data.DiningTableDatas)
    for (SeatData& seat : table.SeatDatas) seat.SeatState = SeatState::Unlock;
  BarData& bar = data.BarData;
  bar.BarState = BarState::Unlock;
  bar.IsUnlockWine1 = bar.IsUnlockWine2 = bar.IsUnlockWine3 = true;
  bar.FlavorLevel = config.BarManConfigs.GetMaxLevelByAttribute(BarManAttribute::Flavor);
  bar.TasteLevel = config.BarManConfigs.GetMaxLevelByAttribute(BarManAttribute::Taste);
  return data;
}

}  // namespace

void MaxedSave::Write() {
  const engine::Resources::Content text = engine::Resources::Load("config", engine::Resources::Type::Text);
  // Checked before the first record is stored, so a missing configuration leaves the preferences
  // as they were.
  if (!text) throw std::runtime_error("the game configuration \"config\" is missing from the assets");
  const ConfigParser parser(foundation::JObject::Parse(*text));
  for (std::string_view id : RestaurantLayout::kRestaurantIDs)
    foundation::PrefsAES::SetString(std::string(id), Maxed(parser.GetRestaurantConfig(id)).ToJObject()->ToString());
  foundation::PrefsAES::SetBool(GameController::kFinishTutorialKey, true);
}

}  // namespace game
