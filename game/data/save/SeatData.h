// The save record of one seat: whether it has been bought.
#pragma once

#include <string_view>

#include "foundation/json/JObject.h"
#include "game/data/save/SeatState.h"

namespace game {

class SeatData {
 public:
  static constexpr std::string_view SEAT_STATE = "seat_state";

  SeatData() = default;
  // Reads a record; anything missing or of the wrong kind takes its default.
  explicit SeatData(const foundation::JObject& o);

  foundation::JRef<foundation::JObject> ToJson() const;

  bool operator==(const SeatData&) const = default;

  ::game::SeatState SeatState = ::game::SeatState::Lock;
};

}  // namespace game
