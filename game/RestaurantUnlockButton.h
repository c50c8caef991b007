// The buy button over a locked restaurant: which restaurant it buys and its price label.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextRenderer.h"

namespace game {

class RestaurantUnlockButton : public engine::Component {
 public:
  std::string RestaurantId;
  engine::Ref<engine::TextRenderer> costLabel;
};

}  // namespace game
