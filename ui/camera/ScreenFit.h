// Sizes the world camera on its object so the world is always 10.8 units wide: the
// orthographic size is 10.8 / (2 x width / height) of the screen, set when enabled and
// again whenever the screen (a resized window) changes shape.
#pragma once

#include "engine/core/Component.h"

namespace ui {

class ScreenFit : public engine::Component {
 public:
  static constexpr float kWorldWidth = 10.8f;
  static float SizeFor(int width, int height);

 protected:
  void OnEnable() override { Fit(); }
  void LateUpdate() override;

 private:
  void Fit();
  int _width = 0, _height = 0;
};

}  // namespace ui
