/*
 * Checks which world points a box or a circle counts as inside once its object is moved, turned or
 * scaled, and that the list of enabled colliders holds only those of active objects in the world
 * asked for.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/CircleCollider2D.h"

namespace engine {
namespace {

TEST(ColliderTest, PointsInsideShapesThatTurnAndScale) {
  World world;
  GameObject& box = world.CreateObject("box");
  box.transform().SetLocalPosition({1, 1, 0});
  box.transform().SetLocalRotation(90);
  auto& b = box.AddComponent<BoxCollider2D>(Vec2{4, 1});  // turned: 1 wide, 4 high
  GameObject& ball = world.CreateObject("ball");
  ball.transform().SetLocalScale({2, 2, 1});
  auto& c = ball.AddComponent<CircleCollider2D>(0.5f);
  c.SetOffset({1, 0});  // local offset, scaled: centre at world (2, 0)
  // The box spans x 0.5 to 1.5 and y -1 to 3, so (2.9, 1) would be inside only if the turn were
  // ignored. The circle's radius is 0.5 * 2 = 1 around (2, 0), which leaves its object's own
  // position, (0, 0), outside.
  const struct {
    const Collider2D* collider;
    Vec2 point;
    bool inside;
  } cases[] = {
      {&b, {1, 2.9f}, true}, {&b, {1, 3.1f}, false}, {&b, {2.9f, 1}, false}, {&b, {1.4f, -0.9f}, true},
      {&c, {2, 0}, true},    {&c, {2.9f, 0}, true},  {&c, {3.1f, 0}, false}, {&c, {0, 0}, false},
  };
  for (const auto& t : cases)
    EXPECT_EQ(t.collider->OverlapPoint(t.point), t.inside) << t.point.x << "," << t.point.y;
}

TEST(ColliderTest, OnlyEnabledCollidersOfTheWorldAreListed) {
  World world;
  auto& a = world.CreateObject("a").AddComponent<CircleCollider2D>();
  GameObject& hidden = world.CreateObject("b");
  hidden.AddComponent<CircleCollider2D>();
  // Switching off the object is enough; the collider itself is not touched.
  hidden.SetActive(false);
  World other;
  other.CreateObject("c").AddComponent<CircleCollider2D>();
  EXPECT_EQ(Collider2D::Enabled(world), std::vector<Collider2D*>{&a});
}

}  // namespace
}  // namespace engine
