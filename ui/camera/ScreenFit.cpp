/*
 * Computes the camera size from the screen's shape and applies it again after a size change.
 */
#include "ui/camera/ScreenFit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace ui {

float ScreenFit::SizeFor(int width, int height) {
  if (width <= 0 || height <= 0) return kWorldWidth;
  // 1080 x 1920 gives 10.8 / (2 x 0.5625) = 9.6; the casts prevent integer division.
  return kWorldWidth / (2.0f * static_cast<float>(width) / static_cast<float>(height));
}

void ScreenFit::Fit() {
  _width = engine::Screen::width();
  _height = engine::Screen::height();
  if (auto* camera = gameObject().GetComponent<engine::Camera>()) camera->SetOrthographicSize(SizeFor(_width, _height));
}

void ScreenFit::LateUpdate() {
  if (engine::Screen::width() != _width || engine::Screen::height() != _height) Fit();
}

}  // namespace ui
