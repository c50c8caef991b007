#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A turning carrier, a tilted and scaled plate on it, an item on the plate and a part of the item.
struct Chain {
  Chain(World& world, const char* name) : carrier(world.CreateObject(name)) {
    carrier.transform().SetLocalPosition({3, -2, 0});
    plate.transform().SetLocalPosition({1.25f, 0.5f, -1});
    plate.transform().SetLocalRotation(17.3f);
    plate.transform().SetLocalScale({1.5f, 0.75f, 1});
    item.transform().SetLocalPosition({0.3f, -0.2f, 0});
    part.transform().SetLocalPosition({0.1f, 0.4f, 0});
    part.transform().SetLocalRotation(12);
  }
  GameObject& carrier;
  GameObject& plate = carrier.AddChild("plate");
  GameObject& item = plate.AddChild("item");
  GameObject& part = item.AddChild("part");
};

// What the renderer reads must be, to the bit, what turning the item back after each move gave.
TEST(TransformTest, KeepingUprightReadsAsTurningBackAfterEveryMove) {
  World world;
  Chain kept(world, "kept"), turnedBack(world, "turned back");
  kept.item.transform().SetKeepsUpright(true);
  kept.item.transform().SetRotation(0);
  for (float turn : {0.0f, 33.7f, 200.01f, -71.9f, 359.99f, 1e-3f}) {
    SCOPED_TRACE(turn);
    for (Chain* chain : {&kept, &turnedBack}) chain->carrier.transform().Rotate(turn);
    turnedBack.item.transform().SetRotation(0);
    const Transform &a = kept.item.transform(), &b = turnedBack.item.transform();
    EXPECT_EQ(a.localRotation(), b.localRotation());
    EXPECT_EQ(a.rotation(), b.rotation());
    const Vec3 corner = a.TransformPoint({0.5f, 0.5f, 0}), expected = b.TransformPoint({0.5f, 0.5f, 0});
    EXPECT_EQ(corner.x, expected.x);
    EXPECT_EQ(corner.y, expected.y);
    const Transform &partA = kept.part.transform(), &partB = turnedBack.part.transform();
    EXPECT_EQ(partA.position().x, partB.position().x);
    EXPECT_EQ(partA.position().y, partB.position().y);
    EXPECT_EQ(partA.rotation(), partB.rotation());
    EXPECT_EQ(partA.up().x, partB.up().x);
  }
}

TEST(TransformTest, KeepingUprightHoldsThroughAMoveAndLettingGoTurnsWithTheParentAgain) {
  World world;
  Chain chain(world, "chain");
  GameObject& hand = world.CreateObject("hand");
  hand.transform().SetLocalRotation(80);
  Transform& item = chain.item.transform();
  item.SetKeepsUpright(true);
  item.SetLocalRotation(30);  // its own rotation is its world rotation
  EXPECT_NEAR(item.rotation(), 30, 1e-3f);
  chain.item.SetParent(&hand);
  hand.transform().Rotate(45);
  EXPECT_NEAR(item.rotation(), 30, 1e-3f);
  EXPECT_NEAR(item.localRotation(), 360 - 95, 1e-3f);

  item.SetKeepsUpright(false);
  EXPECT_NEAR(item.rotation(), 30, 1e-3f);  // as it stood
  hand.transform().Rotate(10);
  EXPECT_NEAR(item.rotation(), 40, 1e-3f);
}

}  // namespace
}  // namespace engine
