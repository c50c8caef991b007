// An orthographic camera looking down the z axis at its object's x and y.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/OrthoProjection.h"

namespace engine {

class World;

class Camera : public Component {
 public:
  // Half the visible height in world units (9.6 fits the 10.8-wide world on 540 x 960).
  float orthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size > 1e-4f ? size : 1e-4f; }
  Color backgroundColor() const { return _background; }
  void SetBackgroundColor(Color color) { _background = color; }
  // The bars beside a viewport narrower than the window take these: the wall of what is in
  // view and its trim (the default, clear, lets them follow the background).
  Color sideWall() const { return _sideWall; }
  Color sideTrim() const { return _sideTrim; }
  void SetSideColors(Color wall, Color trim) {
    _sideWall = wall;
    _sideTrim = trim;
  }

  // The projection onto the current screen.
  OrthoProjection projection() const;
  Vec2 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec2 screen) const;

  // The first enabled camera on an active object of the world, or null.
  static Camera* Main(World& world);
  // The main camera's projection, or one centred on the origin that fits the world width.
  static OrthoProjection MainProjection(World& world);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _orthographicSize = 9.6f;
  Color _background{0.12f, 0.1f, 0.1f, 1};
  Color _sideWall{0, 0, 0, 0};
  Color _sideTrim{0, 0, 0, 0};
};

}  // namespace engine
