/*
 * Exercises how objects hang together: transforms under a parent, reparenting, lookup by path,
 * sibling order, scene loading and prefabs. Most checks read results straight after the call,
 * without running a frame, so changes to the hierarchy must take effect at once. Positions are
 * compared within a tolerance, because they pass through rotations in float.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(TransformTest, WorldPositionFollowsParentRotationAndScale) {
  World world;
  GameObject& ring = world.CreateObject("ring");
  ring.transform().SetLocalPosition({1, 2, 0});
  ring.transform().SetLocalRotation(90);
  ring.transform().SetLocalScale({2, 2, 1});
  GameObject& place = ring.AddChild("place");
  place.transform().SetLocalPosition({1, 0, -1});
  // Scale first, then rotation, then translation: (1, 0, -1) scales to (2, 0, -1), a quarter turn
  // counterclockwise gives (0, 2, -1), and adding (1, 2, 0) gives (1, 4, -1).
  ExpectNear(place.transform().position(), {1, 4, -1});
  EXPECT_NEAR(place.transform().rotation(), 90, 1e-4f);
  place.transform().SetPosition({3, 2, 0});
  // The same steps undone: (3, 2, 0) less the parent's position is (2, 0, 0), turned back it is
  // (0, -2, 0), and divided by the scale of 2 it is (0, -1, 0).
  ExpectNear(place.transform().localPosition(), {0, -1, 0});
}

TEST(TransformTest, RotationStaysInOneTurnAndUpFollowsIt) {
  World world;
  Transform& t = world.CreateObject("t").transform();
  t.SetLocalRotation(-90);
  EXPECT_FLOAT_EQ(t.localRotation(), 270);
  t.Rotate(450);
  // 270 + 450 = 720, which is two whole turns.
  EXPECT_NEAR(t.localRotation(), 0, 1e-3f);
  t.SetUp({1, 0});  // pointing right is a quarter turn clockwise
  EXPECT_NEAR(t.rotation(), 270, 1e-3f);
  EXPECT_NEAR(t.up().x, 1, 1e-5f);
  EXPECT_NEAR(t.up().y, 0, 1e-5f);
}

// The shortcuts for less than two turns must agree exactly with the general remainder.
TEST(TransformTest, RotationWithinTwoTurnsIsTheExactRemainder) {
  World world;
  Transform& t = world.CreateObject("t").transform();
  // The values sit on and just beside 360 and 720, where a shortcut could pick the wrong branch,
  // with some beyond two turns and some below zero.
  for (const float degrees : {360.0f, 360.00003f, 400.1f, 539.99f, 719.99994f, 720.0f, 1000.7f, -0.00001f, -359.9f}) {
    t.SetLocalRotation(degrees);
    float expected = std::fmod(degrees, 360.0f);
    if (expected < 0) expected += 360.0f;
    // Adding 360 to -0.00001 rounds to exactly 360 in float, which lies outside the range of one
    // turn, so it becomes 0.
    if (expected >= 360.0f) expected = 0.0f;
    EXPECT_EQ(t.localRotation(), expected) << degrees;
  }
}

TEST(TransformTest, SetParentKeepsWorldPlacementOrLocal) {
  World world;
  GameObject& table = world.CreateObject("table");
  table.transform().SetLocalPosition({5, 5, 0});
  table.transform().SetLocalRotation(30);
  GameObject& plate = world.CreateObject("plate");
  plate.transform().SetLocalPosition({1, 1, 0});
  plate.SetParent(&table, true);
  ExpectNear(plate.transform().position(), {1, 1, 0});
  EXPECT_NEAR(plate.transform().rotation(), 0, 1e-3f);
  plate.SetParent(nullptr, false);
  EXPECT_EQ(plate.parent(), nullptr);
  // Keeping the world rotation of 0 under a parent at 30 left a local rotation of -30, stored as
  // 330. Leaving with false keeps that local value, which is now the world rotation.
  EXPECT_NEAR(plate.transform().rotation(), 330, 1e-3f);
  EXPECT_EQ(world.activeScene().rootCount(), 2u);
}

TEST(HierarchyTest, FindByPathAndRefuseCycles) {
  World world;
  GameObject& canvas = world.CreateObject("Canvas");
  GameObject& panel = canvas.AddChild("Panel");
  GameObject& button = panel.AddChild("Button");
  EXPECT_EQ(canvas.Find("Panel/Button"), &button);
  EXPECT_EQ(world.Find("Canvas/Panel"), &panel);
  EXPECT_EQ(world.Find("Canvas/Missing"), nullptr);
  canvas.SetParent(&button);  // would make a cycle: refused
  EXPECT_EQ(canvas.parent(), nullptr);
  // IsChildOf looks past the direct parent: Panel stands between the two.
  EXPECT_TRUE(button.IsChildOf(canvas));
}

TEST(HierarchyTest, SiblingOrderCanBeChanged) {
  World world;
  GameObject& root = world.CreateObject("root");
  GameObject& a = root.AddChild("a");
  GameObject& b = root.AddChild("b");
  b.SetSiblingIndex(0);
  EXPECT_EQ(root.GetChild(0), &b);
  EXPECT_EQ(a.GetSiblingIndex(), 1);
}

TEST(SceneTest, LoadingDestroysRootsButKeepsSurvivors) {
  World world;
  int builds = 0;
  world.RegisterScene("Menu", [&](World& w) {
    ++builds;
    w.CreateObject("Board");
  });
  world.LoadScene("Menu");
  GameObject& client = world.CreateObject("Client");
  world.DontDestroyOnLoad(client);
  Ref<GameObject> board = world.Find("Board");
  ASSERT_TRUE(board);
  FixedStepDriver loop(world);
  loop.RunFrames(1);
  world.LoadScene("Menu");
  // The old board is gone as soon as LoadScene returns, and the Board found next is the one built
  // by the second run of the builder.
  EXPECT_FALSE(board);
  EXPECT_NE(world.Find("Board"), nullptr);
  EXPECT_EQ(world.Find("Client"), &client);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(world.activeScene().name(), "Menu");
}

TEST(PrefabTest, InstantiatesFreshCopiesUnderAParent) {
  World world;
  world.prefabs().Register("UI/CommonTip", [](GameObject& tip) { tip.AddChild("Text"); });
  GameObject& canvas = world.CreateObject("Canvas");
  Prefab prefab = world.prefabs().Find("UI/CommonTip");
  GameObject& first = prefab.Instantiate(world, &canvas, Vec3{1, 2, 0});
  GameObject& second = prefab.Instantiate(world, &canvas);
  EXPECT_NE(&first, &second);
  // The object is named after the last part of the prefab's path.
  EXPECT_EQ(first.name(), "CommonTip");
  EXPECT_NE(first.Find("Text"), nullptr);
  EXPECT_EQ(first.transform().localPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(canvas.childCount(), 2u);
  // An unknown path gives a prefab that reports itself invalid, so callers can test it before
  // instantiating.
  EXPECT_FALSE(world.prefabs().Find("UI/Missing").valid());
}

}  // namespace
}  // namespace engine
