/*
 * Each frame Update decides whether to search, to go on after a destination that has moved, or to
 * keep the path, and then Advance moves the object along it. The path is held twice, in world
 * coordinates and in the parent's space, with one index for both. PathChanged rebuilds the local
 * copy and restarts the walk at the first waypoint, so it has to follow a change to the world
 * path.
 */
#include "engine/ai/NavAgent.h"

#include <cmath>
#include <numbers>

#include "engine/ai/NavArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void NavAgent::SetArea(NavArea* area) {
  _area.Reset(area);
  // Set even for a null area, so that ResolveArea does not look for another one above the object.
  _areaLookedUp = true;
  _searched = false;
}

// Room for the longest path of the area the agent is made in, so that its first search
// (a frame or more later) allocates nothing. The area is looked up again at that search:
// an agent made before it is put in place finds the right one then.
void NavAgent::Awake() {
  if (const NavArea* area = gameObject().GetComponentInParent<NavArea>()) ReservePath(*area);
}

void NavAgent::ReservePath(const NavArea& area) {
  _path.reserve(area.map().maxWaypoints());  // once large enough, searches allocate nothing
  _localPath.reserve(_path.capacity());
}

NavArea* NavAgent::ResolveArea() {
  if (!_areaLookedUp) {
    _areaLookedUp = true;
    _area.Reset(gameObject().GetComponentInParent<NavArea>());
    if (!_area) Log::Warning("navigation agent \"", gameObject().name(), "\" has no area above it; it walks straight");
  }
  return _area.get();
}

void NavAgent::ResetPath() {
  _hasDestination = false;
  _searched = false;
  _path.clear();
  PathChanged();
}

// The destination is kept, and clearing _searched makes the next Update that may move search from
// the new position.
void NavAgent::Teleport(Vec3 position) {
  transform().SetPosition(position);
  _path.clear();
  PathChanged();
  _searched = false;
}

void NavAgent::Teleport(Vec2 position) { Teleport(Vec3(position, transform().position().z)); }

bool NavAgent::SearchPath() {
  _sinceSearch = 0;
  _path.clear();
  if (!_hasDestination) {
    PathChanged();
    _searched = false;
    _status = NavPathStatus::Invalid;
    return false;
  }
  _searched = true;
  // Kept to tell later whether the destination has moved since this search; z plays no part in
  // that.
  _searchedFor = _destination.xy();
  NavArea* area = ResolveArea();
  if (!area) {
    _path.push_back(_destination.xy());
    _status = NavPathStatus::Complete;
  } else {
    // SearchDue compares this with the area's current version to notice a changed layout.
    _areaVersion = area->version();
    ReservePath(*area);
    _status = area->FindPath(transform().position(), _destination, _path);
    if (_status == NavPathStatus::Complete) {
      _reportedUnreachable = false;
    } else {
      ReportUnreachable();
    }
  }
  PathChanged();
  return _status != NavPathStatus::Invalid;
}

void NavAgent::PathChanged() {
  _next = 0;
  _facing = _path.size();
  const Transform* parent = transform().parent();
  _pathFrame = parent;
  _localPath.reserve(_path.capacity());
  _localPath.clear();
  for (Vec2 point : _path) _localPath.push_back(parent ? parent->InverseTransformPoint(Vec3(point)).xy() : point);
  // Turns world distances into local ones: under a parent scaled by 2 the factor is 0.5, so a step
  // of 1 unit is 0.5 locally. A scale near zero gives 1 instead of a division by zero.
  const float scale = parent ? std::abs(parent->lossyScale().x) : 1.0f;
  _localPerWorld = scale > 1e-6f ? 1.0f / scale : 1.0f;
}

void NavAgent::ReportUnreachable() {
  // Repeated searches for the same unreachable point log once; a complete path clears the flag, so
  // a later failure is logged again.
  if (_reportedUnreachable && _reportedFor == _searchedFor) return;
  _reportedUnreachable = true;
  _reportedFor = _searchedFor;
  if (_status == NavPathStatus::Invalid) {
    Log::Warning("navigation agent \"", gameObject().name(), "\" has no walkable floor; it stays where it is");
  } else {
    const Vec2 end = _path.empty() ? transform().position().xy() : _path.back();
    Log::Warning("navigation agent \"", gameObject().name(), "\" cannot reach (", _searchedFor.x, ", ", _searchedFor.y,
                 "); it walks to the nearest reachable point (", end.x, ", ", end.y, ")");
  }
}

