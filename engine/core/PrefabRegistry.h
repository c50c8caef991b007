// Object templates registered under resource paths such as "UI/CommonTip".
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Prefab.h"

namespace engine {

class PrefabRegistry {
 public:
  void Register(const std::string& path, Prefab::Builder builder);
  // The template under path, or an invalid one (logged) when none is registered.
  Prefab Find(std::string_view path) const;
  bool Contains(std::string_view path) const;

 private:
  std::map<std::string, Prefab, std::less<>> _prefabs;
};

}  // namespace engine
