// What a plate carries: a chef's food or a glass from the bar.
#pragma once

namespace game {

enum class DishType { Food = 0, Wine = 1 };

}  // namespace game
