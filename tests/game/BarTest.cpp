/*
 * Runs a bar in a small world, frame by frame, to check its record, its lock state, the worth of a
 * glass and the pouring and handing out of glasses. MakeBar builds the object tree and connects it
 * before calling Init; a test then sets the pouring speed, runs the loop and looks at what hangs
 * under the places. Customers are stood in for by receivers that record the places given to them.
 * The list of places is shared by the helpers, so it has to match the bar under test.
 */
#include "game/Bar.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/FixedStepDriver.h"
#include "game/Dish.h"
#include "game/Food.h"
#include "game/assets/BarAssets.h"
#include "support/GameErrorText.h"
#include "support/RecordingReceiver.h"
#include "support/StationConfigs.h"

namespace game {
namespace {

// Wine one is owned in each record made here; only the two dearer wines vary.
BarData Hired(bool wine2 = false, bool wine3 = false) {
  BarData data;
  data.BarState = BarState::Unlock;
  data.IsUnlockWine1 = true;
  data.IsUnlockWine2 = wine2;
  data.IsUnlockWine3 = wine3;
  return data;
}

using Receiver = test::RecordingReceiver;

class BarTest : public ::testing::Test {
 protected:
  static constexpr int kPlaces = 4;

  Bar& MakeBar(const BarData& data) {
    engine::GameObject& object = world.CreateObject("Bar");
    object.transform().SetPosition({0, 3, 0});
    unlockBlock = &object.AddChild("Unlock");
    lockBlock = &object.AddChild("Lock");
    Bar& bar = object.AddComponent<Bar>();
    for (int k = 0; k < kPlaces; ++k) {
      engine::GameObject& place = object.AddChild("DishArea" + std::to_string(k));
      // Centres the four places under the bar: k = 0 gives x = -1.5 and k = 3 gives x = 1.5.
      place.transform().SetLocalPosition({static_cast<float>(k) - 1.5f, -1, 0});
      // Appends without clearing, so a test that makes a second bar must empty the list first or
      // it would keep pointers to the old bar's places.
      places.push_back(&place.AddComponent<DishArea>());
      bar.dishAreas.push_back(places.back());
    }
    bar.unlockBlock = unlockBlock;
    bar.lockBlock = lockBlock;
    bar.scriptConfg = BarAssets::Build("italian");
    bar.Init(test::StationConfigs::Bar(), data);
    return bar;
  }

  // Counts direct children of the places only. A glass still moving to its place is included, and
  // one given another parent is not.
  std::vector<Dish*> Glasses() const {
    std::vector<Dish*> glasses;
    for (const DishArea* place : places)
      for (std::size_t c = 0; c < place->gameObject().childCount(); ++c)
        if (Dish* glass = place->gameObject().GetChild(c)->GetComponent<Dish>()) glasses.push_back(glass);
    return glasses;
  }

  // Takes every glass off the bar, as customers would.
  void ClearBar() {
    for (DishArea* place : places)
      if (place->ExistDish()) place->TakeDish().gameObject().Destroy();
    // Destroyed objects go at the end of a frame, so one is run before glasses are counted again.
    loop.RunFrames(1);
  }

