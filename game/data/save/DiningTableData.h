// The save record of one dining table: its eight seats.
#pragma once

#include <array>
#include <string_view>

#include "foundation/json/JObject.h"
#include "game/data/save/SeatData.h"

namespace game {

class DiningTableData {
 public:
  static constexpr std::string_view SEAT_DATAS = "seat_datas";
  static constexpr int SeatCount = 8;

  DiningTableData() = default;
  // Reads a record: a missing seat list gives eight locked seats; a stored list shorter
  // than eight raises JIndexOutOfRangeException.
  explicit DiningTableData(const foundation::JObject& o);

  foundation::JRef<foundation::JObject> ToJson() const;

  bool operator==(const DiningTableData&) const = default;

  std::array<SeatData, SeatCount> SeatDatas{};
};

}  // namespace game
