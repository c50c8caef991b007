// The walkable floor of one area (a restaurant) placed in the scene: a NavMap in this object's
// local space. Navigation agents use the nearest one above them in the hierarchy (or the one
// they are given), so agents of different areas never see each other's obstacles.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ai/NavMap.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace engine {

class NavArea : public Component {
 public:
  // The floor's layout, in this object's local coordinates.
  NavMap& map() { return _map; }
  const NavMap& map() const { return _map; }
  std::uint64_t version() const { return _map.version(); }

  // NavMap::FindPath between world positions, with the waypoints in world coordinates.
  NavPathStatus FindPath(Vec3 from, Vec3 to, std::vector<Vec2>& waypoints);
  bool IsWalkable(Vec3 worldPoint) const;
  // Whether an agent on the floor at from may walk straight to to (or, when to is not
  // walkable, to its nearest walkable point); end receives that point in world coordinates.
  bool FindStraightPath(Vec3 from, Vec3 to, Vec2& end) const;

 private:
  NavMap _map;
};

}  // namespace engine
