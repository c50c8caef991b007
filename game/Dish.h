// A plate (or a glass): four numbered slots for food items, and what kind of dish it is.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/DishType.h"

namespace game {

class Food;

class Dish : public engine::Component {
 public:
  static constexpr int kSlotCount = 4;

  DishType Type() const { return _type; }
  void SetType(DishType type) { _type = type; }

  // Puts the item into slot index (1 to 4), makes it a child of the plate where it stands
  // and clears its local rotation. A slot outside 1 to 4 is logged and nothing changes.
  void PutFood(Food& food, int index);
  // The item in slot index (1 to 4), emptying the slot; null when the slot is empty, its
  // item is gone, or the index is outside 1 to 4.
  engine::Ref<Food> TakeFood(int index);

 private:
  static bool IsSlot(int index);

  std::array<engine::Ref<Food>, kSlotCount> _foods{};
  DishType _type = DishType::Food;
};

}  // namespace game
