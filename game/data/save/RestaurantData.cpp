#include "game/data/save/RestaurantData.h"

#include "foundation/json/JArray.h"
#include "foundation/json/JBool.h"
#include "foundation/json/JInt.h"

namespace game {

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
  o->Add(BAR_DATA, BarData.ToJson());
  return o;
}

}  // namespace game
