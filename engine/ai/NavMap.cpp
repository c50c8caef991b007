#include "engine/ai/NavMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// How far outside a grown obstacle its corner points and escape points lie, so that a line
// along an obstacle's side does not count as crossing it.
constexpr float kClearance = 1e-3f;
// A line must run this far inside an obstacle to count as crossing it.
constexpr float kCrossing = 1e-5f;
constexpr float kUnreached = std::numeric_limits<float>::infinity();

bool InsideOpen(const Rect& r, Vec2 p) { return p.x > r.x && p.x < r.xMax() && p.y > r.y && p.y < r.yMax(); }

// Narrows [t0, t1] to where start + t * delta lies strictly between lo and hi.
bool ClipToSlab(float start, float delta, float lo, float hi, float& t0, float& t1) {
  if (std::abs(delta) < 1e-12f) return start > lo && start < hi;
  float enter = (lo - start) / delta;
  float leave = (hi - start) / delta;
  if (enter > leave) std::swap(enter, leave);
  t0 = std::max(t0, enter);
  t1 = std::min(t1, leave);
  return t0 < t1;
}

bool CrossesOpen(const Rect& r, Vec2 a, Vec2 b) {
  const Vec2 d = b - a;
  float t0 = 0, t1 = 1;
  if (!ClipToSlab(a.x, d.x, r.x, r.xMax(), t0, t1)) return false;
  if (!ClipToSlab(a.y, d.y, r.y, r.yMax(), t0, t1)) return false;
  const float length = d.Length();
  return length < 1e-12f ? InsideOpen(r, a) : (t1 - t0) * length > kCrossing;
}

// The bounds of a segment, which rule out most obstacles before any clipping.
struct Span {
  float left, right, bottom, top;
  Span(Vec2 a, Vec2 b)
      : left(std::min(a.x, b.x)), right(std::max(a.x, b.x)), bottom(std::min(a.y, b.y)), top(std::max(a.y, b.y)) {}
  // A segment wholly on or beyond one of the rectangle's edges never runs inside it:
  // CrossesOpen's clipping finds an empty stretch for it too, rounding and all.
  bool Misses(const Rect& r) const { return right <= r.x || left >= r.xMax() || top <= r.y || bottom >= r.yMax(); }
};

Rect Grown(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

Vec2 ClampInto(const Rect& r, Vec2 p) { return {std::clamp(p.x, r.x, r.xMax()), std::clamp(p.y, r.y, r.yMax())}; }

}  // namespace

NavMap::NavMap(Rect bounds, float agentRadius) : _bounds(bounds), _radius(std::max(0.0f, agentRadius)) { Rebuild(); }

void NavMap::SetBounds(Rect bounds) {
  _bounds = bounds;
  Rebuild();
}

void NavMap::SetAgentRadius(float radius) {
  _radius = std::max(0.0f, radius);
  Rebuild();
}

void NavMap::AddObstacle(Rect obstacle) {
  _obstacles.push_back(obstacle);
  Rebuild();
}

void NavMap::ClearObstacles() {
  _obstacles.clear();
  Rebuild();
}

void NavMap::Rebuild() {
  ++_version;
  _floor = Grown(_bounds, -_radius);
  _hasFloor = _floor.width >= 0 && _floor.height >= 0;
  _blocks.clear();
  for (const Rect& o : _obstacles) _blocks.push_back(Grown(o, _radius));

  _corners.clear();
  for (const Rect& b : _blocks) {
    const Rect g = Grown(b, kClearance);
    for (Vec2 c : {g.min(), Vec2{g.xMax(), g.y}, g.max(), Vec2{g.x, g.yMax()}})
      if (IsWalkable(c)) _corners.push_back(c);
  }

  const std::size_t n = _corners.size();
  std::vector<float> lengths(n * n, -1.0f);  // row-major; -1 where the corners do not see each other
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (IsClearLine(_corners[i], _corners[j]))
        lengths[i * n + j] = lengths[j * n + i] = Vec2::Distance(_corners[i], _corners[j]);
  _links.clear();
  _firstLink.assign(1, 0);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j)
      if (lengths[i * n + j] >= 0) _links.push_back({static_cast<int>(j), lengths[i * n + j]});
    _firstLink.push_back(_links.size());
  }

  _fromStart.assign(n, -1.0f);
  _lineTested.assign(n, 0);
  _viaCost.assign(n, kUnreached);
  _viaPrevious.assign(n, -1);
  _cost.assign(n + 1, kUnreached);
  _estimate.assign(n + 1, 0.0f);
  _score.assign(n + 1, kUnreached);
  _previous.assign(n + 1, -1);
  _settled.assign(n + 1, 0);
}

bool NavMap::IsFree(Vec2 point) const {
  for (const Rect& b : _blocks)
    if (InsideOpen(b, point)) return false;
  return true;
}

bool NavMap::IsWalkable(Vec2 point) const { return _hasFloor && _floor.Contains(point) && IsFree(point); }

bool NavMap::IsClearLine(Vec2 a, Vec2 b) const {
  const Span span(a, b);
  for (const Rect& block : _blocks)
    if (!span.Misses(block) && CrossesOpen(block, a, b)) return false;
  return true;
}

Vec2 NavMap::NearestWalkablePoint(Vec2 point) const {
  if (!_hasFloor) return point;
  const Vec2 onFloor = ClampInto(_floor, point);
  if (IsFree(onFloor)) return onFloor;

  Vec2 best = point;
  float bestDistance = kUnreached;
  auto consider = [&](Vec2 candidate) {  // the nearer first: it is cheaper than the walkable test
    const float d = (candidate - point).SqrLength();
    if (d < bestDistance && IsWalkable(candidate)) {
      bestDistance = d;
      best = candidate;
    }
  };
  for (const Rect& b : _blocks) {
    if (!InsideOpen(b, onFloor)) continue;
    consider({b.x - kClearance, onFloor.y});
    consider({b.xMax() + kClearance, onFloor.y});
    consider({onFloor.x, b.y - kClearance});
    consider({onFloor.x, b.yMax() + kClearance});
  }
  if (bestDistance == kUnreached)  // every way out of the obstacles leads into another: take a corner
    for (Vec2 c : _corners) consider(c);
  return best;
}

