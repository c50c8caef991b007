/*
 * Pins down the behaviour of a callback-driven list walk, a weighted picker and two singleton
 * bases. The walk and the picker are driven directly, with lambdas recording what was called. The
 * singleton tests need a World for the objects that carry the components and a FixedStepDriver
 * whose frames are run before the results of a destruction are checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "foundation/GameError.h"
#include "foundation/async/AsyncExt.h"
#include "foundation/async/RandomBuilder.h"
#include "foundation/async/Singleton.h"
#include "foundation/util/Singleton.h"

namespace foundation {
namespace {

TEST(AsyncExtTest, WalksInOrderOnlyAsNextIsCalledAndEndsWithTheCallback) {
  std::vector<std::string> seen;
  bool done = false;
  AsyncExt::ForEachAsync(std::vector<std::string>{}, [&](const std::string& s, std::function<void()>) { seen.push_back(s); },
                         [&] { done = true; });
  EXPECT_TRUE(done);  // an empty list: the callback at once, no block
  EXPECT_TRUE(seen.empty());

  done = false;
  // Keeps b's continuation beyond the ForEachAsync call, so the walk stands still in mid-list
  // until the test resumes it.
  std::function<void()> later;
  AsyncExt::ForEachAsync(
      std::vector<std::string>{"a", "b", "c"},
      [&](const std::string& s, std::function<void()> next) {
        seen.push_back(s);
        if (s == "b") later = next;  // b finishes later, from a callback
        else next();
      },
      [&] { done = true; });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(done);
  later();
  // The walk is already past b here, so a stale continuation that still advanced would show up as
  // an extra entry in seen.
  later();  // a second call changes nothing
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(done);

  done = false;
  AsyncExt::ForEachAsync(std::vector<int>{1, 2}, [](int, std::function<void()>) {}, [&] { done = true; });
  EXPECT_FALSE(done);  // a block that never calls next ends the walk there
}

TEST(RandomBuilderTest, PicksByCumulativeWeightAndRefusesAnEmptyAxis) {
  // The weights add up to 4, giving the points 0 to 3: apple owns 0, plum owns 1, 2 and 3, and
  // pear with weight 0 owns none.
  const RandomBuilder<std::string> picker(std::vector<std::pair<std::string, int>>{{"apple", 1}, {"pear", 0}, {"plum", 3}});
  EXPECT_EQ(picker.maxPoint, 4);
  EXPECT_EQ(picker.Pick(0), "apple");
  for (int r : {1, 2, 3}) EXPECT_EQ(picker.Pick(r), "plum");
  // GetNext draws at random, so the loop asserts only what no draw may give.
  for (int i = 0; i < 200; ++i) EXPECT_NE(picker.GetNext(), "pear");

  const RandomBuilder<std::string> empty(std::map<std::string, int>{});
  // Repeated because every call on an empty picker has to fail, not just the first.
  for (int i = 0; i < 3; ++i) {
    try {
      (void)empty.GetNext();
      FAIL() << "an empty picker gave an item";
    } catch (const GameError& e) {
      EXPECT_STREQ(e.what(), "产生器逻辑出错");
    }
  }
}

// One type for each base, as the two settle a duplicate in opposite ways: Manager follows the
// newest instance, Keeper stays with the first.
struct Manager : Singleton<Manager> {};
struct Keeper : util::Singleton<Keeper> {};

TEST(SingletonTest, TheNewestInstanceWinsAndAnOlderOneLeavesItAlone) {
  engine::World world;
  engine::FixedStepDriver loop(world);
  auto& first = world.CreateObject("first").AddComponent<Manager>();
  EXPECT_EQ(Manager::Ins(), &first);
  auto& second = world.CreateObject("second").AddComponent<Manager>();
  EXPECT_EQ(Manager::Ins(), &second);
  // The older instance goes while the newer one is registered; its teardown must not clear a slot
  // that no longer points to it.
  first.gameObject().Destroy();
  loop.RunFrames(1);
  EXPECT_EQ(Manager::Ins(), &second);
  second.gameObject().Destroy();
  loop.RunFrames(1);
  EXPECT_EQ(Manager::Ins(), nullptr);
}

TEST(SingletonTest, TheUtilityBaseKeepsTheFirstAndDestroysTheSecondsObject) {
  engine::World world;
  engine::FixedStepDriver loop(world);
  auto& first = world.CreateObject("first").AddComponent<Keeper>();
  // The returned reference is not kept, because this component's object is gone after the next
  // frame.
  world.CreateObject("second").AddComponent<Keeper>();
  loop.RunFrames(1);
  EXPECT_EQ(Keeper::Instance(), &first);
  EXPECT_EQ(world.Find("second"), nullptr);
  first.Destroy();  // the instance takes its object with it
  loop.RunFrames(2);
  EXPECT_EQ(world.Find("first"), nullptr);
  EXPECT_EQ(Keeper::Instance(), nullptr);
  // Once the first instance is gone the slot must be free again, or this one would be treated as a
  // duplicate.
  auto& third = world.CreateObject("third").AddComponent<Keeper>();
  EXPECT_EQ(Keeper::Instance(), &third);
}

}  // namespace
}  // namespace foundation
