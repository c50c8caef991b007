// The interface module of the tips, the waiting indicator and the black fade: drawn
// above every dialog of ModMenu.
#pragma once

#include "engine/ui/UIModule.h"

namespace engine {
class World;
}

namespace ui {

class ModTip {
 public:
  static constexpr int kBaseRank = 200;
  static engine::UIModule& Of(engine::World& world);
};

}  // namespace ui
