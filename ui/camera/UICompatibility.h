// The scene's switch for the input system's interface compatibility: on, a touch that
// begins over an interface widget makes no world gestures (the camera does not move).
#pragma once

#include "engine/core/Component.h"

namespace ui {

class UICompatibility : public engine::Component {
 public:
  void SetCompatibility(bool value);
};

}  // namespace ui
