// The whole takings per second of the open restaurants ("+1.3K/s") on its object's label,
// formatted again only when the figure changed, so quiet frames build no text.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UIText;
}

namespace game {
class GameController;
}

namespace ui {

class IncomeLabel : public engine::Component {
 public:
  engine::Ref<game::GameController> gameController;

  // The sum of every restaurant's measured income per second.
  static double TotalRate(const game::GameController& controller);

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::UIText> _label;
  double _shown = -1;
};

}  // namespace ui
