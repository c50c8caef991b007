/*
 * Keeps a process-wide list of enabled cameras and turns the chosen one into a projection.
 * OnEnable and OnDisable maintain the list, and Main searches it for one world. Projections are
 * built afresh on each call from the object's position and the current screen size, so nothing
 * needs updating when either changes.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// Enabled cameras of every world, in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

void Camera::OnEnable() { EnabledCameras().push_back(this); }
// The list holds raw pointers, so a camera has to leave it before it is destroyed, or Main would
// follow a dangling one.
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

OrthoProjection Camera::projection() const {
  return {transform().position().xy(), _orthographicSize, static_cast<float>(Screen::width()),
          static_cast<float>(Screen::height())};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const { return projection().WorldToScreen(world.xy()); }

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const { return Vec3(projection().ScreenToWorld(screen), 0); }

Camera* Camera::Main(World& world) {
  // The list spans all worlds, hence the world test; with several matches, the one enabled
  // earliest wins.
  for (Camera* c : EnabledCameras())
    if (&c->world() == &world && c->isActiveAndEnabled()) return c;
  return nullptr;
}

OrthoProjection Camera::MainProjection(World& world) {
  if (Camera* main = Main(world)) return main->projection();
  return OrthoProjection::FitWidth({0, 0}, Screen::kWorldWidth, static_cast<float>(Screen::width()),
                                   static_cast<float>(Screen::height()));
}

}  // namespace engine
