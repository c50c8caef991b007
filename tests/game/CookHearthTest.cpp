/*
 * Exercises a chef station: restoring and unlocking from a record, dish and attribute levels, the
 * cone of sight, timed cooking, taps and the hiding of the figure. Each test gets its chef from
 * MakeChef, which wires the blocks and the config and then calls Init with the counter's places.
 * The cooking tests set a made speed and run the loop, then look for a plate under a place. World,
 * loop, counter and places come from the shared fixture, so chef and counter move in the same
 * simulated time.
 */
#include "game/CookHearth.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/FixedStepDriver.h"
#include "game/Dish.h"
#include "game/Food.h"
#include "game/RingHearth.h"
#include "game/assets/ChefAssets.h"
#include "support/GameErrorText.h"
#include "support/RingHearthFixture.h"
#include "support/StationConfigs.h"

namespace game {
namespace {

// Dishes left out stay at level 0, and the attribute levels keep the record's own defaults.
CookHearthData Hired(int food1, int food2 = 0, int food3 = 0, int food4 = 0) {
  CookHearthData data;
  data.CookHearthState = CookHearthState::Unlock;
  data.Food1Level = food1;
  data.Food2Level = food2;
  data.Food3Level = food3;
  data.Food4Level = food4;
  return data;
}

// The serving counter at the origin, standing still unless a test turns it; the chef below
// it, looking up at it.
class CookHearthTest : public test::RingHearthFixture {
 protected:
  // The config and both blocks have to be set before Init, because Init already switches the
  // blocks to the restored state. Calling this twice in a test leaves unlockBlock and lockBlock
  // pointing at the second chef's children.
  CookHearth& MakeChef(int chefIndex, const CookHearthData& data, engine::Vec3 position = {0, -3, 0}) {
    engine::GameObject& object = world.CreateObject("CookHearth");
    object.transform().SetPosition(position);
    unlockBlock = &object.AddChild("Unlock");
    lockBlock = &object.AddChild("Lock");
    CookHearth& chef = object.AddComponent<CookHearth>();
    chef.config = ChefAssets::Build("american", chefIndex);
    chef.unlockBlock = unlockBlock;
    chef.lockBlock = lockBlock;
    chef.Init(ring->DishAreas(), test::StationConfigs::Chef(), data);
    return chef;
  }

  // Every place but the given ones is taken.
  void LeaveFree(const std::vector<std::size_t>& free) {
    // A lock alone makes a place taken, without a plate on it. Each place to be locked must still
    // be unlocked, since locking twice is an error.
    for (std::size_t k = 0; k < places.size(); ++k)
      if (std::find(free.begin(), free.end(), k) == free.end()) places[k]->SetLock(true);
  }

  // Looks only at the last child, so a plate is found from the moment it hangs under the place,
  // even while it is still moving there and ExistDish is false. A place without children gives
  // null.
  static Dish* PlateOn(const DishArea& place) {
    const engine::GameObject& object = place.gameObject();
    return object.childCount() > 0 ? object.GetChild(object.childCount() - 1)->GetComponent<Dish>() : nullptr;
  }

