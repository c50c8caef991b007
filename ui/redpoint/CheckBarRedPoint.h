// The red point over the barman: shown while he can be hired or one of his attributes can
// be trained (the model's ShowBarMan for his restaurant).
#pragma once

#include "ui/redpoint/RedPointMarker.h"

namespace game {
class Bar;
}

namespace ui {

class CheckBarRedPoint : public RedPointMarker {
 public:
  static constexpr engine::Vec2 kAt{0.5f, 1.25f};
  static constexpr float kSize = 0.36f;

  // On the bar's own object; the bar must be one of the game's restaurants'.
  static CheckBarRedPoint& Attach(game::Bar& bar, RedPointController& controller);
};

}  // namespace ui
