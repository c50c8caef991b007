/*
 * Converts one seat's record to and from JSON, storing the state as its integer and falling back
 * to locked.
 */
#include "game/data/save/SeatData.h"

#include "foundation/json/JInt.h"

namespace game {

SeatData::SeatData(const foundation::JObject& o) : SeatState(o[SEAT_STATE]->OptEnum(::game::SeatState::Lock)) {}

foundation::JRef<foundation::JObject> SeatData::ToJson() const {
  auto o = foundation::JObject::New();
  o->Add(SEAT_STATE, foundation::JInt::New(static_cast<std::int32_t>(SeatState)));
  return o;
}

}  // namespace game