bool NavAgent::SearchDue() const {
  if (!_searched) return true;
  if (repathInterval > 0 && _sinceSearch >= repathInterval) return true;
  // The local path was computed for the former parent and does not fit the new one.
  if (gameObject().transform().parent() != _pathFrame) return true;  // inline: every frame
  const NavArea* area = _area.get();
  return area && area->version() != _areaVersion;
}

// Called once the path is walked to its end. Without an area the new destination becomes the only
// waypoint. _sinceSearch is left alone here, so timed searches keep their rhythm.
void NavAgent::FollowMovedDestination() {
  // A straight extension keeps a chase cheap: no search while the target stays in sight.
  Vec2 end = _destination.xy();
  const NavArea* area = _area.get();
  if (area && !(_status == NavPathStatus::Complete && area->FindStraightPath(transform().position(), _destination, end))) {
    SearchPath();
    return;
  }
  _path.clear();
  _path.push_back(end);
  _searchedFor = _destination.xy();
  PathChanged();
}

void NavAgent::Update() {
  if (!_hasDestination) return;
  const float dt = gameObject().world().time().deltaTime();  // inline: every agent, every frame
  // Counts on while canMove is false, so a timed search may be due as soon as the agent is
  // released.
  _sinceSearch += dt;
  if (!canMove) return;
  if (SearchDue()) {
    // A destination that moves while waypoints remain does not cause a search by itself; the old
    // path is walked on until a search is due or the path ends.
    SearchPath();
  } else if (_next >= _path.size() && _destination.xy() != _searchedFor) {
    FollowMovedDestination();
  }
  if (_next < _path.size() && speed > 0 && dt > 0) Advance(speed * dt);
}

// Spends the distance leg by leg: with 5 to go and legs of 3 and 4, the first is used up and the
// remaining 2 cover half of the second. The caller makes sure a waypoint is left, so the path is
// not empty when the last leg's index is computed.
void NavAgent::Advance(float distance) {
  Transform& t = gameObject().transform();
  const Vec3 here = t.localPosition();
  Vec2 at = here.xy();
  distance *= _localPerWorld;
  while (distance > 0 && _next < _localPath.size()) {
    const Vec2 toNext = _localPath[_next] - at;
    const float gap = toNext.Length();
    // Also takes waypoints at zero distance, so the division below has a gap greater than zero.
    if (gap <= distance) {
      at = _localPath[_next++];
      distance -= gap;
    } else {
      at += toNext * (distance / gap);
      distance = 0;
    }
  }
  t.SetLocalPosition(Vec3(at, here.z));
  if (!updateRotation) return;
  // The way ahead, or the last leg once arrived; the turn is set once per leg.
  const std::size_t leg = _next < _localPath.size() ? _next : _localPath.size() - 1;
  if (leg != _facing) FaceAlongLeg(leg, at);
}

void NavAgent::FaceAlongLeg(std::size_t leg, Vec2 at) {
  const Vec2 from = leg > 0 ? _localPath[leg - 1] : at;
  // Once arrived, the object stands on the last waypoint, so the heading comes from the waypoint
  // before it.
  const Vec2 heading = _next < _localPath.size() ? _localPath[leg] - at : _localPath[leg] - from;
  // Too short to give a direction, as after arriving on a path of one waypoint; the rotation stays
  // as it was.
  if (heading.SqrLength() < 1e-12f) return;
  _facing = leg;
  // Zero degrees points up the y axis: heading (0, 1) gives 0 and heading (1, 0) gives -90.
  transform().SetLocalRotation(std::atan2(-heading.x, heading.y) * (180.0f / std::numbers::pi_v<float>));
}

// The last comparison makes this false as soon as the destination moves in the plane, even before
// a new search.
bool NavAgent::reachedDestination() const {
  return _hasDestination && _searched && _status == NavPathStatus::Complete && _next >= _path.size() &&
         _destination.xy() == _searchedFor;
}

float NavAgent::remainingDistance() const {
  if (!_hasDestination) return 0;
  Vec2 at = transform().position().xy();
  if (!_searched) return Vec2::Distance(at, _destination.xy());
  float total = 0;
  // Adds the way to the next waypoint and then the legs after it; with the path walked to its end
  // the sum is 0.
  for (std::size_t i = _next; i < _path.size(); ++i) {
    total += Vec2::Distance(at, _path[i]);
    at = _path[i];
  }
  return total;
}

}  // namespace engine
