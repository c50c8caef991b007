// A picture to draw, by name in the art catalogue, with its natural size in world units.
#pragma once

#include <string>
#include <utility>

#include "engine/math/Vec2.h"

namespace engine {

struct Sprite {
  std::string name;      // the catalogue key, e.g. "Food/Burger"; empty: no picture
  Vec2 size{1, 1};       // natural size in world units
  Vec2 pivot{0.5f, 0.5f};  // the point of the picture at the object's position, 0..1 from bottom-left

  Sprite() = default;
  explicit Sprite(std::string name_, Vec2 size_ = {1, 1}, Vec2 pivot_ = {0.5f, 0.5f})
      : name(std::move(name_)), size(size_), pivot(pivot_) {}

  bool valid() const { return !name.empty(); }
  explicit operator bool() const { return valid(); }
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
