// A scene object: a named node of the hierarchy with a transform, an active flag,
// child objects it owns and components it owns.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  World& world() const { return *_world; }
  Scene* scene() const;
  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  GameObject* parent() const { return _parent; }
  // Moves the object under parent (null: a root of its scene). With worldPositionStays
  // the world position and rotation are kept, otherwise the local ones.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  std::size_t childCount() const { return _children.size(); }
  GameObject* GetChild(std::size_t index) const { return _children.at(index).get(); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // A descendant by name path ("Panel/Button"); null when there is none.
  GameObject* Find(std::string_view path) const;
  bool IsChildOf(const GameObject& ancestor) const;

  // Creates a child object (it becomes part of this object's scene).
  GameObject& AddChild(std::string name);

  template <typename T, typename... A>
  T& AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *component;
    static_cast<Component&>(ref)._classNumber = detail::ComponentClassNumber<T>();
    Attach(std::move(component));
    return ref;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (!c->_destroyed)
        if (auto* t = c->template As<T>()) return t;
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : _components)
      if (!c->_destroyed)
        if (auto* t = c->template As<T>()) found.push_back(t);
    return found;
  }

  // Searches this object, then its descendants depth-first.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }

  // Room for count more children, taken now rather than when the first of them arrives.
  void ReserveChildren(std::size_t count) { _children.reserve(_children.size() + count); }

  // Calls visit on each T of this object and its children, as GetComponentsInChildren
  // would list them, without making the list.
  template <typename T, typename Visit>
  void ForEachInChildren(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& c : _components)
      if (!c->_destroyed)
        if (auto* t = c->template As<T>()) visit(*t);
    for (const auto& child : _children) child->ForEachInChildren<T>(includeInactive, visit);
  }

  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->_parent)
      if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  // Destroys the object with its children and components at the end of the frame.
  void Destroy();

 private:
  friend class World;
  friend class Scene;
  friend class Component;
  friend class Transform;  // a transform's change reaches the children's

  void Attach(std::unique_ptr<Component> component);
  void UpdateActiveInHierarchy(bool parentActive);
  void KeepDestroyPromise(GameObject* parent);
  // Takes the child out of this object's list, handing back its ownership.
  std::unique_ptr<GameObject> Detach(GameObject& child);

  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& c : _components)
      if (!c->_destroyed)
        if (auto* t = c->template As<T>()) found.push_back(t);
    for (const auto& child : _children) child->CollectInChildren(found, includeInactive);
  }

  World* _world;
  Scene* _scene = nullptr;  // for roots; children take their root's scene
  GameObject* _parent = nullptr;
  Transform _transform;
  std::vector<std::unique_ptr<GameObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
};

}  // namespace engine
