/*
 * Converts a restaurant's record to and from JSON and limits it to what a configuration allows.
 * Reading does not compare levels with the configuration; that is left to ClampedTo, which works
 * on a copy and leaves the record it is called on as it was. The nested chef, table and bar
 * records do their own reading and writing.
 */
#include "game/data/save/RestaurantData.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/json/JArray.h"
#include "foundation/json/JBool.h"
#include "foundation/json/JInt.h"

namespace game {
namespace {

// The highest level the configuration defines, 0 where it defines none.
template <typename Lookup>
int MaxLevelOr0(Lookup lookup) {
  try {
    return lookup();
  } catch (const std::out_of_range&) {
    // Only out_of_range counts as "no levels defined"; another exception still reaches the caller.
    return 0;
  }
}

// The inner max keeps the upper bound from falling below 0, which std::clamp does not allow: level
// 7 with a maxLevel of -1 becomes 0.
void Clamp(std::int32_t& level, int maxLevel) { level = std::clamp(level, 0, std::max(maxLevel, 0)); }

// Both of a state's values are 0 and 1; anything else reads as `locked`.
template <typename State>
void KeepState(State& state, State locked) {
  // An enum with a fixed underlying type can hold numbers that have no enumerator, so the integer
  // is tested: 2 becomes locked, 0 and 1 stay.
  const int value = static_cast<int>(state);
  if (value != 0 && value != 1) state = locked;
}

}  // namespace

RestaurantData::RestaurantData(const foundation::JObject& o)
    : SpeedLevel(o[SPEED_LEVEL]->OptInt(1)), IsLock(o[IS_LOCK]->OptBool(true)) {
  // A missing list leaves every element at its default, as if read from empty objects.
  if (const auto chefs = o[COOK_HEARTH_DATAS]->GetArray())
    for (int index = 0; index < ChefCount; ++index) CookHearthDatas[index] = CookHearthData(*chefs[index]->OptObject());
  if (const auto tables = o[DINING_TABLE_DATAS]->GetArray())
    for (int index = 0; index < TableCount; ++index) DiningTableDatas[index] = DiningTableData(*tables[index]->AsObject());
  BarData = ::game::BarData(*o[BAR_DATA]->AsObject());
}

foundation::JRef<foundation::JObject> RestaurantData::ToJObject() const {
  auto o = foundation::JObject::New();
  o->Add(SPEED_LEVEL, foundation::JInt::New(SpeedLevel));
  o->Add(IS_LOCK, foundation::JBool::New(IsLock));
  o->Add(COOK_HEARTH_DATAS, foundation::JArray::From(CookHearthDatas));
  o->Add(DINING_TABLE_DATAS, foundation::JArray::From(DiningTableDatas));
  // Written for a locked bar too, because the reading constructor raises without this member.
  o->Add(BAR_DATA, BarData.ToJson());
  return o;
}

RestaurantData RestaurantData::ClampedTo(const RestaurantConfig& config) const {
  RestaurantData data = *this;
  // Without priced levels the upper bound is still 1, so a stored 5 becomes 1; a stored 0 stays 0.
  Clamp(data.SpeedLevel, std::max(config.SpeedUnlockConfigs.MaxLevel, 1));
  for (std::size_t i = 0; i < data.CookHearthDatas.size(); ++i) {
    CookHearthData& chef = data.CookHearthDatas[i];
    // One index selects both the record and the configuration of a chef, so the two arrays must
    // keep the same length and order.
    const CookHearthConfigs& chefConfig = config.CookHearthConfigs[i];
    KeepState(chef.CookHearthState, ::game::CookHearthState::Lock);
    const auto buffMax = [&](CookHearthBuffType type) {
      return MaxLevelOr0([&] { return chefConfig.GetMaxLevelByCookHeartType(type); });
    };
    const auto foodMax = [&](FoodType type) {
      return MaxLevelOr0([&] { return chefConfig.GetMaxLevelByFoodType(type); });
    };
    Clamp(chef.ColorLevel, buffMax(CookHearthBuffType::Color));
    Clamp(chef.FlavorLevel, buffMax(CookHearthBuffType::Flavor));
    Clamp(chef.TasteLevel, buffMax(CookHearthBuffType::Taste));
    Clamp(chef.Food1Level, foodMax(FoodType::Food1));
    Clamp(chef.Food2Level, foodMax(FoodType::Food2));
    Clamp(chef.Food3Level, foodMax(FoodType::Food3));
    Clamp(chef.Food4Level, foodMax(FoodType::Food4));
  }
  for (DiningTableData& table : data.DiningTableDatas)
    for (SeatData& seat : table.SeatDatas) KeepState(seat.SeatState, ::game::SeatState::Lock);
  KeepState(data.BarData.BarState, ::game::BarState::Lock);
  const auto barMax = [&](BarManAttribute attribute) {
    return MaxLevelOr0([&] { return config.BarManConfigs.GetMaxLevelByAttribute(attribute); });
  };
  Clamp(data.BarData.FlavorLevel, barMax(BarManAttribute::Flavor));
  Clamp(data.BarData.TasteLevel, barMax(BarManAttribute::Taste));
  return data;
}

}  // namespace game
