#include <gtest/gtest.h>

#include <vector>

#include "engine/ai/NavMap.h"

namespace engine {
namespace {

// A room of 20 by 12 with a table of 4 by 8 in the middle; agents of radius 0.3.
NavMap Room() {
  NavMap map(Rect(0, 0, 20, 12), 0.3f);
  map.AddObstacle(Rect(8, 2, 4, 8));
  return map;
}

float PathLength(Vec2 from, const std::vector<Vec2>& waypoints) {
  float total = 0;
  for (Vec2 p : waypoints) {
    total += Vec2::Distance(from, p);
    from = p;
  }
  return total;
}

// Every leg of the path keeps the agent's radius off the table (a hair of slack for rounding).
void ExpectClearOfTable(Vec2 from, const std::vector<Vec2>& waypoints) {
  NavMap strict(Rect(0, 0, 20, 12), 0.299f);
  strict.AddObstacle(Rect(8, 2, 4, 8));
  for (Vec2 p : waypoints) {
    EXPECT_TRUE(strict.IsClearLine(from, p)) << "(" << from.x << "," << from.y << ") to (" << p.x << "," << p.y << ")";
    from = p;
  }
}

struct PathCase {
  const char* name;
  Vec2 from, to;
  NavPathStatus status;
  std::size_t waypoints;
  Vec2 end;
  float length;
};

TEST(NavMapTest, FindsTheShortestWayAroundObstacles) {
  const float around = 2 * Vec2::Distance({2, 6}, {7.7f, 1.7f}) + 4.6f;  // past both lower (or upper) corners
  const std::vector<PathCase> cases = {
      {"in plain sight", {2, 1}, {18, 1}, NavPathStatus::Complete, 1, {18, 1}, 16},
      {"behind the table", {2, 6}, {18, 6}, NavPathStatus::Complete, 3, {18, 6}, around},
      {"to a seat inside the table's margin", {2, 6}, {7.9f, 6}, NavPathStatus::Complete, 1, {7.7f, 6}, 5.7f},
      {"to a point outside the room", {2, 6}, {-5, 6}, NavPathStatus::Complete, 1, {0.3f, 6}, 1.7f},
      {"from a seat inside the table's margin", {7.9f, 3}, {5, 3}, NavPathStatus::Complete, 2, {5, 3}, 0.2f + 2.7f},
  };
  NavMap map = Room();
  std::vector<Vec2> path;
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(map.FindPath(c.from, c.to, path), c.status);
    ASSERT_EQ(path.size(), c.waypoints);
    EXPECT_NEAR(path.back().x, c.end.x, 0.01f);
    EXPECT_NEAR(path.back().y, c.end.y, 0.01f);
    EXPECT_NEAR(PathLength(c.from, path), c.length, 0.01f);
    ExpectClearOfTable(path.front(), std::vector<Vec2>(path.begin() + 1, path.end()));
  }
}

// The grown table spans x 7.7 to 12.3 and y 1.7 to 10.3: lines along or onto its edges are
// clear, lines running inside it by more than a hair are not.
TEST(NavMapTest, ALineIsClearUnlessItRunsInsideAnObstacle) {
  struct LineCase {
    const char* name;
    Vec2 a, b;
    bool clear;
  };
  const std::vector<LineCase> cases = {
      {"along the bottom edge", {5, 1.7f}, {15, 1.7f}, true},
      {"just inside the bottom edge", {5, 1.71f}, {15, 1.71f}, false},
      {"up to the left edge", {2, 6}, {7.7f, 6}, true},
      {"a little way into the left edge", {2, 6}, {7.8f, 6}, false},
      {"from inside out", {10, 6}, {2, 6}, false},
      {"diagonally through the corner, outside", {6.7f, 2.7f}, {8.7f, 0.7f}, true},
      {"diagonally through the corner, into it", {6.7f, 0.7f}, {8.7f, 2.7f}, false},
      {"beside it, over its whole height", {13, 0.5f}, {13, 11.5f}, true},
      {"a point inside", {10, 6}, {10, 6}, false},
      {"a point on the edge", {7.7f, 6}, {7.7f, 6}, true},
  };
  const NavMap map = Room();
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(map.IsClearLine(c.a, c.b), c.clear);
    EXPECT_EQ(map.IsClearLine(c.b, c.a), c.clear) << "either way round";
  }
}

TEST(NavMapTest, AnEnclosedDestinationGivesAPartialPathToTheNearestReachablePoint) {
  NavMap map = Room();
  // A pen around (16, 6) whose walls close up once grown by the radius.
  for (Rect wall : {Rect(14, 4, 4, 0.4f), Rect(14, 7.6f, 4, 0.4f), Rect(14, 4, 0.4f, 4), Rect(17.6f, 4, 0.4f, 4)})
    map.AddObstacle(wall);
  std::vector<Vec2> path;
  EXPECT_EQ(map.FindPath({2, 6}, {16, 6}, path), NavPathStatus::Partial);
  ASSERT_FALSE(path.empty());
  EXPECT_LT(Vec2::Distance(path.back(), {16, 6}), 3.0f) << "ends at the pen's wall, as near as it gets";
  EXPECT_FALSE(map.IsWalkable({14.2f, 6}));
}

TEST(NavMapTest, SearchingAgainAllocatesNothing) {
  NavMap map = Room();
  std::vector<Vec2> path;
  path.reserve(map.maxWaypoints());
  const Vec2* storage = path.data();
  for (int i = 0; i < 20; ++i) map.FindPath({2, 6 + 0.1f * static_cast<float>(i)}, {18, 6}, path);
  EXPECT_EQ(path.data(), storage);
}

TEST(NavMapTest, NoFloorMeansNoPath) {
  NavMap map(Rect(0, 0, 0.4f, 10), 0.3f);  // narrower than an agent
  std::vector<Vec2> path;
  EXPECT_EQ(map.FindPath({0.2f, 1}, {0.2f, 9}, path), NavPathStatus::Invalid);
  EXPECT_TRUE(path.empty());
}

}  // namespace
}  // namespace engine
