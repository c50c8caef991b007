// Shared filters over the restaurant's places (counter and bar places, and seats). Each
// keeps the order of what it is given and skips entries that no longer exist.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/DishArea.h"

namespace game {

class Seat;

class Extension {
 public:
  using DishAreas = std::vector<engine::Ref<DishArea>>;
  using Seats = std::vector<engine::Ref<Seat>>;

  // A place free for a new plate: not locked and holding no plate.
  static bool IsEmptyArea(const DishArea& area) { return !area.Lock() && !area.ExistDish(); }
  // The places free for a new plate, in order.
  static DishAreas GetEmptyAreas(const DishAreas& areas);
  // The places whose plate waits to be handed out: not locked and holding a plate.
  static DishAreas GetFullAreas(const DishAreas& areas);
  // The seats a new customer may take: unlocked, and held by no customer that still exists.
  static Seats GetEmptySeats(const Seats& seats);
  // The seats not bought yet.
  static Seats GetAllLockSeats(const Seats& seats);
};

}  // namespace game
