// Walks its object over a navigation area towards a destination, on paths around the
// area's obstacles, at most `speed` units per second (scaled time), in the plane (x, y);
// the object's z is kept.
//
// Setting a destination does not search by itself: the agent searches when told to
// (SearchPath), when it has a destination but no path yet (also after Teleport), every
// `repathInterval` seconds, and when the area's layout changes. When it has walked its path to
// the end while the destination has moved on, it walks straight on to it if nothing is in the
// way, and searches otherwise. Nothing is searched or walked while
// `canMove` is false. A destination that cannot be reached is logged once; the agent walks
// to the nearest reachable point and stays there, never reporting it as reached.
// The path is walked in the parent's space, so a frame costs no world-space conversions; an
// agent whose parent moves walks along with it until its next search.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ai/NavPathStatus.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

class NavArea;
class Transform;

class NavAgent : public Component {
 public:
  float speed = 3.5f;           // maximum speed, units per second
  bool canMove = true;          // false holds the agent where it is, path and all
  float repathInterval = 0.5f;  // seconds between searches while walking; 0 or less: no timed searches
  bool updateRotation = true;   // turns the object's up direction along its walk

  // The area to walk on; by default the nearest NavArea above the object, found at the
  // first search. Without one the agent walks straight to its destination.
  void SetArea(NavArea* area);
  NavArea* area() const { return _area.get(); }

  void SetDestination(Vec3 destination) {  // inline: a chase sets it every frame
    _destination = destination;
    _hasDestination = true;
  }
  void SetDestination(Vec2 destination) { SetDestination(Vec3(destination)); }
  Vec3 destination() const { return _destination; }
  bool hasDestination() const { return _hasDestination; }
  // Forgets the destination and the path; the agent stands still.
  void ResetPath();

  // Searches a path from here to the destination now; false when there is no path.
  bool SearchPath();
  // Puts the object at position at once; the path is searched again from there.
  void Teleport(Vec3 position);
  void Teleport(Vec2 position);

  // At the end of a complete path to the current destination.
  bool reachedDestination() const;
  // The length of the path still ahead (straight to the destination before any search).
  float remainingDistance() const;
  NavPathStatus pathStatus() const { return _status; }
  // The waypoints of the current path in world coordinates, and the index of the next one.
  const std::vector<Vec2>& path() const { return _path; }
  std::size_t nextWaypoint() const { return _next; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  NavArea* ResolveArea();
  void ReservePath(const NavArea& area);
  bool SearchDue() const;
  void FollowMovedDestination();
  void Advance(float distance);
  void PathChanged();
  // Turns the object along the leg of the path it is on (leg: its index in the path).
  void FaceAlongLeg(std::size_t leg, Vec2 at);
  void ReportUnreachable();

  Ref<NavArea> _area;
  bool _areaLookedUp = false;
  Vec3 _destination{};
  bool _hasDestination = false;
  bool _searched = false;  // a path was searched for the current walk (cleared by Teleport)
  Vec2 _searchedFor{};
  std::uint64_t _areaVersion = 0;
  float _sinceSearch = 0;
  std::vector<Vec2> _path;       // world coordinates
  std::vector<Vec2> _localPath;  // the same in the parent's space, which Advance walks
  const Transform* _pathFrame = nullptr;
  float _localPerWorld = 1;
  std::size_t _facing = 0;  // the waypoint the object was last turned towards (path size: none)
  std::size_t _next = 0;
  NavPathStatus _status = NavPathStatus::Invalid;
  bool _reportedUnreachable = false;
  Vec2 _reportedFor{};
};

}  // namespace engine
