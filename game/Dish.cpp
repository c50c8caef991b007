/*
 * Keeps a plate's food items in four slots that callers number from 1 and the array from 0, so
 * slot 4 is entry 3.
 */
#include "game/Dish.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Food.h"

namespace game {

bool Dish::IsSlot(int index) {
  if (index >= 1 && index <= kSlotCount) return true;
  engine::Log::Error("Dish: slot ", index, " does not exist (slots are 1 to ", kSlotCount, ")");
  return false;
}

void Dish::PutFood(Food& food, int index) {
  if (!IsSlot(index)) return;
  food.gameObject().SetParent(&gameObject(), true);
  food.transform().SetLocalRotation(0);
  _foods[static_cast<std::size_t>(index - 1)] = &food;
}

engine::Ref<Food> Dish::TakeFood(int index) {
  if (!IsSlot(index)) return nullptr;
  // Reading and emptying are one step, so a second take from the same slot returns null.
  return std::exchange(_foods[static_cast<std::size_t>(index - 1)], nullptr);
}

}  // namespace game
