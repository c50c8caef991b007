#include "engine/ai/NavAgent.h"

#include "engine/ai/NavArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void NavAgent::SetArea(NavArea* area) {
  _area.Reset(area);
  _areaLookedUp = true;
  _searched = false;
}

NavArea* NavAgent::ResolveArea() {
  if (!_areaLookedUp) {
    _areaLookedUp = true;
    _area.Reset(gameObject().GetComponentInParent<NavArea>());
    if (!_area) Log::Warning("navigation agent \"", gameObject().name(), "\" has no area above it; it walks straight");
  }
  return _area.get();
}

void NavAgent::SetDestination(Vec3 destination) {
  _destination = destination;
  _hasDestination = true;
}

void NavAgent::ResetPath() {
  _hasDestination = false;
  _searched = false;
  _path.clear();
  _next = 0;
}

void NavAgent::Teleport(Vec3 position) {
  transform().SetPosition(position);
  _path.clear();
  _next = 0;
  _searched = false;
}

void NavAgent::Teleport(Vec2 position) { Teleport(Vec3(position, transform().position().z)); }

bool NavAgent::SearchPath() {
  _sinceSearch = 0;
  _path.clear();
  _next = 0;
  if (!_hasDestination) {
    _searched = false;
    _status = NavPathStatus::Invalid;
    return false;
  }
  _searched = true;
  _searchedFor = _destination.xy();
  NavArea* area = ResolveArea();
  if (!area) {
    _path.push_back(_destination.xy());
    _status = NavPathStatus::Complete;
    return true;
  }
  _areaVersion = area->version();
  _path.reserve(area->map().maxWaypoints());  // once large enough, searches allocate nothing
  _status = area->FindPath(transform().position(), _destination, _path);
  if (_status == NavPathStatus::Complete) {
    _reportedUnreachable = false;
  } else {
    ReportUnreachable();
  }
  return _status != NavPathStatus::Invalid;
}

void NavAgent::ReportUnreachable() {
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
  if (const NavArea* area = _area.get(); area && area->version() != _areaVersion) return true;
  return _next >= _path.size() && _destination.xy() != _searchedFor;
}

void NavAgent::Update() {
  if (!_hasDestination) return;
  const float dt = world().time().deltaTime();
  _sinceSearch += dt;
  if (!canMove) return;
  if (SearchDue()) SearchPath();
  if (_next < _path.size() && speed > 0 && dt > 0) Advance(speed * dt);
}

void NavAgent::Advance(float distance) {
  Transform& t = transform();
  const Vec3 here = t.position();
  Vec2 at = here.xy();
  Vec2 heading{};
  while (distance > 0 && _next < _path.size()) {
    const Vec2 toNext = _path[_next] - at;
    const float gap = toNext.Length();
    if (gap <= distance) {
      at = _path[_next++];
      distance -= gap;
      if (gap > 1e-6f) heading = toNext;
    } else {
      at += toNext * (distance / gap);
      heading = toNext;
      distance = 0;
    }
  }
  t.SetPosition(Vec3(at, here.z));
  if (updateRotation && heading.SqrLength() > 1e-12f) t.SetUp(heading);
}

bool NavAgent::reachedDestination() const {
  return _hasDestination && _searched && _status == NavPathStatus::Complete && _next >= _path.size() &&
         _destination.xy() == _searchedFor;
}

float NavAgent::remainingDistance() const {
  if (!_hasDestination) return 0;
  Vec2 at = transform().position().xy();
  if (!_searched) return Vec2::Distance(at, _destination.xy());
  float total = 0;
  for (std::size_t i = _next; i < _path.size(); ++i) {
    total += Vec2::Distance(at, _path[i]);
    at = _path[i];
  }
  return total;
}

}  // namespace engine
