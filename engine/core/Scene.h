// A named set of root objects; loading another scene destroys them all.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return _name; }
  std::size_t rootCount() const { return _roots.size(); }
  GameObject* GetRoot(std::size_t index) const { return _roots.at(index).get(); }
  // A root by name, or an object by path from a root ("Canvas/Panel").
  GameObject* Find(std::string_view path) const;

 private:
  friend class World;
  friend class GameObject;
  std::string _name;
  std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
