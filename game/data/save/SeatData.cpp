#include "game/data/save/SeatData.h"

namespace game {

SeatData::SeatData(const foundation::JObject& o) : SeatState(o[SEAT_STATE]->OptEnum(::game::SeatState::Lock)) {}

foundation::JRef<foundation::JObject> SeatData::ToJson() const {
  auto o = foundation::JObject::New();
  o->Add(SEAT_STATE, static_cast<int>(SeatState));
  return o;
}

}  // namespace game
