/*
 * Walks agents over a restaurant floor in fixed steps and checks the way they take, when they
 * search again and what they report on arrival. The fixture lays out the floor before it adds any
 * agent; a test then creates customers under the restaurant, gives them a destination and steps
 * the loop. Positions, paths and status are read between steps, so a check sees a finished frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ai/NavAgent.h"
#include "engine/ai/NavArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"

namespace engine {
namespace {

// A restaurant floor of 20 by 12 with a table of 4 by 8 in the middle; customers of radius 0.3.
class NavAgentTest : public ::testing::Test {
 protected:
  // The members below are already built when this body runs, so the area and the table can be used
  // here.
  NavAgentTest() {
    area.map().SetBounds(Rect(0, 0, 20, 12));
    area.map().SetAgentRadius(0.3f);
    area.map().AddObstacle(table);
  }

  // The depth of 5 differs from the default of zero, so a move that dropped it would show. At
  // speed 4 an agent covers 4 / 60, about 0.067, in a frame.
  NavAgent& Customer(Vec2 at) {
    GameObject& go = world.CreateObject("customer", &restaurant);
    go.transform().SetPosition(Vec3(at, 5));
    NavAgent& agent = go.AddComponent<NavAgent>();
    agent.speed = 4;
    return agent;
  }
  Vec2 Where(const NavAgent& agent) const { return agent.transform().position().xy(); }

  // The order counts: the driver, the restaurant and the area each need the member above, and the
  // world is destroyed last.
  World world;
  FixedStepDriver loop{world};
  GameObject& restaurant = world.CreateObject("restaurant");
  NavArea& area = restaurant.AddComponent<NavArea>();
  const Rect table{8, 2, 4, 8};
};

// A point on an edge is outside, so touching the table is not crossing it.
bool Inside(const Rect& r, Vec2 p) { return p.x > r.x && p.x < r.xMax() && p.y > r.y && p.y < r.yMax(); }

TEST_F(NavAgentTest, WalksAroundTheTableToItsDestinationWithoutCrossingIt) {
  NavAgent& agent = Customer({2, 6});
  agent.SetDestination(Vec2{18, 6});
  // Grown by 0.29, a hair less than the radius of 0.3: it spans x 7.71 to 12.29, so an agent
  // walking along x 7.7 does not count as inside.
  const Rect body{table.x - 0.29f, table.y - 0.29f, table.width + 0.58f, table.height + 0.58f};
  int frames = 0;
  // The cap of 600 frames, ten seconds, makes a stuck agent fail the check below instead of
  // looping for good.
  while (!agent.reachedDestination() && frames < 600) {
    loop.RunFrames(1);
    ++frames;
    ASSERT_FALSE(Inside(body, Where(agent))) << "frame " << frames;
  }
  ASSERT_TRUE(agent.reachedDestination());
  EXPECT_EQ(Where(agent), (Vec2{18, 6}));
  EXPECT_EQ(agent.transform().position().z, 5) << "the depth is kept";
  EXPECT_FLOAT_EQ(agent.remainingDistance(), 0);
  // Each slanted leg is about 7.14 and the side of the grown table 4.6, so 18.88 in all, or 4.72 s
  // at speed 4.
  const float around = 2 * Vec2::Distance({2, 6}, {7.7f, 1.7f}) + 4.6f;
  EXPECT_NEAR(static_cast<float>(frames) / 60.0f, around / agent.speed, 2.0f / 60.0f) << "at full speed all the way";
  // The last leg runs from (12.3, 1.7) to (18, 6), whose direction has an x of 5.7 / 7.14, about
  // 0.8.
  EXPECT_GT(agent.transform().up().x, 0.7f) << "facing the way it last walked";
}

TEST_F(NavAgentTest, CannotMoveHoldsItWhereItIsUntilReleased) {
  NavAgent& agent = Customer({2, 1});
  agent.SetDestination(Vec2{18, 1});
  loop.RunFor(1.0);
  agent.canMove = false;
  const Vec2 held = Where(agent);
  const float left = agent.remainingDistance();
  loop.RunFor(2.0);
  EXPECT_EQ(Where(agent), held);
  EXPECT_FALSE(agent.reachedDestination());
  agent.canMove = true;
  EXPECT_TRUE(loop.RunUntil([&] { return agent.reachedDestination(); }, left / agent.speed + 0.1));
}

TEST_F(NavAgentTest, TeleportJumpsAndWalksOnFromTheNewPlace) {
  NavAgent& agent = Customer({2, 6});
  agent.SetDestination(Vec2{18, 6});
  loop.RunFor(0.5);
  agent.Teleport(Vec2{15, 1});
  EXPECT_EQ(Where(agent), (Vec2{15, 1}));
  EXPECT_EQ(agent.transform().position().z, 5);
  loop.RunFrames(1);
  ASSERT_EQ(agent.path().size(), 1u) << "searched again from the new place: the goal is in plain sight";
  EXPECT_TRUE(loop.RunUntil([&] { return agent.reachedDestination(); }, Vec2::Distance({15, 1}, {18, 6}) / 4 + 0.1));
}

TEST_F(NavAgentTest, AnUnreachableDestinationIsLoggedOnceAndTheAgentStaysNearest) {
  // Grown by the radius, the left wall begins at x 13.7, which is 2.3 short of the goal; hence the
  // bound of 3 below.
  for (Rect wall : {Rect(14, 4, 4, 0.4f), Rect(14, 7.6f, 4, 0.4f), Rect(14, 4, 0.4f, 4), Rect(17.6f, 4, 0.4f, 4)})
    area.map().AddObstacle(wall);
  LogCapture log;
  NavAgent& agent = Customer({2, 6});
  agent.repathInterval = 0.5f;
  agent.SetDestination(Vec2{16, 6});
  loop.RunFor(8.0);
  const Vec2 stopped = Where(agent);
  loop.RunFor(2.0);
  EXPECT_EQ(Where(agent), stopped) << "stays at the nearest reachable point";
  EXPECT_LT(Vec2::Distance(stopped, {16, 6}), 3.0f);
  EXPECT_FALSE(agent.reachedDestination());
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);
  std::size_t warnings = 0;
  for (const auto& line : log.Lines()) warnings += line.find("cannot reach (16, 6)") != std::string::npos;
  EXPECT_EQ(warnings, 1u) << "twenty searches, one line";
}

TEST_F(NavAgentTest, SearchesAgainOnItsIntervalWhenArrivedAndWhenTheLayoutChanges) {
  NavAgent& agent = Customer({2, 1});
  agent.repathInterval = 0.5f;
  agent.SetDestination(Vec2{18, 1});
  loop.RunFrames(1);
  agent.SetDestination(Vec2{18, 11});  // the target moved: followed at the next search, not at once
  // After a quarter of a second the half-second interval has not run out, so the path still ends
  // at the old goal; 0.3 s more takes it past.
  loop.RunFor(0.25);
  EXPECT_EQ(agent.path().back(), (Vec2{18, 1}));
  loop.RunFor(0.3);
  EXPECT_EQ(agent.path().back(), (Vec2{18, 11}));

  agent.repathInterval = 0;  // no timed searches: a moved target is taken up on arrival
  agent.SetDestination(Vec2{1, 11});
  // The remaining distance belongs to the path being walked, so it reaches zero at (18, 11)
  // although the destination is already (1, 11).
  ASSERT_TRUE(loop.RunUntil([&] { return agent.remainingDistance() == 0; }, 10));
  loop.RunFrames(1);
  EXPECT_EQ(agent.path().back(), (Vec2{1, 11}));

  area.map().AddObstacle(Rect(4, 9, 2, 3));  // a new counter in the way: searched again at once
  loop.RunFrames(1);
  EXPECT_GT(agent.path().size(), 1u);
  EXPECT_TRUE(loop.RunUntil([&] { return agent.reachedDestination(); }, 10));
}

TEST_F(NavAgentTest, AgentsWalkOnlyOnTheirOwnRestaurantsFloor) {
  // A second restaurant further right, with its own table at the same local place; the
  // first restaurant's table lies on the straight line of an agent of the second.
  GameObject& other = world.CreateObject("other restaurant");
  other.transform().SetPosition(Vec3(100, 0));
  NavArea& otherArea = other.AddComponent<NavArea>();
  // The bounds are local to a restaurant placed at x 100, so they cover world x 0 to 120 and take
  // in the visitor, who starts at world x 2.
  otherArea.map().SetBounds(Rect(-100, 0, 120, 12));
  otherArea.map().SetAgentRadius(0.3f);
  otherArea.map().AddObstacle(table);
  GameObject& go = world.CreateObject("visitor", &other);
  go.transform().SetPosition(Vec3(2, 6));
  NavAgent& visitor = go.AddComponent<NavAgent>();
  visitor.SetDestination(Vec2{18, 6});  // world: crosses only the first restaurant's table
  NavAgent& local = Customer({2, 6});
  local.SetDestination(Vec2{18, 6});
  loop.RunFrames(1);
  EXPECT_EQ(visitor.area(), &otherArea);
  EXPECT_EQ(visitor.path().size(), 1u) << "straight: the first restaurant's table is not on its floor";
  EXPECT_EQ(local.path().size(), 3u);
  visitor.SetDestination(Vec2{118, 6});  // behind its own table
  // Searches directly, so the new path can be read without running a frame.
  visitor.SearchPath();
  EXPECT_EQ(visitor.path().size(), 3u);
  // The second corner is at local x 12.3, the table's right edge plus the radius, and 100 is added
  // for the restaurant.
  EXPECT_NEAR(visitor.path()[1].x, 112.3f, 0.01f) << "the local layout is placed with its restaurant";
}

}  // namespace
}  // namespace engine
