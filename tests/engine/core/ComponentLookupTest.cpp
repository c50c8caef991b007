/*
 * Looks components up by interface and by base class and compares each answer with the address the
 * compiler gives for that part of the object. Two objects hold classes that place the same
 * interface at different offsets. The lookups repeat on both in turn, so a place remembered for
 * one class and wrongly used for the other would show.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct IScored {
  virtual ~IScored() = default;
  virtual int Score() const = 0;
};
struct IPadding {
  virtual ~IPadding() = default;
  // Has data, so that IScored sits further into ScoredLater than into ScoredFirst.
  long padding[3] = {};
};
// The interface at a different place inside each class, so a cached place must be per class.
struct Plain final : Component {};
struct ScoredFirst final : Component, IScored {
  int Score() const override { return 1; }
};
struct ScoredLater final : Component, IPadding, IScored {
  int Score() const override { return 2; }
};
struct Base : Component {};
struct Derived final : Base {};

TEST(ComponentLookupTest, InterfacesAndBasesAreFoundAtTheirPlaceInEveryClassAgainAndAgain) {
  World world;
  GameObject& a = world.CreateObject("a");
  GameObject& b = world.CreateObject("b");
  a.AddComponent<Plain>();
  ScoredFirst& first = a.AddComponent<ScoredFirst>();
  b.AddComponent<Plain>();
  b.AddComponent<Derived>();
  ScoredLater& later = b.AddComponent<ScoredLater>();
  for (int round = 0; round < 3; ++round) {  // the first round learns, the others look up
    // ASSERT rather than EXPECT, because the Score calls below go through the returned pointer.
    ASSERT_EQ(a.GetComponent<IScored>(), static_cast<IScored*>(&first));
    ASSERT_EQ(b.GetComponent<IScored>(), static_cast<IScored*>(&later));
    EXPECT_EQ(a.GetComponent<IScored>()->Score(), 1);
    EXPECT_EQ(b.GetComponent<IScored>()->Score(), 2);
    EXPECT_EQ(a.GetComponent<Base>(), nullptr);
    EXPECT_NE(b.GetComponent<Base>(), nullptr);
    EXPECT_EQ(b.GetComponent<Base>(), b.GetComponent<Derived>());
    // The common base matches both Plain and ScoredFirst.
    EXPECT_EQ(a.GetComponents<Component>().size(), 2u);
    EXPECT_EQ(later.As<IPadding>(), static_cast<IPadding*>(&later));
    EXPECT_EQ(first.As<IPadding>(), nullptr);
  }
}

}  // namespace
}  // namespace engine
