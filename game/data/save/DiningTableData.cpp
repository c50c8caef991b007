#include "game/data/save/DiningTableData.h"

#include "foundation/json/JArray.h"

namespace game {

DiningTableData::DiningTableData(const foundation::JObject& o) {
  // Without a stored list every seat keeps its default, as if read from an empty object.
  const foundation::JRef<foundation::JArray> seats = o[SEAT_DATAS]->GetArray();
  if (!seats) return;
  for (int index = 0; index < SeatCount; ++index) SeatDatas[index] = SeatData(*seats[index]->OptObject());
}

foundation::JRef<foundation::JObject> DiningTableData::ToJson() const {
  auto o = foundation::JObject::New();
  o->Add(SEAT_DATAS, foundation::JArray::From(SeatDatas));
  return o;
}

}  // namespace game
