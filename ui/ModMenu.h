// The interface module of the game's dialogs (panels, popups, settings): an interface
// stack drawn above the world and the main screen.
#pragma once

#include "engine/ui/UIModule.h"

namespace engine {
class World;
}

namespace ui {

class ModMenu {
 public:
  static constexpr int kBaseRank = 100;
  // The world's module, made on first use (the interface templates are registered then).
  static engine::UIModule& Of(engine::World& world);
};

}  // namespace ui
