/*
 * Answers walking queries in world space: points go into the object's local space, the NavMap
 * decides there, and resulting points are carried back out. Only x and y reach the map.
 */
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

bool NavArea::FindStraightPath(Vec3 from, Vec3 to, Vec2& end) const {
  const Transform& frame = transform();
  const Vec2 a = frame.InverseTransformPoint(from).xy();
  Vec2 b = frame.InverseTransformPoint(to).xy();
  // With nothing walkable this hands b back unchanged, so b is tested again below.
  if (!_map.IsWalkable(b)) b = _map.NearestWalkablePoint(b);
  if (!_map.IsWalkable(a) || !_map.IsWalkable(b) || !_map.IsClearLine(a, b)) return false;
  end = frame.TransformPoint(Vec3(b)).xy();
  return true;
}

}  // namespace engine
