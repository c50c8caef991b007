// A dining table with its eight seats, restored from and saved to the table's record.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Seat.h"
#include "game/data/save/DiningTableData.h"
#include "game/data/save/SeatData.h"

namespace game {

class DiningTable : public engine::Component {
 public:
  static constexpr std::size_t kSeatCount = DiningTableData::SeatCount;

  // Authored with the scene: the seats in their fixed order, 0 to 7.
  std::vector<engine::Ref<Seat>> seats;

  // Gives every seat the state stored for it; throws "初始座位不是8个" unless the table
  // has eight seats (a record always holds eight entries, its type fixes the count).
  void Init(const DiningTableData& diningTableData);
  // Each seat's state, in seat order (a seat that is not there reads as Lock).
  std::array<SeatData, kSeatCount> GetData() const;
  // A fresh copy of the seats; changing it leaves the table as it is.
  std::vector<engine::Ref<Seat>> GetAllSeats() const { return seats; }

 private:
  void CheckSeats() const;
};

}  // namespace game
