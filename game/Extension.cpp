/*
 * Builds each list by running one shared filter with a different test, copying the handles that
 * pass into a new vector and leaving the input as it is.
 */
#include "game/Extension.h"

#include <algorithm>
#include <iterator>

#include "game/Seat.h"

namespace game {
namespace {

// The entries that still exist and pass keep, in their order.
template <typename T, typename Keep>
std::vector<engine::Ref<T>> Filter(const std::vector<engine::Ref<T>>& entries, Keep keep) {
  std::vector<engine::Ref<T>> kept;
  // The existence check comes first, so keep is never called on a missing object.
  std::copy_if(entries.begin(), entries.end(), std::back_inserter(kept),
               [&keep](const engine::Ref<T>& entry) { return entry && keep(*entry); });
  return kept;
}

}  // namespace

Extension::DishAreas Extension::GetEmptyAreas(const DishAreas& areas) {
  return Filter(areas, IsEmptyArea);
}

Extension::DishAreas Extension::GetFullAreas(const DishAreas& areas) {
  // A locked place is left out even with a plate on it, because a receiver has already claimed it.
  return Filter(areas, [](const DishArea& area) { return !area.Lock() && area.ExistDish(); });
}

Extension::Seats Extension::GetEmptySeats(const Seats& seats) {
  return Filter(seats, [](const Seat& seat) { return seat.IsFree(); });
}

Extension::Seats Extension::GetAllLockSeats(const Seats& seats) {
  return Filter(seats, [](const Seat& seat) { return seat.SeatState() == SeatState::Lock; });
}

}  // namespace game
