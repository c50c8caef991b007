// A rectangular pick area, centred on the object (plus offset), turning and scaling with it.
#pragma once

#include "engine/input/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 size) : _size(size) {}

  Vec2 size() const { return _size; }
  void SetSize(Vec2 size) { _size = size; }
  bool OverlapPoint(Vec2 worldPoint) const override;

 private:
  Vec2 _size{1, 1};
};

}  // namespace engine
