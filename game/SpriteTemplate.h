// The template of a drawn item (a food item, a plate, a glass): every copy is an object that
// draws `sprite` in its sorting layer and order and carries a component T. The sprite is
// kept beside the template so the interface can show it (as an icon) without making a copy.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/math/Vec3.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Dish.h"
#include "game/Food.h"

namespace game {

template <typename T>
class SpriteTemplate {
 public:
  // An empty template: it makes nothing (Instantiate throws std::logic_error).
  SpriteTemplate() = default;
  SpriteTemplate(std::string name, engine::Sprite sprite, std::string sortingLayer, int sortingOrder)
      : _sprite(sprite),
        _prefab(std::move(name), [sprite, layer = std::move(sortingLayer), sortingOrder](engine::GameObject& object) {
          auto& renderer = object.AddComponent<engine::SpriteRenderer>(sprite);
          renderer.SetSortingLayerName(layer);
          renderer.SetSortingOrder(sortingOrder);
          object.AddComponent<T>();
        }) {}

  bool valid() const { return _prefab.valid(); }
  const std::string& name() const { return _prefab.name(); }
  const engine::Sprite& sprite() const { return _sprite; }
  const engine::Prefab& prefab() const { return _prefab; }

  // A new copy under parent (null: a root of the active scene) at a local position.
  T& Instantiate(engine::World& world, engine::GameObject* parent, engine::Vec3 localPosition = {}) const {
    return *_prefab.Instantiate(world, parent, localPosition).template GetComponent<T>();
  }

 private:
  engine::Sprite _sprite;
  engine::Prefab _prefab;
};

using FoodTemplate = SpriteTemplate<Food>;
using DishTemplate = SpriteTemplate<Dish>;

}  // namespace game