NavPathStatus NavMap::FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& waypoints) {
  waypoints.clear();
  const bool fromWalkable = IsWalkable(from), toWalkable = IsWalkable(to);
  const Vec2 start = fromWalkable ? from : NearestWalkablePoint(from);
  const Vec2 goal = toWalkable ? to : NearestWalkablePoint(to);
  if (!(fromWalkable || IsWalkable(start)) || !(toWalkable || IsWalkable(goal))) return NavPathStatus::Invalid;
  if (start != from) waypoints.push_back(start);
  if (IsClearLine(start, goal)) {
    waypoints.push_back(goal);
    return NavPathStatus::Complete;
  }

  // A* over the corners, with the goal as node n; the start is the implicit source. A corner
  // starts at its straight distance from the start, and the line is tested only when the
  // search picks the corner at that cost: most corners never come to it. The search then
  // makes the very picks and updates it would make with every line tested beforehand.
  const int n = static_cast<int>(_corners.size());
  const auto rescore = [this](std::size_t k) { _score[k] = _cost[k] + _estimate[k]; };
  for (int i = 0; i < n; ++i) {
    const Vec2 c = _corners[static_cast<std::size_t>(i)];
    const auto k = static_cast<std::size_t>(i);
    _fromStart[k] = Vec2::Distance(start, c);
    _lineTested[k] = 0;
    _viaCost[k] = kUnreached;
    _viaPrevious[k] = -1;
    _cost[k] = _fromStart[k];
    _estimate[k] = Vec2::Distance(c, goal);
    rescore(k);
    _previous[k] = -1;
    _settled[k] = 0;
  }
  const auto goalIndex = static_cast<std::size_t>(n);
  _cost[goalIndex] = kUnreached;
  _estimate[goalIndex] = 0;
  _score[goalIndex] = kUnreached;
  _previous[goalIndex] = -1;
  _settled[goalIndex] = 0;

  bool found = false;
  for (;;) {
    // The first open node of the lowest score (ties go to the lower index). Scanned from the
    // end, which in the restaurants' layout meets the low scores sooner, so the best so far
    // changes less often.
    int pick = n;
    float pickScore = _score[goalIndex];
    for (int i = n - 1; i >= 0; --i) {
      const float score = _score[static_cast<std::size_t>(i)];
      if (score <= pickScore) {
        pickScore = score;
        pick = i;
      }
    }
    if (pickScore == kUnreached) break;
    if (pick == n) {
      found = true;
      break;
    }
    const auto p = static_cast<std::size_t>(pick);
    if (_previous[p] < 0 && !_lineTested[p]) {
      _lineTested[p] = 1;
      if (!IsClearLine(start, _corners[p])) {  // reached only through other corners, if at all
        _cost[p] = _viaCost[p];
        _previous[p] = _viaPrevious[p];
        rescore(p);
        continue;
      }
    }
    _settled[p] = 1;
    _score[p] = kUnreached;
    for (std::size_t l = _firstLink[p]; l < _firstLink[p + 1]; ++l) {
      const auto k = static_cast<std::size_t>(_links[l].corner);
      if (_settled[k]) continue;
      const float through = _cost[p] + _links[l].length;
      if (through < _viaCost[k]) {  // the cost is never above the cost through other corners
        _viaCost[k] = through;
        _viaPrevious[k] = pick;
        if (through < _cost[k]) {
          _cost[k] = through;
          _previous[k] = pick;
          rescore(k);
        }
      }
    }
    // The line to the goal is tested only from the corners the search settles on.
    const Vec2 corner = _corners[p];
    const float toGoal = IsClearLine(corner, goal) ? Vec2::Distance(corner, goal) : -1.0f;
    if (toGoal >= 0 && _cost[p] + toGoal < _cost[goalIndex]) {
      _cost[goalIndex] = _cost[p] + toGoal;
      _previous[goalIndex] = pick;
      rescore(goalIndex);
    }
  }

  if (found) {
    AppendRoute(_previous[goalIndex], waypoints);
    waypoints.push_back(goal);
    return NavPathStatus::Complete;
  }

  // Unreachable: end at the reached corner nearest to the goal, unless the start is nearer.
  int nearest = -1;
  float nearestDistance = Vec2::Distance(start, goal);
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (_settled[k] && _estimate[k] < nearestDistance) {
      nearestDistance = _estimate[k];
      nearest = i;
    }
  }
  if (nearest >= 0) {
    AppendRoute(_previous[static_cast<std::size_t>(nearest)], waypoints);
    waypoints.push_back(_corners[static_cast<std::size_t>(nearest)]);
  } else if (waypoints.empty()) {
    waypoints.push_back(start);
  }
  return NavPathStatus::Partial;
}

void NavMap::AppendRoute(int node, std::vector<Vec2>& waypoints) const {
  std::size_t length = 0;
  for (int i = node; i >= 0; i = _previous[static_cast<std::size_t>(i)]) ++length;
  const std::size_t base = waypoints.size();
  waypoints.resize(base + length);
  std::size_t at = base + length;
  for (int i = node; i >= 0; i = _previous[static_cast<std::size_t>(i)])
    waypoints[--at] = _corners[static_cast<std::size_t>(i)];
}

}  // namespace engine
