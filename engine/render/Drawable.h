// The base of every drawn component: a colour tint with alpha, a sorting layer and an
// order within it. Draw order is layer, then order, then hierarchy order. Fade tweens
// drive its alpha.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/tween/IFadeTarget.h"

namespace engine {

class Drawable : public Component, public IFadeTarget {
 public:
  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float alpha() const override { return _color.a; }
  void SetAlpha(float alpha) override { _color.a = alpha; }

  // The layer by name ("Default", "TableFood", "HumanFood", ...); an unknown name is
  // logged and leaves the layer as it was.
  std::string_view sortingLayerName() const;
  void SetSortingLayerName(std::string_view name);
  int sortingLayerID() const { return _layer; }
  void SetSortingLayerID(int id);
  int sortingOrder() const { return _order; }
  void SetSortingOrder(int order) { _order = order; }

  // Drawn this frame: enabled, on an active object and not fully transparent.
  bool visible() const { return isActiveAndEnabled() && _color.a > 0; }
  // An interface drawing, sized in canvas units: it has a place on the screen only through
  // a canvas's mapping and is never drawn in the world, where it would be huge.
  bool onCanvasOnly() const { return _canvasOnly; }
  // The drawn area in world units (axis-aligned around any rotation).
  virtual Rect bounds() const = 0;

 protected:
  void SetCanvasOnly() { _canvasOnly = true; }

 private:
  Color _color = Color::White();
  int _layer = 0;
  int _order = 0;
  bool _canvasOnly = false;
};

}  // namespace engine
