/*
 * Finds objects by path, matching the first segment against the roots and leaving the rest to
 * GameObject::Find.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}
Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& root : _roots) {
    if (root->IsDestroying() || root->name() != head) continue;
    if (slash == std::string_view::npos) return root.get();
    // Roots may share a name, so a failed search goes on to the next match.
    if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace engine
