/*
 * Checks that world values worked out through a chain of parents stay right when something in the
 * chain changes after they were read. Two of the tests build twin chains in one world, treat them
 * alike but for a single difference, and compare the floats exactly, so a kept value has to equal
 * a newly computed one and not merely come close. The last test checks plain angles with a small
 * tolerance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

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
  // Members are initialised in the order they are declared, and each child is made from the member
  // above it, so this order must stay. The chain holds references only, so it must not be used
  // after its world is gone.
  GameObject& carrier;
  GameObject& plate = carrier.AddChild("plate");
  GameObject& item = plate.AddChild("item");
  GameObject& part = item.AddChild("part");
};

// Every world value the chain's objects show, in one list.
std::vector<float> WorldValues(const Chain& chain) {
  std::vector<float> values;
  for (const GameObject* object : {&chain.carrier, &chain.plate, &chain.item, &chain.part}) {
    const Transform& t = object->transform();
    // The inverse is sampled too, so a kept inverse that missed a change shows even when the
    // forward values are right.
    const Vec3 p = t.position(), corner = t.TransformPoint({0.5f, -0.25f, 1}), back = t.InverseTransformPoint({1, 1, 0});
    values.insert(values.end(), {p.x, p.y, p.z, t.rotation(), corner.x, corner.y, corner.z, back.x, back.y, t.up().x});
  }
  return values;
}

// World values once worked out are kept: after each kind of change they must read, to the
// bit, as in a twin that never read them.
TEST(TransformTest, KeptWorldValuesFollowEveryChangeAtOrAboveThem) {
  using Change = std::function<void(Chain&, GameObject& hand)>;
  // Local setters, world setters and changes of parent are mixed, on the carrier, the plate and
  // the item, because a change above an object must reach its values just as one on the object
  // itself does.
  const std::pair<const char*, Change> changes[] = {
      {"carrier moves", [](Chain& c, GameObject&) { c.carrier.transform().SetLocalPosition({-1, 4, 2}); }},
      {"carrier turns", [](Chain& c, GameObject&) { c.carrier.transform().Rotate(41.5f); }},
      {"plate scales", [](Chain& c, GameObject&) { c.plate.transform().SetLocalScale({0.5f, 2, 3}); }},
      {"plate slides", [](Chain& c, GameObject&) { c.plate.transform().Translate({0.25f, 1, 0}); }},
      {"plate placed in the world", [](Chain& c, GameObject&) { c.plate.transform().SetPosition({2, 2, 0}); }},
      {"plate turned in the world", [](Chain& c, GameObject&) { c.plate.transform().SetRotation(100); }},
      {"plate pointed", [](Chain& c, GameObject&) { c.plate.transform().SetUp({1, 1}); }},
      {"item turns", [](Chain& c, GameObject&) { c.item.transform().SetLocalRotation(-20); }},
      {"item keeps upright", [](Chain& c, GameObject&) { c.item.transform().SetKeepsUpright(true); }},
      {"item taken in hand", [](Chain& c, GameObject& hand) { c.item.SetParent(&hand); }},
      {"item put in hand as it lay", [](Chain& c, GameObject& hand) { c.item.SetParent(&hand, false); }},
      {"plate lifted off", [](Chain& c, GameObject&) { c.plate.SetParent(nullptr); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    // A new world for each change keeps one change from building on another.
    World world;
    GameObject& hand = world.CreateObject("hand");
    hand.transform().SetLocalPosition({-3, 1, 0});
    hand.transform().SetLocalRotation(250);
    Chain read(world, "read"), fresh(world, "fresh");
    for (Chain* chain : {&read, &fresh}) chain->carrier.transform().SetLocalRotation(63.1f);
    // The result is dropped on purpose: the call makes this twin work out its values before the
    // change. Without it both chains would be read for the first time afterwards and the
    // comparison would show nothing.
    WorldValues(read);
    change(read, hand);
    change(fresh, hand);
    EXPECT_EQ(WorldValues(read), WorldValues(fresh));
  }
}

// What the renderer reads must be, to the bit, what turning the item back after each move gave.
TEST(TransformTest, KeepingUprightReadsAsTurningBackAfterEveryMove) {
  World world;
  Chain kept(world, "kept"), turnedBack(world, "turned back");
  kept.item.transform().SetKeepsUpright(true);
  kept.item.transform().SetRotation(0);
  // The turns add up on the carrier: 0, 33.7, 233.71, 161.81, then 521.8, which is past a full
  // circle, and last a very small step.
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
    // The part hangs below the item, so it shows whether children also build on the upright
    // rotation.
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
  // The hand now stands at 80 + 45 = 125, so a world rotation of 30 needs a local one of 30 - 125
  // = -95, which reads as 265.
  EXPECT_NEAR(item.localRotation(), 360 - 95, 1e-3f);

  item.SetKeepsUpright(false);
  EXPECT_NEAR(item.rotation(), 30, 1e-3f);  // as it stood
  hand.transform().Rotate(10);
  // Letting go left the local rotation at 265. With the hand at 135 the sum is 400, which is 40
  // after a full circle.
  EXPECT_NEAR(item.rotation(), 40, 1e-3f);
}

}  // namespace
}  // namespace engine
