// What a task, a timer or stream subscription, or a tween belongs to: a scene object or
// a component. Whatever an owner holds ends when the owner is destroyed.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class World;

class Owner {
 public:
  Owner(Component& component)  // NOLINT: every owner-taking call is given a component or an object
      : _world(&component.world()), _object(&component), _gameObject(&component.gameObject()) {}
  Owner(GameObject& object)  // NOLINT
      : _world(&object.world()), _object(&object), _gameObject(&object) {}

  World& world() const { return *_world; }
  Object& object() const { return *_object; }
  const std::shared_ptr<detail::LifeToken>& life() const { return _object->lifeToken(); }
  bool alive() const { return _object->lifeToken()->alive; }
  // The scene object's name, for log lines.
  const std::string& name() const { return _gameObject->name(); }

 private:
  World* _world;
  Object* _object;
  GameObject* _gameObject;
};

}  // namespace engine