  engine::GameObject* unlockBlock = nullptr;
  engine::GameObject* lockBlock = nullptr;
};

// The four dish levels all differ, and so do the three attribute levels, so two fields swapped in
// restoring would show.
TEST_F(CookHearthTest, InitRestoresTheRecordAndShowsTheBlockOfTheState) {
  CookHearthData data = Hired(4, 3, 2, 1);
  data.ColorLevel = 1;
  data.FlavorLevel = 2;
  data.TasteLevel = 3;
  CookHearth& chef = MakeChef(0, data);
  EXPECT_EQ(chef.GetCookHearthData(), data);
  EXPECT_EQ(chef.GetFoodLevelByType(FoodType::Food2), 3);
  EXPECT_EQ(chef.GetAttributeLevel(CookHearthBuffType::Taste), 3);
  EXPECT_TRUE(unlockBlock->activeSelf());
  EXPECT_FALSE(lockBlock->activeSelf());

  // The blocks must follow a later change of state too, not only the one made in Init.
  chef.SetCookHearthState(CookHearthState::Lock);
  EXPECT_FALSE(unlockBlock->activeSelf());
  EXPECT_TRUE(lockBlock->activeSelf());
}

TEST_F(CookHearthTest, UnlockingHiresTheChefWithDishOneAtLevelOneOnlyOnce) {
  // The state keeps its default, which the check of the lock block shows to be locked. Dish one
  // starts at 0, so the level 1 read later can only come from Unlock.
  CookHearthData locked;
  locked.Food1Level = 0;
  CookHearth& chef = MakeChef(2, locked);
  EXPECT_TRUE(lockBlock->activeSelf());
  chef.Unlock();
  EXPECT_EQ(chef.CookHearthState(), CookHearthState::Unlock);
  EXPECT_EQ(chef.GetFoodLevelByType(FoodType::Food1), 1);
  EXPECT_TRUE(unlockBlock->activeSelf());
  EXPECT_FALSE(lockBlock->activeSelf());
  EXPECT_EQ(test::GameErrorText([&] { chef.Unlock(); }), "已经解锁");
}

// The casts step just past the ends: 3 after the three attributes, 4 and -1 around the four
// dishes. Reading, writing and the lock check each have to refuse, and the highest valid dish must
// still work afterwards.
TEST_F(CookHearthTest, TypesOutsideTheirEnumerationsAreRefused) {
  CookHearth& chef = MakeChef(0, Hired(1));
  const auto food = [](int value) { return static_cast<FoodType>(value); };
  EXPECT_EQ(test::GameErrorText([&] { (void)chef.GetAttributeLevel(static_cast<CookHearthBuffType>(3)); }), "不合法的类型");
  EXPECT_EQ(test::GameErrorText([&] { (void)chef.GetFoodLevelByType(food(4)); }), "不存在的类型");
  EXPECT_EQ(test::GameErrorText([&] { chef.SetFoodLevelByType(food(-1), 2); }), "不存在的类型");
  EXPECT_EQ(test::GameErrorText([&] { (void)chef.CheckIsLastLock(food(4)); }), "不存在的类型");
  chef.SetFoodLevelByType(FoodType::Food4, 2);
  EXPECT_EQ(chef.GetFoodLevelByType(FoodType::Food4), 2);
}

// CheckIsLastLock is true while the dish before is below level 4, and false for dish one, which
// has none before it. At levels 3,0,0,0 dish two is still barred; at 4,0,0,0 it opens, while dish
// three goes on waiting for dish two.
TEST_F(CookHearthTest, ADishCanBeBoughtOnlyOnceTheOneBeforeIsAtItsMaximum) {
  CookHearth& chef = MakeChef(0, Hired(1));
  struct Case {
    std::array<int, 4> levels;
    std::array<bool, 4> lastLock;
  };
  const Case cases[] = {
      {{1, 0, 0, 0}, {false, true, true, true}},
      {{3, 0, 0, 0}, {false, true, true, true}},
      {{4, 0, 0, 0}, {false, false, true, true}},
      {{4, 4, 3, 0}, {false, false, false, true}},
      {{4, 4, 4, 1}, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    // All four levels are set before the first check, because each answer depends on the level of
    // the neighbouring dish and the chef still carries the levels of the previous case.
    for (int t = 0; t < 4; ++t) chef.SetFoodLevelByType(static_cast<FoodType>(t), c.levels[static_cast<std::size_t>(t)]);
    for (int t = 0; t < 4; ++t)
      EXPECT_EQ(chef.CheckIsLastLock(static_cast<FoodType>(t)), c.lastLock[static_cast<std::size_t>(t)])
          << "food" << t + 1 << " at levels " << c.levels[0] << c.levels[1] << c.levels[2] << c.levels[3];
  }
}

// Levels 1, 2 and 3 are worth 1.2, 1.4 and 1.6, and they are added: levels 1, 2, 3 together give
// 4.2. With no attribute the factor is 1, since an empty sum of 0 would wipe out the value it
// multiplies.
TEST_F(CookHearthTest, TheAttributeFactorIsOneWithoutAttributesElseTheSumOfTheirValues) {
  CookHearth& chef = MakeChef(0, Hired(1));
  struct Case {
    int color, flavor, taste;
    float factor;
  };
  const Case cases[] = {
      {0, 0, 0, 1.0f},
      {1, 0, 0, 1.2f},
      {0, 0, 2, 1.4f},
      {1, 1, 0, 1.2f + 1.2f},
      {1, 2, 3, 1.2f + 1.4f + 1.6f},
  };
  for (const Case& c : cases) {
    chef.SetColorLevel(c.color);
    chef.SetFlavorLevel(c.flavor);
    chef.SetTasteLevel(c.taste);
    EXPECT_FLOAT_EQ(chef.AttributeFactor(), c.factor) << c.color << c.flavor << c.taste;
  }
  chef.SetColorLevel(1);
  chef.SetFlavorLevel(0);
  chef.SetTasteLevel(0);
  EXPECT_EQ(chef.ColorValue(), 1.2f);
  // A single attribute at level 0 is worth 0; the fallback to 1 belongs to the factor alone.
  EXPECT_EQ(chef.FlavorValue(), 0.0f);
}

TEST_F(CookHearthTest, GetMakeFoodConfigValuesTheCurrentPlateWithoutMakingIt) {
  CookHearth& chef = MakeChef(1, Hired(4, 3));  // hot pot: the pot and three Food2 ingredients
  chef.SetColorLevel(1);
  const std::vector<MakeFoodConfig> items = chef.GetMakeFoodConfig();
  ASSERT_EQ(items.size(), 3u);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The factor is single precision, so the expected value widens 1.2f instead of using 1.2; the
    // exact comparison would fail otherwise.
    EXPECT_EQ(items[i].Value, 25 * static_cast<double>(1.2f));
    // The three ingredients are entries 6, 7 and 8 of the config's list.
    EXPECT_EQ(items[i].FoodTemplate.sprite(), chef.config.hotPotFoods[6 + i].sprite());
  }
  for (const DishArea* place : places) EXPECT_EQ(PlateOn(*place), nullptr);
}

// Follows one delivery through its two stages. First the plate hangs under the place, which is
// locked and does not yet count as filled; after the move the place is released and holds the
// plate.
TEST_F(CookHearthTest, AHiredChefPutsEachPlateOnTheFirstFreePlaceInSightAndHandsItToTheCounter) {
  CookHearth& chef = MakeChef(0, Hired(4, 2));  // Chinese: two Food2 items
  chef.SetMadeSpeed(2);
  // Read before time runs. The counter stands still, so the front entry is still the chef's first
  // choice when the plate is due.
  const std::vector<engine::Ref<DishArea>> inSight = chef.GetWithinSightDishAreas(ring->DishAreas());
  ASSERT_FALSE(inSight.empty());
  DishArea& first = *inSight.front();

  loop.RunUntil([&] { return PlateOn(first) != nullptr; }, 1.0);
  Dish* plate = PlateOn(first);
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->Type(), DishType::Food);
  EXPECT_TRUE(first.Lock());  // on its way
  EXPECT_FALSE(first.ExistDish());
  // On its way from the chef to the place, its first step already taken.
  const engine::Vec3 from = chef.transform().position(), at = plate->transform().position(), to = first.transform().position();
  // The two partial distances add up to the whole only if the plate is on the straight line
  // between chef and place.
  EXPECT_NEAR(engine::Vec3::Distance(from, at) + engine::Vec3::Distance(at, to), engine::Vec3::Distance(from, to), 1e-4f);
  EXPECT_GT(engine::Vec3::Distance(at, to), 0.5f * engine::Vec3::Distance(from, to));

