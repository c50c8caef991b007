#include "game/DiningTable.h"

#include <algorithm>
#include <tuple>

#include "foundation/GameError.h"

namespace game {

// The record's seat list is a fixed array of eight, so a record with any other number of
// entries ("初始化数据错误") cannot be built; the reader refuses a short stored list.
static_assert(std::tuple_size_v<decltype(DiningTableData::SeatDatas)> == DiningTable::kSeatCount);

void DiningTable::Init(const DiningTableData& diningTableData) {
  CheckSeats();
  for (std::size_t i = 0; i < kSeatCount; ++i) seats[i]->SetSeatState(diningTableData.SeatDatas[i].SeatState);
}

// A seat missing from the authored list counts as a table without its eight seats.
void DiningTable::CheckSeats() const {
  const bool allPresent = std::all_of(seats.begin(), seats.end(), [](const engine::Ref<Seat>& seat) { return bool(seat); });
  if (seats.size() != kSeatCount || !allPresent) throw foundation::GameError("初始座位不是8个");
}

// Saving never fails: a seat that is not there is written as not bought.
std::array<SeatData, DiningTable::kSeatCount> DiningTable::GetData() const {
  std::array<SeatData, kSeatCount> data{};
  for (std::size_t i = 0; i < kSeatCount && i < seats.size(); ++i)
    if (seats[i]) data[i].SeatState = seats[i]->SeatState();
  return data;
}

}  // namespace game
