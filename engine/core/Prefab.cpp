/*
 * Builds objects from shared, immutable template data and keeps templates by path. Copies of a
 * Prefab share one name and builder.
 */
#include "engine/core/Prefab.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/World.h"

namespace engine {

const std::string& Prefab::name() const {
  static const std::string none;
  // Static, because the caller gets a reference that must outlive the call.
  return _data ? _data->name : none;
}

GameObject& Prefab::Instantiate(World& world, GameObject* parent, std::optional<Vec3> localPosition) const {
  if (!_data) throw std::logic_error("instantiating an empty template");
  GameObject& object = world.CreateObject(_data->name, parent);
  // Set before the builder runs, so the builder can read or override it.
  if (localPosition) object.transform().SetLocalPosition(*localPosition);
  _data->builder(object);
  return object;
}

void PrefabRegistry::Register(const std::string& path, Prefab::Builder builder) {
  const std::size_t slash = path.rfind('/');
  // The last path segment names the objects: "UI/CommonTip" gives "CommonTip". Registering a path
  // again replaces its template.
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  _prefabs.insert_or_assign(path, Prefab(std::move(name), std::move(builder)));
}

Prefab PrefabRegistry::Find(std::string_view path) const {
  auto it = _prefabs.find(path);
  if (it != _prefabs.end()) return it->second;
  Log::Error("no template registered under \"", path, "\"");
  return {};
}

bool PrefabRegistry::Contains(std::string_view path) const { return _prefabs.find(path) != _prefabs.end(); }

}  // namespace engine