  // Slightly longer than the move, so that its last step is surely included.
  loop.RunFor(CookHearth::kPlateMoveSeconds + 0.02);
  EXPECT_FALSE(first.Lock());
  EXPECT_TRUE(first.ExistDish());
  EXPECT_EQ(plate->transform().localPosition(), engine::Vec3());
  // The counter has noticed the filled place and queued it once.
  EXPECT_EQ(ring->QueuedDishAreaCount(), 1u);

  Food* main = plate->TakeFood(1).get();
  Food* side = plate->TakeFood(2).get();
  ASSERT_TRUE(main && side);
  EXPECT_EQ(plate->TakeFood(3), nullptr);
  // Compared exactly: 0.8f is 0.800000011920929 as a double, and 50 times that gives these digits,
  // while a double 0.8 would give 40.
  EXPECT_EQ(main->value, 40.00000059604645);  // 25 x 2 x the single-precision 0.8
  EXPECT_EQ(side->value, 5.000000074505806);  // 25 x 2 x the single-precision 0.1
  const auto order = [](const Food& food) { return food.gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder(); };
  EXPECT_EQ(order(*main), order(*side) + 1);
}

TEST_F(CookHearthTest, TheHotPotIsDrawnAboveItsIngredients) {
  CookHearth& chef = MakeChef(1, Hired(2));
  chef.SetMadeSpeed(5);
  const engine::Ref<DishArea> first = chef.GetWithinSightDishAreas(ring->DishAreas()).front();
  ASSERT_TRUE(loop.RunUntil([&] { return PlateOn(*first) != nullptr; }, 1.0));
  const Dish& plate = *PlateOn(*first);
  ASSERT_EQ(plate.gameObject().childCount(), 3u);  // the pot and two ingredients
  const auto* pot = plate.gameObject().GetChild(0)->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(pot->sprite(), chef.config.hotPotFoods[0].sprite());
  EXPECT_EQ(pot->sortingOrder(), PlatePlan::kPotSortingOrder);
  // Child 0 is the pot, so the first ingredient is child 1.
  EXPECT_EQ(plate.gameObject().GetChild(1)->GetComponent<Food>()->value, 10.0);
}

TEST_F(CookHearthTest, CooksAtMadeSpeedOnlyWhileHiredAndNeverAtSpeedZero) {
  CookHearthData locked;
  CookHearth& chef = MakeChef(2, locked);
  const auto platesMade = [&] {
    int made = 0;
    // Counting places equals counting plates only because nobody takes a plate away here and a
    // place holds one at a time.
    for (const DishArea* place : places) made += PlateOn(*place) ? 1 : 0;
    return made;
  };
  // Set before the chef is hired, so that the three seconds that follow would bring plates if the
  // lock were not respected.
  chef.SetMadeSpeed(2);
  loop.RunFor(3);
  EXPECT_EQ(platesMade(), 0);  // locked
  chef.Unlock();
  // Four whole half seconds fit into 2.1; the spare tenth keeps the fourth plate clear of the end
  // of the run. Time spent locked must not be saved up, or there would be more.
  loop.RunFor(2.1);
  EXPECT_EQ(platesMade(), 4);  // one every half second
  chef.SetMadeSpeed(0);
  loop.RunFor(3);
  EXPECT_EQ(platesMade(), 4);  // speed level 0
}

TEST_F(CookHearthTest, TheChefWaitsForAFreePlaceToTurnIntoSightAndCooksInThatFrame) {
  CookHearth& chef = MakeChef(2, Hired(1), {0, -2.2f, 0});  // close to the counter: the near places are aside
  // The size of the list stands for "none found". The loop keeps the last place that is out of
  // sight.
  std::size_t aside = places.size();
  for (std::size_t k = 0; k < places.size(); ++k)
    if (chef.GetWithinSightDishAreas({places[k]}).empty()) aside = k;
  ASSERT_LT(aside, places.size());
  DishArea& place = *places[aside];
  LeaveFree({aside});
  chef.SetMadeSpeed(10);
  loop.RunFor(0.5);  // long past due, but no free place in sight
  EXPECT_EQ(PlateOn(place), nullptr);

  ring->SetSpeed(10);  // a turn in six seconds
  bool wasInSight = false;
  // The limit of 600 frames ends the loop if no plate ever comes.
  for (int frame = 0; frame < 600 && !PlateOn(place); ++frame) {
    loop.RunFrames(1);
    const bool inSight = !chef.GetWithinSightDishAreas({&place}).empty();
    // The plate has to appear in exactly the frame in which the place turns from unseen to seen.
    // One frame late fails here, because sight is gained and no plate is there.
    EXPECT_EQ(PlateOn(place) != nullptr, inSight && !wasInSight) << "frame " << frame;
    wasInSight = inSight;
  }
  // Needed because a place that never came into sight would satisfy the check in the loop in every
  // frame.
  EXPECT_NE(PlateOn(place), nullptr);
}

TEST_F(CookHearthTest, TheSightIsAFortyFiveDegreeConeAroundTheChefsUp) {
  CookHearth& chef = MakeChef(0, Hired(1), {0, 0, 0});
  chef.transform().SetRotation(90);  // looking along -x
  struct Case {
    engine::Vec3 position;
    bool inSight;
  };
  // With the chef at the origin, a position is also its direction. Against -x, 2.9 over 3 is about
  // 44.0 degrees and inside, 3.1 over 3 about 45.9 and outside. The chef's own position has no
  // direction and counts as unseen.
  const Case cases[] = {{{-3, 0}, true}, {{-3, 2.9f}, true}, {{-3, 3.1f}, false}, {{3, 0}, false},
                        {{0, 3}, false}, {{0, 0}, false}};
  for (const Case& c : cases) {
    DishArea& area = world.CreateObject("Place").AddComponent<DishArea>();
    area.transform().SetPosition(c.position);
    EXPECT_EQ(chef.GetWithinSightDishAreas({&area}).size(), c.inSight ? 1u : 0u) << c.position.x << "," << c.position.y;
  }
}

TEST_F(CookHearthTest, ATapOnTheHearthRaisesOnClick) {
  CookHearth& chef = MakeChef(0, Hired(1));
  int clicks = 0;
  const engine::Subscription subscription = chef.OnClick().Subscribe([&](CookHearth& tapped) {
    EXPECT_EQ(&tapped, &chef);
    ++clicks;
  });
  engine::InputSystem& input = engine::InputSystem::Of(world);
  input.InjectTap(chef.gameObject());
  loop.RunFrames(1);
  // A tap on another object must leave the count at one.
  input.InjectTap(ring->gameObject());
  loop.RunFrames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(CookHearthTest, SetRenderActiveShowsOrHidesTheFigureAndItsAnimation) {
  CookHearth& chef = MakeChef(0, Hired(1));
  // The animator sits on the figure, while the part that is hidden is the model below it.
  engine::GameObject& figure = chef.gameObject().AddChild("Chef");
  engine::GameObject& model = figure.AddChild("Model");
  chef.animator = &figure.AddComponent<engine::Animator>();
  chef.SetRenderActive(false);
  EXPECT_FALSE(model.activeSelf());
  EXPECT_FALSE(chef.animator->enabled());
  chef.SetRenderActive(true);
  EXPECT_TRUE(model.activeSelf());
  EXPECT_TRUE(chef.animator->enabled());
}

}  // namespace
}  // namespace game
