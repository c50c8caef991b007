// The root of an interface drawn over the world in screen space. Its units are pixels of a
// reference screen 1080 wide (the canvas's width always matches the screen's, its height
// follows the screen's shape); its middle is the middle of the screen. Its children's
// rectangles (RectTransform) are laid out against the whole screen before each drawing
// and each pointer event.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/render/OrthoProjection.h"

namespace engine {

class GameObject;
class World;

class UICanvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1080;

  // The canvas's rectangle in its own space (centred on its origin).
  Rect rect() const;
  // The mapping of this canvas's world coordinates to screen pixels.
  OrthoProjection projection() const;
  Vec2 ScreenToCanvas(Vec2 screen) const { return projection().ScreenToWorld(screen); }
  Vec2 CanvasToScreen(Vec2 canvas) const { return projection().WorldToScreen(canvas); }

  // Lays out every rectangle under the canvas, parents before children.
  void Layout();
  // The canvas an object is drawn on (its nearest ancestor's, or its own), or null.
  static UICanvas* Of(const GameObject& object);
  // The enabled canvases of a world, in the order they were enabled.
  static std::vector<UICanvas*> Enabled(World& world);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
