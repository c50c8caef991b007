// A round pick area, centred on the object (plus offset), scaling with it.
#pragma once

#include "engine/input/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius) : _radius(radius) {}

  float radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }
  bool OverlapPoint(Vec2 worldPoint) const override;

 private:
  float _radius = 0.5f;
};

}  // namespace engine
