// An object template: a named builder that fills a fresh object with children and components.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vec3.h"

namespace engine {

class GameObject;
class World;

class Prefab {
 public:
  using Builder = std::function<void(GameObject&)>;

  Prefab() = default;
  Prefab(std::string name, Builder builder)
      : _data(std::make_shared<const Data>(Data{std::move(name), std::move(builder)})) {}

  bool valid() const { return _data != nullptr; }
  const std::string& name() const;

  // A new copy under parent (null: a root of the active scene), at a local position if given.
  GameObject& Instantiate(World& world, GameObject* parent = nullptr,
                          std::optional<Vec3> localPosition = std::nullopt) const;

 private:
  struct Data {
    std::string name;
    Builder builder;
  };
  std::shared_ptr<const Data> _data;
};

}  // namespace engine
