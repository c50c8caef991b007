// The walkable floor of one area: a bounding rectangle minus axis-aligned obstacles, both kept
// clear by the agents' radius, with shortest-path search around the obstacles.
//
// The obstacles are grown by the radius and the bounds shrunk by it, so a path is a line the
// agent's centre may follow. Shortest paths around rectangles bend only at their corners,
// so the search runs over a graph of the grown obstacles' corners (the free ones), whose
// mutual visibility is worked out whenever the layout changes. A search runs A* over that
// small graph from the start and the destination, testing the line from the start to a
// corner only when it would take that line, and the line to the destination only from the
// corners it settles on; it allocates nothing once the output has room for maxWaypoints() points.
// Coordinates are the map's own (a restaurant's local space, say).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ai/NavPathStatus.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

class NavMap {
 public:
  NavMap() { Rebuild(); }
  NavMap(Rect bounds, float agentRadius);

  void SetBounds(Rect bounds);
  void SetAgentRadius(float radius);
  void AddObstacle(Rect obstacle);
  void ClearObstacles();

  Rect bounds() const { return _bounds; }
  float agentRadius() const { return _radius; }
  const std::vector<Rect>& obstacles() const { return _obstacles; }
  // Changes with every change of the layout, so agents know to search again.
  std::uint64_t version() const { return _version; }

  // Whether an agent's centre may stand at point.
  bool IsWalkable(Vec2 point) const;
  // The walkable point nearest to point: point itself when walkable, the nearest point just
  // outside the grown obstacle holding it (exact for one obstacle; where obstacles overlap,
  // the nearest such point outside all of them, else the nearest corner); point when nothing is walkable.
  Vec2 NearestWalkablePoint(Vec2 point) const;
  // Whether the straight line between two walkable points stays on the floor.
  bool IsClearLine(Vec2 a, Vec2 b) const;

  // Fills waypoints with the points to walk through after from: a first step out onto the
  // floor when from is not walkable, the corners to pass, and the end point.
  NavPathStatus FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& waypoints);
  std::size_t maxWaypoints() const { return _corners.size() + 2; }
  std::size_t cornerCount() const { return _corners.size(); }

 private:
  void Rebuild();
  bool IsFree(Vec2 point) const;
  // Writes into waypoints the corners leading to node (the goal when node is the corner count).
  void AppendRoute(int node, std::vector<Vec2>& waypoints) const;

  Rect _bounds{-1e6f, -1e6f, 2e6f, 2e6f};
  float _radius = 0;
  std::vector<Rect> _obstacles;
  std::uint64_t _version = 0;

  // Derived from the layout by Rebuild.
  Rect _floor;
  bool _hasFloor = false;
  std::vector<Rect> _blocks;
  std::vector<Vec2> _corners;
  struct Link {
    int corner;
    float length;
  };
  std::vector<Link> _links;  // the corners each corner sees, with their distances, corner by corner
  std::vector<std::size_t> _firstLink;  // where each corner's links begin in _links, and where the last ends

  // Search scratch, sized by Rebuild: corners first, then the goal.
  std::vector<float> _fromStart;  // straight-line distance from the start
  std::vector<std::uint8_t> _lineTested;  // whether the line from the start has been tested
  // The best cost through other corners, and the corner it comes from: a corner's cost
  // until the line from the start turns out to be blocked.
  std::vector<float> _viaCost;
  std::vector<int> _viaPrevious;
  std::vector<float> _cost;  // while the line from the start is untested, as if it were clear
  std::vector<float> _estimate;
  std::vector<float> _score;  // cost plus estimate while open; infinite once settled or while unreached
  std::vector<int> _previous;  // -1: reached straight from the start
  std::vector<std::uint8_t> _settled;
};

}  // namespace engine
