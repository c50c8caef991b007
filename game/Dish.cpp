#include "game/Dish.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/Food.h"

namespace game {

void Dish::LateUpdate() {
  // Every item the plate carries, slotted or not (a pot) and eaten or not: the same local
  // rotation as an item setting its own world rotation to 0 would get.
  const float upright = 0.0f - transform().rotation();
  const engine::GameObject& plate = gameObject();
  for (std::size_t i = 0; i < plate.childCount(); ++i) {
    Food* food = plate.GetChild(i)->GetComponent<Food>();
    if (food && food->isActiveAndEnabled() && !food->IsDestroying()) food->transform().SetLocalRotation(upright);
  }
}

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
  return std::exchange(_foods[static_cast<std::size_t>(index - 1)], nullptr);
}

}  // namespace game
