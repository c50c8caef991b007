#include "engine/ai/NavArea.h"

#include "engine/core/Transform.h"

namespace engine {

NavPathStatus NavArea::FindPath(Vec3 from, Vec3 to, std::vector<Vec2>& waypoints) {
  const Transform& frame = transform();
  const NavPathStatus status =
      _map.FindPath(frame.InverseTransformPoint(from).xy(), frame.InverseTransformPoint(to).xy(), waypoints);
  for (Vec2& point : waypoints) point = frame.TransformPoint(Vec3(point)).xy();
  return status;
}

bool NavArea::IsWalkable(Vec3 worldPoint) const {
  return _map.IsWalkable(transform().InverseTransformPoint(worldPoint).xy());
}

}  // namespace engine
