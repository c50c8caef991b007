/*
 * Checks a place that holds one plate and can be locked. Whoever is on the way to it locks it,
 * then releases it just before putting or taking, since both are refused while it is locked. A
 * refused call reports a fixed text and leaves lock and plate as they were.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "game/Dish.h"
#include "game/DishArea.h"
#include "support/GameErrorText.h"

namespace game {
namespace {

class DishAreaTest : public ::testing::Test {
 protected:
  Dish& MakePlate() { return world.CreateObject("Dish").AddComponent<Dish>(); }

  // Has to stay above loop and area: members are built in the order of declaration, and both need
  // the world.
  engine::World world;
  engine::FixedStepDriver loop{world};
  DishArea& area = world.CreateObject("DishArea").AddComponent<DishArea>();
};

TEST_F(DishAreaTest, FollowsTheProtocolRoundTrip) {
  EXPECT_FALSE(area.Lock());
  EXPECT_FALSE(area.ExistDish());
  int fulls = 0;
  area.OnFull().AddListener([&] { ++fulls; });
  Dish& plate = MakePlate();

  area.SetLock(true);  // a producer brings a plate
  // The release must come first, because PutDish refuses a locked place, even for the one who
  // locked it.
  area.SetLock(false);
  area.PutDish(plate);
  EXPECT_EQ(fulls, 1);
  EXPECT_TRUE(area.ExistDish());

  area.SetLock(true);  // a receiver walks there
  area.SetLock(false);
  EXPECT_EQ(&area.TakeDish(), &plate);
  EXPECT_FALSE(area.ExistDish());
  // Taking a plate does not raise the event; only putting one did.
  EXPECT_EQ(fulls, 1);
}

// One refused call: prepare brings a new place into the state in question, act makes the call that
// must fail with the message.
struct Refusal {
  const char* name;
  std::function<void(DishArea&, Dish&)> prepare;
  std::function<void(DishArea&, Dish&)> act;
  const char* message;
};

TEST_F(DishAreaTest, RefusesWithTheExactMessageAndChangesNothing) {
  auto lock = [](DishArea& a, Dish&) { a.SetLock(true); };
  auto fill = [](DishArea& a, Dish& d) { a.PutDish(d); };
  auto nothing = [](DishArea&, Dish&) {};
  const Refusal refusals[] = {
      {"lock twice", lock, lock, "已经上锁"},
      {"release unlocked", nothing, [](DishArea& a, Dish&) { a.SetLock(false); }, "已经释放"},
      {"put on locked", lock, fill, "已经上锁，不能做任何做操作"},
      {"put on full", fill, [this](DishArea& a, Dish&) { a.PutDish(MakePlate()); }, "不能放，已经满了"},
      {"take from empty", nothing, [](DishArea& a, Dish&) { a.TakeDish(); }, "没有盘子，取不出来"},
      {"take from locked", [](DishArea& a, Dish& d) { a.PutDish(d); a.SetLock(true); },
       [](DishArea& a, Dish&) { a.TakeDish(); }, "已经上锁，不能做任何做操作"},
      {"check locked", lock, [](DishArea& a, Dish&) { a.CheckLock(); }, "已经上锁，不能做任何做操作"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    // A new place and plate for each case, because prepare changes them and a lock left over would
    // spoil the next case.
    DishArea& place = world.CreateObject("DishArea").AddComponent<DishArea>();
    Dish& plate = MakePlate();
    refusal.prepare(place, plate);
    // Noted after prepare, so the comparison covers the refused call alone.
    const bool lockBefore = place.Lock();
    const bool dishBefore = place.ExistDish();
    EXPECT_EQ(test::GameErrorText([&] { refusal.act(place, plate); }), refusal.message);
    EXPECT_EQ(place.Lock(), lockBefore);
    EXPECT_EQ(place.ExistDish(), dishBefore);
  }
}

TEST_F(DishAreaTest, ADestroyedPlateCountsAsNone) {
  Dish& plate = MakePlate();
  area.PutDish(plate);
  plate.gameObject().Destroy();
  // The frame lets the destruction take effect before the place is asked.
  loop.RunFrames(1);
  EXPECT_FALSE(area.ExistDish());
  EXPECT_EQ(test::GameErrorText([&] { area.TakeDish(); }), "没有盘子，取不出来");
  // An empty text means that nothing was refused: the place takes a new plate without the old one
  // being taken off first.
  EXPECT_EQ(test::GameErrorText([&] { area.PutDish(MakePlate()); }), "");
  EXPECT_TRUE(area.ExistDish());
}

}  // namespace
}  // namespace game
