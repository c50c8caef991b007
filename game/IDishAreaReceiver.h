// The role of whoever can be given a place holding a plate (a customer).
#pragma once

namespace game {

class DishArea;

class IDishAreaReceiver {
 public:
  virtual ~IDishAreaReceiver() = default;

  // Offered a full place; true when the receiver accepts it (and locks it for itself).
  virtual bool AllocDishArea(DishArea& dishArea) = 0;
};

}  // namespace game