  // Must stay above the loop, which is constructed from it: members are initialized in the order
  // they are declared.
  engine::World world;
  engine::FixedStepDriver loop{world};
  std::vector<DishArea*> places;
  engine::GameObject* unlockBlock = nullptr;
  engine::GameObject* lockBlock = nullptr;
};

TEST_F(BarTest, InitRestoresTheRecordAndShowsTheBlockOfTheState) {
  BarData data = Hired(true);
  // The two levels differ, so reading one attribute for the other would fail.
  data.FlavorLevel = 2;
  data.TasteLevel = 1;
  Bar& bar = MakeBar(data);
  EXPECT_EQ(bar.GetData(), data);
  EXPECT_TRUE(unlockBlock->activeSelf());
  EXPECT_FALSE(lockBlock->activeSelf());
  EXPECT_TRUE(bar.CanSchedule());
  EXPECT_EQ(bar.GetBarAttributeLevelByType(BarManAttribute::Flavor), 2);
  EXPECT_EQ(bar.GetBarAttributeLevelByType(static_cast<BarManAttribute>(7)), 1);  // anything else is taste
  bar.SetBarAttributeLevelByType(BarManAttribute::Taste, 4);
  EXPECT_EQ(bar.TasteLevel(), 4);
}

TEST_F(BarTest, HiringOpensTheBarWithWineOneOnlyOnce) {
  Bar& bar = MakeBar(BarData{});
  EXPECT_EQ(bar.BarState(), BarState::Lock);
  EXPECT_FALSE(unlockBlock->activeSelf());
  EXPECT_TRUE(lockBlock->activeSelf());
  EXPECT_FALSE(bar.CanSchedule());
  bar.Unlock();
  EXPECT_EQ(bar.BarState(), BarState::Unlock);
  EXPECT_TRUE(bar.IsUnlockWine1());
  EXPECT_FALSE(bar.IsUnlockWine2());
  EXPECT_TRUE(unlockBlock->activeSelf());
  EXPECT_FALSE(lockBlock->activeSelf());
  EXPECT_TRUE(bar.CanSchedule());
  EXPECT_EQ(test::GameErrorText([&] { bar.Unlock(); }), "已经解锁");
}

TEST_F(BarTest, WinesAreBoughtInOrder) {
  Bar& bar = MakeBar(Hired());
  // The question is whether the wine before this one is still locked. With only wine one owned,
  // wine two answers false although it is itself locked, and wine three answers true.
  EXPECT_FALSE(bar.CheckIsLastLock(WineType::Wine1));
  EXPECT_FALSE(bar.CheckIsLastLock(WineType::Wine2));
  EXPECT_TRUE(bar.CheckIsLastLock(WineType::Wine3));
  bar.SetUnlockByType(WineType::Wine2, true);
  EXPECT_TRUE(bar.GetIsUnlockByType(WineType::Wine2));
  EXPECT_FALSE(bar.CheckIsLastLock(WineType::Wine3));
  // Wine two is owned by now, yet its answer turns true once wine one is locked again: its own
  // state plays no part.
  bar.SetUnlockByType(WineType::Wine1, false);
  EXPECT_TRUE(bar.CheckIsLastLock(WineType::Wine2));

  const auto other = static_cast<WineType>(3);
  bar.SetUnlockByType(other, true);  // nothing happens
  EXPECT_FALSE(bar.IsUnlockWine1());
  EXPECT_TRUE(bar.IsUnlockWine2());
  EXPECT_FALSE(bar.IsUnlockWine3());
  EXPECT_EQ(test::GameErrorText([&] { (void)bar.GetIsUnlockByType(other); }), "不存在的类型");
  EXPECT_EQ(test::GameErrorText([&] { (void)bar.CheckIsLastLock(other); }), "不存在的类型");
}

TEST_F(BarTest, AGlassIsWorthTheBestWineBoughtRaisedByTheAttributes) {
  Bar& bar = MakeBar(Hired());
  struct Case {
    bool wine2, wine3;
    int flavor, taste;
    double worth;
  };
  const double v1 = 30, v2 = 80, v3 = 150;
  // The comparison below is exact, so the factor is added up in single precision and only then
  // widened. Flavor 1 with taste 2 gives 1.1f + 1.2f, about 2.3, hence roughly 184 for wine two.
  const auto f = [](float value) { return static_cast<double>(value); };
  const Case cases[] = {
      {false, false, 0, 0, v1},
      {true, false, 0, 0, v2},
      {true, true, 0, 0, v3},
      {false, true, 0, 0, v3},
      {false, false, 1, 0, v1 * f(1.1f)},
      {true, false, 1, 2, v2 * f(1.1f + 1.2f)},
  };
  // One bar serves all the cases, so each sets all four inputs and nothing carries over. Owning
  // wine three without wine two still gives 150.
  for (const Case& c : cases) {
    bar.SetIsUnlockWine2(c.wine2);
    bar.SetIsUnlockWine3(c.wine3);
    bar.SetFlavorLevel(c.flavor);
    bar.SetTasteLevel(c.taste);
    EXPECT_EQ(bar.WineValue(), c.worth) << c.wine2 << c.wine3 << c.flavor << c.taste;
  }
}

TEST_F(BarTest, TheBarmanPoursOnlyTheWinesBought) {
  // A fixed seed makes the choice of pictures the same on each run.
  engine::Random::Seed(7);
  struct Case {
    BarData data;
    std::set<std::string> shown;
    double worth;
  };
  // The picture varies among the wines owned but the worth does not: in the second case a glass
  // showing Wine/1 is worth 80 too.
  const Case cases[] = {
      {Hired(), {"Wine/1"}, 30},
      {Hired(true), {"Wine/1", "Wine/2"}, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.worth);
    places.clear();
    Bar& bar = MakeBar(c.data);
    bar.SetMadeSpeed(20);
    std::set<std::string> shown;
    for (int round = 0; round < 10; ++round) {
      // Four glasses at 20 a second take 0.2 s; the rest lets the last one arrive, with 0.1 s to
      // spare.
      loop.RunFor(kPlaces / 20.0 + Bar::kGlassMoveSeconds + 0.1);
      const std::vector<Dish*> glasses = Glasses();
      ASSERT_EQ(glasses.size(), static_cast<std::size_t>(kPlaces));
      for (Dish* glass : glasses) {
        EXPECT_EQ(glass->Type(), DishType::Wine);
        // The glass's own sprite stays off; the picture collected below belongs to the drink in
        // it.
        EXPECT_FALSE(glass->gameObject().GetComponent<engine::SpriteRenderer>()->enabled());
        Food* drink = glass->TakeFood(1).get();
        ASSERT_NE(drink, nullptr);
        EXPECT_EQ(drink->value, c.worth);
        shown.insert(drink->gameObject().GetComponent<engine::SpriteRenderer>()->sprite().name);
      }
      ClearBar();
    }
    EXPECT_EQ(shown, c.shown);
    bar.gameObject().Destroy();
    loop.RunFrames(1);
  }
}

TEST_F(BarTest, ALockedBarNeverPours) {
  Bar& bar = MakeBar(BarData{});
  bar.SetMadeSpeed(10);
  // Long enough for some 30 glasses at this speed, had the bar been open.
  loop.RunFor(3);
  EXPECT_TRUE(Glasses().empty());
}

TEST_F(BarTest, WithEveryPlaceFullTheBarmanWaitsAndPoursInTheFrameOneIsFreed) {
  Bar& bar = MakeBar(Hired());
  bar.SetMadeSpeed(10);
  loop.RunFor(kPlaces / 10.0 + Bar::kGlassMoveSeconds + 0.2);
  ASSERT_EQ(Glasses().size(), static_cast<std::size_t>(kPlaces));
  loop.RunFor(1);  // long past due
  ASSERT_EQ(Glasses().size(), static_cast<std::size_t>(kPlaces));

  places[2]->TakeDish().gameObject().SetParent(nullptr);  // a customer carries it away
  // One frame is enough because the pour is already overdue; no new interval starts when the place
  // is freed.
  loop.RunFrames(1);
  EXPECT_EQ(Glasses().size(), static_cast<std::size_t>(kPlaces));
  EXPECT_TRUE(places[2]->Lock());  // the new glass is on its way
}

TEST_F(BarTest, FullPlacesGoToTheCustomersInTheOrderTheyAsked) {
  Bar& bar = MakeBar(Hired());
  Receiver& first = world.CreateObject("Client").AddComponent<Receiver>();
  Receiver& second = world.CreateObject("Client").AddComponent<Receiver>();
  bar.RequestDishArea(&first);
  bar.RequestDishArea(&second);
  bar.SetMadeSpeed(1);
  // Time for the first glass to be poured and to arrive, but not for a second, so just one
  // customer can be served.
  loop.RunFor(1.05 + Bar::kGlassMoveSeconds + 0.05);
  ASSERT_EQ(first.given.size(), 1u);
  EXPECT_TRUE(second.given.empty());
  EXPECT_EQ(bar.WaitingReceiverCount(), 1u);

  // A customer who leaves without the glass unlocks the place: the glass goes to the next one.
  first.given[0]->SetLock(false);
  loop.RunFrames(1);
  // Equal lists mean the second customer got the very same place.
  EXPECT_EQ(second.given, first.given);
}

TEST_F(BarTest, AtSpeedZeroNothingIsHandedOut) {
  Bar& bar = MakeBar(Hired());
  bar.SetMadeSpeed(5);
  loop.RunFor(1);
  // Makes sure that glasses are there before the request, so an empty bar cannot be the reason
  // nothing is given.
  ASSERT_FALSE(Glasses().empty());
  bar.SetMadeSpeed(0);
  Receiver& receiver = world.CreateObject("Client").AddComponent<Receiver>();
  bar.RequestDishArea(&receiver);
  loop.RunFor(1);
  EXPECT_TRUE(receiver.given.empty());
}

TEST_F(BarTest, ATapOnTheBarRaisesOnClick) {
  Bar& bar = MakeBar(BarData{});
  int clicks = 0;
  const engine::Subscription subscription = bar.OnClick().Subscribe([&](Bar& tapped) {
    EXPECT_EQ(&tapped, &bar);
    ++clicks;
  });
  engine::InputSystem& input = engine::InputSystem::Of(world);
  input.InjectTap(bar.gameObject());
  loop.RunFrames(1);
  // This tap goes to a child of the bar, inactive while the bar is locked, and must leave the
  // count at 1.
  input.InjectTap(*unlockBlock);
  loop.RunFrames(1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace game
