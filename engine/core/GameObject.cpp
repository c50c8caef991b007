/*
 * Keeps the tree of scene objects: who owns whom, which are active and which components they
 * carry. An object in the tree is owned by one list, its parent's children or its scene's roots,
 * and moving it hands its unique_ptr from one list to the other. Only roots hold a scene pointer.
 * The active state is cached per object and pushed down the tree when a flag or parent changes,
 * running component hooks on the way.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : Object(std::move(name)), _world(&world), _transform(*this) {}

GameObject::~GameObject() {
  // Components first: they may still look at their object while they go.
  _components.clear();
  _children.clear();
}

Scene* GameObject::scene() const {
  const GameObject* root = this;
  while (root->_parent) root = root->_parent;
  return root->_scene;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  UpdateActiveInHierarchy(_parent ? _parent->_activeInHierarchy : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && _activeSelf;
  // Nothing below can change either, as children depend only on this cached value. An object
  // switched off itself stops here when its parent turns on.
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  // Every component is told before the first hook runs, so that no hook meets a sibling with a
  // stale state.
  for (const auto& c : _components) c->NoteActiveInHierarchy(now);
  // Index loops: a hook may add components or children while we walk.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i].get();
    if (c->_destroyed) continue;
    // RunAwake also sends OnEnable, so a first activation needs no second call.
    if (now && !c->_awake) {
      c->RunAwake();
    } else if (c->_awake && c->_enabled) {
      c->RunEnableChange(now);
    }
    // A hook that switched the object back has already brought the rest up to date.
    if (_activeInHierarchy != now) return;
  }
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateActiveInHierarchy(_activeInHierarchy);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* p = _parent; p; p = p->_parent)
    if (p == &ancestor) return true;
  return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // A loop of parents would keep the climbs in scene() and IsChildOf from ending.
  if (parent == this || (parent && parent->IsChildOf(*this))) {
    Log::Error("cannot move \"", name(), "\" under itself or one of its children");
    return;
  }
  if (parent && !parent->lifeToken()->alive) {
    Log::Error("cannot move \"", name(), "\" under \"", parent->name(), "\", which is being destroyed");
    return;
  }
  // Read before the links change, since afterwards they would be worked out under the new parent.
  const Vec3 worldPosition = _transform.position();
  const float worldRotation = _transform.rotation();
  const Vec3 worldScale = _transform.lossyScale();

  // Holds the object between the two lists; without an owner it would be deleted.
  std::unique_ptr<GameObject> self;
  // Taken while the old parent link still leads to the root.
  Scene* home = scene();
  if (_parent) {
    self = _parent->Detach(*this);
  } else {
    auto& roots = _scene->_roots;
    auto it = std::find_if(roots.begin(), roots.end(), [this](const auto& r) { return r.get() == this; });
    self = std::move(*it);
    roots.erase(it);
  }
  _parent = parent;
  _transform._parent = parent ? &parent->_transform : nullptr;
  _transform.Changed();
  if (parent) {
    _scene = nullptr;
    parent->_children.push_back(std::move(self));
  } else {
    _scene = home ? home : &_world->activeScene();
    _scene->_roots.push_back(std::move(self));
  }

  if (worldPositionStays) {
    _transform.SetPosition(worldPosition);
    // One that keeps upright has kept its world rotation already (read back, it may differ in the last bit).
    if (!_transform.keepsUpright()) _transform.SetRotation(worldRotation);
    const Vec3 parentScale = parent ? parent->_transform.lossyScale() : Vec3::One();
    // A world scale of 2 under a parent scale of 4 becomes 0.5 locally; a parent scale of 0 leaves
    // the world value undivided.
    auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    _transform.SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                              divide(worldScale.z, parentScale.z)});
  }
  // Waits until the object is in its final place, because this may run hooks that look at it.
  UpdateActiveInHierarchy(parent ? parent->_activeInHierarchy : true);
  KeepDestroyPromise(parent);
}

// Under a parent that is being destroyed the object goes with it; and an object that was
// going with its old parent (or was destroyed itself) still goes when it moves away.
void GameObject::KeepDestroyPromise(GameObject* parent) {
  if (parent && parent->IsDestroying()) {
    if (!IsDestroying()) _world->MarkForDestroy(*this);
  } else if (IsDestroying() && lifeToken()->alive) {
    _world->_pendingDestroy.push_back({this, lifeToken(), this});
  }
}

// Leaves the child's own parent link alone, so the caller must reset it. Null when the child isn't
// in the list.
std::unique_ptr<GameObject> GameObject::Detach(GameObject& child) {
  auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
  if (it == _children.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  _children.erase(it);
  return owned;
}

int GameObject::GetSiblingIndex() const {
  const auto& list = _parent ? _parent->_children : _scene->_roots;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = _parent ? _parent->_children : _scene->_roots;
  const int from = GetSiblingIndex();
  if (from < 0) return;
  const int last = static_cast<int>(list.size()) - 1;
  // The index counts after removal: in A B C D, moving A to 2 gives B C A D. Values out of range
  // go to the nearer end.
  const int to = std::clamp(index, 0, last);
  auto owned = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(owned));
}

GameObject* GameObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : _children) {
    if (child->IsDestroying() || child->name() != head) continue;
    if (slash == std::string_view::npos) return child.get();
    // A dead end doesn't stop the search: of two children named Panel, the second is tried when
    // the first has no Button.
    if (GameObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

GameObject& GameObject::AddChild(std::string name) { return _world->CreateObject(std::move(name), this); }

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c._gameObject = this;
  c.NoteActiveInHierarchy(_activeInHierarchy);
  _components.push_back(std::move(component));
  // The owner and active state are set by now, and Awake comes last, when the hook can already
  // reach its object and world.
  _world->RegisterComponent(c);
  if (_activeInHierarchy) c.RunAwake();
}

void GameObject::Destroy() { _world->Destroy(*this); }

}  // namespace engine
