/*
 * Follows a customer through a visit: it asks the counter or the bar for a plate, accepts the
 * place offered, carries the plate off, eats it item by item, then tips or leaves angry. The first
 * tests check single steps with schedulers that merely record requests; the meal tests run
 * customers made from templates through simulated time. The last test joins a real counter, a
 * plate producer and a small driver that makes the customers' calls in order. Each step relies on
 * the state left by the one before, so the tests mostly watch ClientState, the lock on the place
 * and the remaining counts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/FixedStepDriver.h"
#include "game/Client.h"
#include "game/ClientMoneyPopup.h"
#include "game/ClientPop.h"
#include "game/Dish.h"
#include "game/DishArea.h"
#include "game/Food.h"
#include "game/Money.h"
#include "game/Extension.h"
#include "game/RingHearth.h"
#include "game/Seat.h"
#include "game/assets/ClientTemplates.h"
#include "support/RecordingScheduler.h"
#include "support/RingHearthFixture.h"

namespace game {
namespace {

// Holds one seat and two recording schedulers, one for food and one for wine, so a test can read
// which of them a customer asked without any plate being produced.
class ClientTest : public ::testing::Test {
 protected:
  ClientTest() {
    seat = &world.CreateObject("Seat").AddComponent<Seat>();
    foods = &world.CreateObject("Foods").AddComponent<test::RecordingScheduler>();
    wines = &world.CreateObject("Wines").AddComponent<test::RecordingScheduler>();
    exit = &world.CreateObject("Exit");
  }

  Client& MakeClient(int chance, int eatChance, int drinkChance) {
    engine::GameObject& object = world.CreateObject("Client");
    object.AddChild(Client::kRenderName);
    Client& client = object.AddComponent<Client>();
    client.chance = chance;
    client.eatChance = eatChance;
    client.drinkChance = drinkChance;
    // Init gives the customer its seat, while the seat's link back to the customer is set
    // separately on the next line. Tests that make several customers on this one seat clear that
    // link between them.
    client.Init(*seat, exit, foods, wines);
    seat->SetOwnClient(&client);
    return client;
  }

  engine::World world;
  engine::FixedStepDriver loop{world};
  Seat* seat = nullptr;
  test::RecordingScheduler* foods = nullptr;
  test::RecordingScheduler* wines = nullptr;
  engine::GameObject* exit = nullptr;
};

TEST_F(ClientTest, InitSeatsItAndWaitsForFood) {
  Client& client = MakeClient(1, 1, 0);
  EXPECT_EQ(client.OwnSeat(), seat);
  EXPECT_EQ(client.LeavePos().get(), exit);
  EXPECT_EQ(client.FoodsScheduler(), foods);
  EXPECT_EQ(client.WinesScheduler(), wines);
  EXPECT_EQ(client.State(), ClientState::WaitFood);
  EXPECT_TRUE(client.HaveNoFood());

  client.FreeSeat();
  EXPECT_EQ(client.OwnSeat(), nullptr);
  EXPECT_TRUE(seat->IsFree());
}

TEST_F(ClientTest, AcceptingAPlaceLocksItAndCountsOneCourse) {
  Client& client = MakeClient(2, 2, 0);
  DishArea& place = world.CreateObject("DishArea").AddComponent<DishArea>();
  // Accepting is the step that locks the place and uses up a course: chance goes from 2 to 1 and
  // the state moves from WaitFood to EatFood. The second offer below is refused because of that
  // state, so it must leave both its own lock and the count of 1 alone.
  EXPECT_TRUE(client.AllocDishArea(place));
  EXPECT_TRUE(place.Lock());
  EXPECT_EQ(client.OwnDishArea(), &place);
  EXPECT_EQ(client.Chance(), 1);
  EXPECT_EQ(client.State(), ClientState::EatFood);
  EXPECT_FALSE(client.HaveNoFood());

  DishArea& second = world.CreateObject("DishArea").AddComponent<DishArea>();
  EXPECT_FALSE(client.AllocDishArea(second));  // no longer waiting
  EXPECT_FALSE(second.Lock());
  EXPECT_EQ(client.Chance(), 1);

  client.FreeFood();  // leaving with the place still held
  EXPECT_FALSE(place.Lock());
  EXPECT_TRUE(client.HaveNoFood());
}

// The tree re-tests "has no food" only after the customer announces a change, so giving
// back a place (which changes no state) must be announced too.
TEST_F(ClientTest, EveryChangeOfItsPlateOrPlaceIsAnnounced) {
  Client& client = MakeClient(2, 2, 0);
  DishArea& place = world.CreateObject("DishArea").AddComponent<DishArea>();
  ASSERT_TRUE(client.AllocDishArea(place));
  // The order matters: the customer holds the place from the call above, so the first entry has
  // something to give back, and the second then sets the same place again.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"the place given back", [&] { client.FreeFood(); }},
      {"a place set", [&] { client.SetOwnDishArea(&place); }},
      {"the plate cleared", [&] { client.SetOwnDish(nullptr); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    // The life token's revision is what counts announcements. The state is compared as well, to
    // show that the revision moved without a change of state; how far it moved is left open.
    const std::uint32_t before = client.lifeToken()->revision;
    const ClientState state = client.State();
    change();
    EXPECT_EQ(client.State(), state);
    EXPECT_NE(client.lifeToken()->revision, before);
  }
}

// The counter offers a plate to a customer that cannot take it any more: the place stays
// unlocked and first in line for the next customer.
TEST_F(ClientTest, ARefusedPlaceStaysUnlockedAndQueued) {
  // Each spoil function makes the customer unfit to take a plate in a different way. The lambdas
  // capture nothing, so they convert to a plain function pointer.
  struct Case {
    const char* name;
    void (*spoil)(Client&);
  };
  const Case cases[] = {
      {"angry", [](Client& c) { c.Angry(); }},
      {"leaving happy", [](Client& c) { c.SetState(ClientState::HappyLeave); }},
      {"eating", [](Client& c) { c.SetState(ClientState::EatFood); }},
      {"destroyed this frame", [](Client& c) { c.gameObject().Destroy(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world and counter for each case keep the receiver and place queues from carrying
    // over, so the counts of 0 and 1 below belong to this case alone.
    engine::World here;
    engine::FixedStepDriver frames{here};
    RingHearth& ring = test::RingHearthFixture::Build(here.CreateObject("RingHearth"), 0);
    ring.SetSpeed(30);
    Client& client = here.CreateObject("Client").AddComponent<Client>();
    const engine::Ref<Client> handle = &client;
    client.SetFoodsScheduler(&ring);
    // The request is made while the customer can still take a plate, which puts it in the
    // counter's line. It is spoiled after the plate is put down but before the frame runs, so the
    // counter meets a receiver that was fit when it asked and is not any more.
    client.RequestFoodsOrWines();
    DishArea& place = *ring.dishAreas[4];
    place.PutDish(place.gameObject().AddChild("Dish").AddComponent<Dish>());
    c.spoil(client);
    frames.RunFrames(1);
    EXPECT_FALSE(place.Lock());
    EXPECT_EQ(ring.WaitingReceiverCount(), 0u);
    EXPECT_EQ(ring.QueuedDishAreaCount(), 1u);
    // In the destroyed case the customer is gone after the frame, so it is asked about its place
    // only while the handle still holds.
    if (handle) {
      EXPECT_EQ(handle->OwnDishArea(), nullptr);
    }
  }
}

// One row of the decision between food and wine: the counts before the request, whether the bar is
// open, how many requests each scheduler should get and the counts afterwards. One request takes
// one off the count of the kind asked for, and eatChance has no floor: with the bar closed,
// eatChance 0 and drinkChance 1 give a food request that leaves -1 and 1.
struct Choice {
  const char* name;
  int eatChance, drinkChance;
  bool barOpen;
  int foodRequests, wineRequests;
  int eatAfter, drinkAfter;
};

TEST_F(ClientTest, AsksTheBarOnlyWhenItIsOpenAndAWineIsDue) {
  const Choice choices[] = {
      {"no wine due", 1, 0, true, 1, 0, 0, 0},
      {"only wine due", 0, 1, true, 0, 1, 0, 0},
      {"bar closed: food even when none is due", 0, 1, false, 1, 0, -1, 1},
      {"nothing due: food anyway", 0, 0, true, 1, 0, -1, 0},
  };
  for (const Choice& c : choices) {
    SCOPED_TRACE(c.name);
    // Both schedulers belong to the fixture, so requests left from the previous row would be
    // counted again here.
    foods->requests.clear();
    wines->requests.clear();
    wines->open = c.barOpen;
    Client& client = MakeClient(1, c.eatChance, c.drinkChance);
    seat->SetOwnClient(nullptr);
    client.RequestFoodsOrWines();
    EXPECT_EQ(static_cast<int>(foods->requests.size()), c.foodRequests);
    EXPECT_EQ(static_cast<int>(wines->requests.size()), c.wineRequests);
    EXPECT_EQ(client.eatChance, c.eatAfter);
    EXPECT_EQ(client.drinkChance, c.drinkAfter);
    for (const auto& r : foods->requests) EXPECT_EQ(r.get(), &client);
    for (const auto& r : wines->requests) EXPECT_EQ(r.get(), &client);
  }
}

TEST_F(ClientTest, WithBothDueItTossesACoin) {
  // The fixed seed makes the run repeatable. A fair coin gives about 200 wines in 400 tosses, with
  // a standard deviation of 10, so the limits of 160 and 240 leave four deviations on either side.
  engine::Random::Seed(7);
  int wine = 0;
  constexpr int kTosses = 400;
  for (int i = 0; i < kTosses; ++i) {
    Client& client = MakeClient(1, 1, 1);
    seat->SetOwnClient(nullptr);
    const std::size_t before = wines->requests.size();
    client.RequestFoodsOrWines();
    const bool askedWine = wines->requests.size() > before;
    wine += askedWine ? 1 : 0;
    // Just the kind asked for is used up; the other stays due for a later request.
    EXPECT_EQ(client.drinkChance, askedWine ? 0 : 1);
    EXPECT_EQ(client.eatChance, askedWine ? 1 : 0);
  }
  EXPECT_GT(wine, kTosses * 4 / 10);
  EXPECT_LT(wine, kTosses * 6 / 10);
}

TEST_F(ClientTest, TakingThePlateCarriesItAboveTheCustomer) {
  struct Case {
    DishType type;
    float reach;
  };
  // The plate ends up at the customer's position plus reach along its up direction. At (2, 1) and
  // turned by 90 degrees, a wine lands at x = 2 - 0.8 = 1.2 and y = 1. The place stands at (5, 5),
  // so a plate left behind would fail the position checks.
  for (const Case& c : {Case{DishType::Food, 1.0f}, Case{DishType::Wine, 0.8f}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Client& client = MakeClient(1, 1, 0);
    seat->SetOwnClient(nullptr);
    client.transform().SetPosition({2, 1, 0});
    client.transform().SetRotation(90);  // facing left: up is (-1, 0)
    DishArea& place = world.CreateObject("DishArea").AddComponent<DishArea>();
    place.transform().SetPosition({5, 5, 0});
    Dish& plate = place.gameObject().AddChild("Dish").AddComponent<Dish>();
    plate.SetType(c.type);
    auto& sprite = plate.gameObject().AddChild("Food").AddComponent<engine::SpriteRenderer>();
    place.PutDish(plate);
    ASSERT_TRUE(client.AllocDishArea(place));

    client.TakeFood();
    // Taking the plate also gives the place back, unlocked and empty, so the counter can use it
    // again while the customer is still eating.
    EXPECT_FALSE(place.Lock());
    EXPECT_FALSE(place.ExistDish());
    EXPECT_EQ(client.OwnDishArea(), nullptr);
    EXPECT_EQ(client.OwnDish(), &plate);
    EXPECT_EQ(plate.gameObject().parent(), &client.gameObject());
    EXPECT_NEAR(plate.transform().position().x, 2 - c.reach, 1e-5);
    EXPECT_NEAR(plate.transform().position().y, 1, 1e-5);
    EXPECT_EQ(plate.transform().localRotation(), 0);
    EXPECT_EQ(sprite.sortingLayerName(), "HumanFood");
  }
}

TEST_F(ClientTest, SetRenderActiveShowsOrHidesTheFigure) {
  Client& client = MakeClient(1, 1, 0);
  // This is the child that MakeClient adds under kRenderName. The pointer is fetched once, while
  // the figure is showing, and used for both checks.
  engine::GameObject* figure = client.gameObject().Find(Client::kRenderName);
  client.SetRenderActive(false);
  EXPECT_FALSE(figure->activeSelf());
  client.SetRenderActive(true);
  EXPECT_TRUE(figure->activeSelf());
}

// --- eating and tipping, on customers made from their templates

struct Item {
  // The slot is where PutFood places the item on the plate. Slots are numbered from 1 here and may
  // have gaps.
  int slot;
  double value;
};

// Runs whole meals in frames of 0.02 s. Customers come from Seated and plates from Serve, and a
// listener on Eaten records what was paid and when, so tests can check amounts and timing after
// the items themselves are destroyed.
class ClientMealTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;
  static constexpr double kWaitRounding = 0.1;  // each wait ends on a frame

  ClientMealTest() {
    // Registration has to come first, because Seated looks the customer's template up in this
    // world's prefabs.
    ClientTemplates::Register(world.prefabs());
    engine::GameObject& restaurant = world.CreateObject("Restaurant");
    seat = &restaurant.AddChild("Seat").AddComponent<Seat>();
    foods = &restaurant.AddChild("Foods").AddComponent<test::RecordingScheduler>();
    wines = &restaurant.AddChild("Wines").AddComponent<test::RecordingScheduler>();
    // With the bar closed a customer asks for food, whatever its wine count, until a test opens
    // the bar.
    wines->open = false;
    factory = &restaurant.AddChild("ClientFactory");
  }

  // A customer of the first look, seated and given its counts; eating two items a second.
  Client& Seated(int chance, int eatChance, int drinkChance) {
    engine::GameObject& object =
        world.prefabs().Find(ClientTemplates::ClientPaths().front()).Instantiate(world, factory, engine::Vec3{3, 2, 0});
    Client& client = *object.GetComponent<Client>();
    // These replace the counts that came with the template, so a test's arithmetic does not depend
    // on which look is listed first.
    client.chance = chance;
    client.eatChance = eatChance;
    client.drinkChance = drinkChance;
    client.Init(*seat, nullptr, foods, wines);
    client.SetEatSpeed(2);
    seat->SetOwnClient(&client);
    // The value is copied out during the event because the food is destroyed once it is eaten. The
    // popup is kept as a Ref for the same reason: it may go before the test ends.
    client.Eaten().AddListener([this](Food& food, ClientMoneyPopup& popup) {
      credited.push_back(food.value);
      popups.push_back(&popup);
      eatenAt.push_back(world.time().time());
    });
    return client;
  }

  // Puts a plate with the items on a place and has the customer accept it and take it.
  Dish& Serve(Client& client, const std::vector<Item>& items) {
    DishArea& place = world.CreateObject("DishArea").AddComponent<DishArea>();
    Dish& plate = place.gameObject().AddChild("Dish").AddComponent<Dish>();
    for (const Item& item : items) {
      engine::GameObject& object = world.CreateObject("Food");
      // An order of 1 gives a known start for the drawing test, which expects 11 once the item is
      // being eaten.
      object.AddComponent<engine::SpriteRenderer>().SetSortingOrder(1);
      Food& food = object.AddComponent<Food>();
      food.value = item.value;
      plate.PutFood(food, item.slot);
    }
    place.PutDish(plate);
    // ASSERT_TRUE cannot be used here, since it returns without a value and this function returns
    // a reference. A refusal is reported, but the helper carries on. Accepting takes one off the
    // customer's chance.
    EXPECT_TRUE(client.AllocDishArea(place));
    client.TakeFood();
    return plate;
  }

  // Adds up what Eaten reported, not anything the customer keeps itself, so it gives a figure
  // independent of the tip.
  double Credited() const {
    double sum = 0;
    for (double value : credited) sum += value;
    return sum;
  }

  engine::World world;
  engine::FixedStepDriver loop{world, kFrame};
  Seat* seat = nullptr;
  test::RecordingScheduler* foods = nullptr;
  test::RecordingScheduler* wines = nullptr;
  engine::GameObject* factory = nullptr;
  std::vector<double> credited;
  std::vector<engine::Ref<ClientMoneyPopup>> popups;
  std::vector<double> eatenAt;
};

TEST_F(ClientMealTest, ThreeItemsPayTheirWorthAndAFifthInSinglePrecisionAsTip) {
  // The tip is a fifth of what was eaten, with the fifth held in single precision: 60 *
  // 0.20000000298023224 = 12.000000178813934. The check against 12.0 below fails if the factor
  // ever becomes a double 0.2, which would change the amounts paid.
  Client& client = Seated(1, 1, 0);
  Serve(client, {{1, 10}, {2, 20}, {3, 30}});
  bool done = false;
  client.EatFood([&] { done = true; });
  ASSERT_TRUE(loop.RunUntil([&] { return done; }, 10));
  EXPECT_EQ(credited, (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(Credited(), 60);
  EXPECT_EQ(client.State(), ClientState::HappyLeave);

  bool finished = false;
  client.PayTip([&] { finished = true; });
  ASSERT_TRUE(seat->Money);
  EXPECT_DOUBLE_EQ(seat->Money->Value, 12.000000178813934);
  EXPECT_NE(seat->Money->Value, 12.0);
  EXPECT_TRUE(client.clientPop->gameObject().activeSelf());
  EXPECT_EQ(client.clientPop->childRender->sprite(), client.clientPop->happy);
  // PayTip puts the money down at once but calls back about a second later: not yet at 0.9 s, done
  // by 1.05 s. A caller that destroys the customer in the callback therefore leaves the happy
  // bubble time to show.
  loop.RunFor(0.9);
  EXPECT_FALSE(finished);
  loop.RunFor(0.15);
  EXPECT_TRUE(finished);
}

TEST_F(ClientMealTest, TheTipPileOnTheTableOutlivesTheCustomer) {
  Client& client = Seated(1, 1, 0);
  client.transform().SetRotation(180);  // facing down: the table is below
  Serve(client, {{1, 5}});
  client.EatFood(nullptr);
  // One item at two a second needs 0.5 s of eating and a pause of 1 s, so the meal is over at 1.5
  // s and the tip is ready to be paid.
  loop.RunFor(2);
  client.PayTip(nullptr);
  const engine::Ref<Money> pile = seat->Money;
  ASSERT_TRUE(pile);
  // Hanging the pile on the restaurant instead of the customer is what lets it survive the Destroy
  // below. Its place still comes from the customer: from (3, 2), facing down, one unit ahead is
  // (3, 1), while its own rotation stays 0.
  EXPECT_EQ(pile->gameObject().parent(), factory->parent());  // the top of the customer's hierarchy
  EXPECT_NEAR(pile->transform().position().x, 3, 1e-5);
  EXPECT_NEAR(pile->transform().position().y, 1, 1e-5);
  EXPECT_EQ(pile->transform().rotation(), 0);
  client.FreeSeat();
  client.gameObject().Destroy();
  loop.RunFrames(1);
  EXPECT_TRUE(pile);
  EXPECT_EQ(seat->Money, pile);
}

TEST_F(ClientMealTest, EachItemTakesItsEatingTimeAndAPauseAndEmptySlotsCostNothing) {
  Client& client = Seated(1, 1, 0);
  // Slot 2 is left empty. If it cost an eating time and a pause, the second item would be paid at
  // 3.5 s instead of 2.0 s.
  Dish& plate = Serve(client, {{1, 4}, {3, 7}});
  const engine::Ref<Dish> plateRef = &plate;
  bool done = false;
  const double begin = world.time().time();
  client.EatFood([&] { done = true; });
  ASSERT_TRUE(loop.RunUntil([&] { return done; }, 10));
  EXPECT_EQ(credited, (std::vector<double>{4, 7}));
  // Items at 0.5 s and 0.5 + 1 + 0.5 s; the plate is cleared after the second pause.
  ASSERT_EQ(eatenAt.size(), 2u);
  EXPECT_NEAR(eatenAt[0] - begin, 0.5, kWaitRounding);
  EXPECT_NEAR(eatenAt[1] - begin, 2.0, kWaitRounding);
  EXPECT_NEAR(world.time().time() - begin, 3.0, kWaitRounding);
  // The callback comes before the plate is really gone; one more frame lets its destruction take
  // effect.
  loop.RunFrames(1);
  EXPECT_FALSE(plateRef);
  EXPECT_EQ(client.OwnDish(), nullptr);
  EXPECT_TRUE(client.HaveNoFood());
}

TEST_F(ClientMealTest, AnItemIsDrawnOverThePlateMovesToTheMouthAndVanishesAThirdOfTheWayIn) {
  Client& client = Seated(1, 1, 0);
  Dish& plate = Serve(client, {{2, 3}});
  for (auto* sprite : plate.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
    EXPECT_EQ(sprite->sortingLayerName(), "HumanFood");
  Food* item = plate.gameObject().GetComponentInChildren<Food>();
  ASSERT_NE(item, nullptr);
  auto* sprite = item->gameObject().GetComponent<engine::SpriteRenderer>();
  client.EatFood(nullptr);
  EXPECT_EQ(sprite->sortingLayerName(), "TableFood");
  EXPECT_EQ(sprite->sortingOrder(), 11);
  auto* animator = client.gameObject().GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->IsPlaying("Eat"));
  EXPECT_EQ(animator->speed(), 2);

  // An item takes 0.5 s at this pace, so it should vanish at about 0.167 s. The checks at 0.15 s
  // and 0.25 s lie on either side of that. All the runs here add up to 0.55 s, just past the
  // payment.
  loop.RunFor(0.15);  // under a third of the half second
  EXPECT_TRUE(sprite->enabled());
  loop.RunFor(0.1);
  EXPECT_FALSE(sprite->enabled());
  // Paying destroys the item, so from here on it is watched through a Ref instead of the raw
  // pointer.
  const engine::Ref<Food> eaten = item;
  loop.RunFor(0.24);  // the half second is over: at the customer's mouth, not yet paid
  ASSERT_TRUE(eaten);
  EXPECT_NEAR(eaten->transform().position().x, client.transform().position().x, 1e-3);
  EXPECT_NEAR(eaten->transform().position().y, client.transform().position().y, 1e-3);
  EXPECT_TRUE(credited.empty());
  loop.RunFor(0.06);
  EXPECT_EQ(credited.size(), 1u);
  EXPECT_FALSE(eaten);
}

struct NextState {
  const char* name;
  int chance, eatChance, drinkChance;
  bool barOpen;
  ClientState after;
};

// The rule behind the table: with no course left the customer goes, whatever else is due.
// Otherwise it waits again if eatChance is not zero, a negative count included, or if a wine is
// due and the bar is open. In all other cases it leaves happy.
TEST_F(ClientMealTest, AfterAPlateItAsksForMoreOnlyWhileCoursesAreDueAndCanBeServed) {
  // The counts as they stand once the plate was asked for and accepted.
  const NextState cases[] = {
      {"last course, food and wine still due", 0, 1, 1, true, ClientState::HappyLeave},
      {"another plate due", 1, 1, 0, false, ClientState::WaitFood},
      {"a plate asked for beyond the count", 1, -1, 0, false, ClientState::WaitFood},
      {"only wine due, bar open", 1, 0, 1, true, ClientState::WaitFood},
      {"only wine due, bar closed", 1, 0, 1, false, ClientState::HappyLeave},
      {"nothing due", 1, 0, 0, true, ClientState::HappyLeave},
  };
  for (const NextState& c : cases) {
    SCOPED_TRACE(c.name);
    seat->SetOwnClient(nullptr);
    // One is added because accepting the plate in Serve takes it off again. The other two counts
    // go in unchanged: no request is made here, so nothing lowers them.
    Client& client = Seated(c.chance + 1, c.eatChance, c.drinkChance);
    wines->open = c.barOpen;
    Serve(client, {{1, 1}});
    bool done = false;
    client.EatFood([&] { done = true; });
    ASSERT_TRUE(loop.RunUntil([&] { return done; }, 10));
    EXPECT_EQ(client.State(), c.after);
    client.gameObject().Destroy();
  }
}

TEST_F(ClientMealTest, TwoPlatesThenHappyWhenTwoAreDue) {
  Client& client = Seated(2, 2, 0);
  for (int plate = 0; plate < 2; ++plate) {
    SCOPED_TRACE(plate);
    ASSERT_EQ(client.State(), ClientState::WaitFood);
    // Each round uses one of both counts: the request lowers eatChance and accepting lowers
    // chance. Both go 2, 1, 0, so the customer waits again after the first plate and leaves happy
    // after the second.
    client.RequestFoodsOrWines();
    Serve(client, {{1, 10}});
    bool done = false;
    client.EatFood([&] { done = true; });
    ASSERT_TRUE(loop.RunUntil([&] { return done; }, 10));
  }
  EXPECT_EQ(foods->requests.size(), 2u);
  EXPECT_EQ(client.State(), ClientState::HappyLeave);
  EXPECT_EQ(Credited(), 20);
}

TEST_F(ClientMealTest, AnAngryCustomerLeavesNoTip) {
  Client& client = Seated(2, 2, 0);
  client.RequestFoodsOrWines();
  Serve(client, {{1, 50}});
  bool done = false;
  client.EatFood([&] { done = true; });
  ASSERT_TRUE(loop.RunUntil([&] { return done; }, 10));
  // One course is still due, so the customer has a tip saved up but has not reached the point of
  // paying it. That is the situation in which anger has to forfeit it.
  ASSERT_EQ(client.State(), ClientState::WaitFood);
  EXPECT_EQ(client.TipValue(), 10.000000149011612);  // a fifth of 50, the fifth being 0.20000000298023224

  client.RequestFoodsOrWines();
  loop.RunFor(5.1);  // nothing came
  client.Angry();
  EXPECT_EQ(client.State(), ClientState::AngryLeave);
  EXPECT_TRUE(client.clientPop->gameObject().activeSelf());
  EXPECT_EQ(client.clientPop->childRender->sprite(), client.clientPop->angry);
  DishArea& late = world.CreateObject("DishArea").AddComponent<DishArea>();
  EXPECT_FALSE(client.AllocDishArea(late));
  EXPECT_FALSE(late.Lock());

  // Leaving goes without PayTip, which is what would put money on the seat. The 50 already
  // credited for the food stays credited.
  client.FreeSeat();
  client.FreeFood();
  client.gameObject().Destroy();
  loop.RunFor(1);
  EXPECT_FALSE(seat->Money);  // the tip went with it
  EXPECT_EQ(Credited(), 50);
}

TEST_F(ClientMealTest, ACustomerGoneInTheMiddleOfItsPlateEndsItsMealThere) {
  Client& client = Seated(1, 1, 0);
  const engine::Ref<Dish> plate = &Serve(client, {{1, 1}, {2, 2}, {3, 3}});
  bool done = false;
  client.EatFood([&] { done = true; });
  // The first item is paid at 0.5 s and the second would be at 2.0 s, so at 1.0 s the customer is
  // in the pause between them. Destroying it there must stop the later items and the callback, and
  // take the plate with it.
  loop.RunFor(1.0);  // the first item is eaten
  client.gameObject().Destroy();
  loop.RunFor(5);
  EXPECT_FALSE(done);
  EXPECT_FALSE(plate);
  EXPECT_EQ(credited, (std::vector<double>{1}));
}

TEST_F(ClientMealTest, AnErrorWhileEatingEndsTheMealWithoutItsCallback) {
  Client& client = Seated(1, 1, 0);
  Serve(client, {{1, 1}, {2, 2}});
  // Added after the listener from Seated, so that one has recorded the first item before this one
  // throws. The error ends the meal: the second item is not paid and the callback does not run.
  client.Eaten().AddListener([](Food&, ClientMoneyPopup&) { throw std::runtime_error("booking failed"); });
  engine::LogCapture log;
  bool done = false;
  client.EatFood([&] { done = true; });
  loop.RunFor(5);
  EXPECT_FALSE(done);
  EXPECT_EQ(credited, (std::vector<double>{1}));  // the first listener still heard the first item
  EXPECT_TRUE(log.Contains("booking failed"));
}

TEST_F(ClientMealTest, ACustomerDestroyedWhileHoldingAPlaceReleasesIt) {
  Client& client = Seated(1, 1, 0);
  DishArea& place = world.CreateObject("DishArea").AddComponent<DishArea>();
  place.PutDish(place.gameObject().AddChild("Dish").AddComponent<Dish>());
  ASSERT_TRUE(client.AllocDishArea(place));
  // FreeFood is not called here, so the release has to come from the destruction itself. The plate
  // was accepted but not taken, so it stays on the place for another customer.
  client.gameObject().Destroy();
  loop.RunFrames(1);
  EXPECT_FALSE(place.Lock());
  EXPECT_TRUE(place.ExistDish());
}

TEST_F(ClientMealTest, AtPaceZeroTheCustomerWaitsForAPace) {
  Client& client = Seated(1, 1, 0);
  // An eating time derived from a pace of zero has no end, so the meal has to hold instead of
  // finishing or failing. Raising the pace later must let the same EatFood call go on and reach
  // its callback.
  client.SetEatSpeed(0);
  Serve(client, {{1, 8}});
  bool done = false;
  client.EatFood([&] { done = true; });
  loop.RunFor(5);
  EXPECT_TRUE(credited.empty());
  client.SetEatSpeed(1);
  ASSERT_TRUE(loop.RunUntil([&] { return done; }, 3));
  EXPECT_EQ(Credited(), 8);
}

TEST_F(ClientMealTest, AMissingLabelTemplateStillPaysTheItem) {
  // Eaten passes a popup to its listeners, yet here there is no template to make one from. The
  // item must still be paid and the missing template named in the log.
  engine::World bare;  // nothing registered
  engine::FixedStepDriver frames{bare, kFrame};
  engine::LogCapture log;
  engine::GameObject& object = bare.CreateObject("Client");
  object.AddChild(Client::kRenderName);
  Client& client = object.AddComponent<Client>();
  client.SetEatSpeed(2);
  double paid = 0;
  client.Eaten().AddListener([&](Food& food, ClientMoneyPopup&) { paid += food.value; });
  DishArea& place = bare.CreateObject("DishArea").AddComponent<DishArea>();
  Dish& plate = place.gameObject().AddChild("Dish").AddComponent<Dish>();
  Food& food = bare.CreateObject("Food").AddComponent<Food>();
  food.value = 9;
  plate.PutFood(food, 1);
  place.PutDish(plate);
  ASSERT_TRUE(client.AllocDishArea(place));
  client.TakeFood();
  client.EatFood(nullptr);
  frames.RunFor(2);
  EXPECT_EQ(paid, 9);
  EXPECT_TRUE(log.Contains("Prefabs/ClientMoneyPopup"));
}

// --- a counter, a producer and a few seated customers, driven without their behaviour tree

// Puts a plate of three items (1, 2 and 3) on a free place every `interval` seconds,
// following the place protocol: lock, bring the plate, unlock and put it down.
class PlateMaker : public engine::Component {
 public:
  static constexpr float kInterval = 0.7f;
  static constexpr float kBringSeconds = 0.3f;

  explicit PlateMaker(RingHearth& ring) : _ring(&ring) {}
  // Counts plates put down, not the one on its way, so it can be balanced against plates eaten and
  // plates on the counter.
  int made = 0;

 protected:
  // Works in two phases. While a plate is being brought the early return also holds _sinceLast
  // back, so 0.3 s of bringing and 0.7 s of waiting make about one plate a second. If the place is
  // destroyed meanwhile, the Ref turns false and the wait simply goes on.
  void Update() override {
    const float dt = world().time().deltaTime();
    if (_bringing) {
      if ((_carried += dt) < kBringSeconds) return;
      _bringing->SetLock(false);
      _bringing->PutDish(MakePlate(*_bringing));
      _bringing = nullptr;
      ++made;
    }
    if ((_sinceLast += dt) < kInterval) return;
    const auto free = Extension::GetEmptyAreas(_ring->DishAreas());
    // _sinceLast is not reset here, so with a full counter the maker looks again every frame and
    // starts as soon as a place is free.
    if (free.empty()) return;
    _sinceLast = 0;
    _carried = 0;
    _bringing = free.front();
    // The lock keeps the place reserved during the 0.3 s in which it is still empty.
    _bringing->SetLock(true);
  }

 private:
  // Three items worth 1, 2 and 3 make each plate worth 6, the figure the totals of the serving
  // test rest on.
  static Dish& MakePlate(DishArea& place) {
    Dish& plate = place.gameObject().AddChild("Dish").AddComponent<Dish>();
    for (int slot = 1; slot <= 3; ++slot) {
      engine::GameObject& item = place.gameObject().world().CreateObject("Food");
      item.AddComponent<engine::SpriteRenderer>();
      Food& food = item.AddComponent<Food>();
      food.value = slot;
      plate.PutFood(food, slot);
    }
    return plate;
  }

  engine::Ref<RingHearth> _ring;
  engine::Ref<DishArea> _bringing;
  float _sinceLast = 0;
  float _carried = 0;
};

// The visit the behaviour tree will run, reduced to its calls: ask, take, eat, tip, leave.
class VisitDriver : public engine::Component {
 protected:
  // Update runs every frame while a state can last for many, so the flags let each step start
  // once. Without them a waiting customer would send a request per frame and an eating one would
  // start its meal again and again.
  void Update() override {
    Client& client = *gameObject().GetComponent<Client>();
    switch (client.State()) {
      case ClientState::WaitFood:
        if (!_asked) client.RequestFoodsOrWines();
        _asked = true;
        break;
      case ClientState::EatFood:
        if (_eating) break;
        client.TakeFood();
        // Set before EatFood, because the callback clears it: set afterwards, it would stay true
        // if the meal ended within the call, and the next plate would not be eaten. Clearing
        // _asked as well lets a customer with courses left ask again.
        _eating = true;
        client.EatFood([this] { _eating = _asked = false; });
        break;
      case ClientState::HappyLeave:
        if (!_leaving) client.PayTip([this, &client] { Leave(client); });
        _leaving = true;
        break;
      case ClientState::AngryLeave:
        if (!_leaving) Leave(client);
        _leaving = true;
        break;
    }
  }

 private:
  // Gives back the seat and any place before destroying the customer. This driver sits on the same
  // object, so it goes too.
  void Leave(Client& client) {
    client.FreeSeat();
    client.FreeFood();
    client.gameObject().Destroy();
  }

  bool _asked = false;
  bool _eating = false;
  bool _leaving = false;
};

TEST(ClientServingTest, SeatedCustomersEatWhatTheCounterBringsAndPayThroughEaten) {
  engine::World world;
  engine::FixedStepDriver loop{world};
  ClientTemplates::Register(world.prefabs());
  engine::GameObject& restaurant = world.CreateObject("Restaurant");
  RingHearth& ring = test::RingHearthFixture::Build(restaurant.AddChild("RingHearth"), 2);
  ring.SetSpeed(30);
  PlateMaker& chef = restaurant.AddChild("Chef").AddComponent<PlateMaker>(ring);
  test::RecordingScheduler& bar = restaurant.AddChild("Bar").AddComponent<test::RecordingScheduler>();
  // A closed bar sends each request to the counter, which makes the expected totals exact.
  bar.open = false;
  engine::GameObject& entrance = restaurant.AddChild("ClientFactory");

  constexpr int kCustomers = 3;
  double credited = 0;
  int items = 0;
  std::vector<engine::Ref<Seat>> seats;
  std::vector<engine::Ref<Client>> customers;
  for (int i = 0; i < kCustomers; ++i) {
    seats.push_back(&restaurant.AddChild("Seat").AddComponent<Seat>());
    Client& client = *world.prefabs().Find("Prefabs/Client/client2").Instantiate(world, &entrance).GetComponent<Client>();
    // The totals below assume two plates per customer, so a template with another count should
    // stop the test here and not fail later in the sums.
    ASSERT_EQ(client.chance, 2);
    client.Init(*seats.back(), nullptr, &ring, &bar);
    client.SetEatSpeed(2);
    seats.back()->SetOwnClient(&client);
    client.Eaten().AddListener([&](Food& food, ClientMoneyPopup& popup) {
      credited += food.value;
      ++items;
      popup.SetValue(std::to_string(food.value));
    });
    // Added last, so the driver's first Update finds the customer already seated and connected to
    // the counter.
    client.gameObject().AddComponent<VisitDriver>();
    customers.push_back(&client);
  }

  const bool allGone = loop.RunUntil([&] {
    // A customer's Ref turns false when Leave has destroyed it, so this waits for complete visits,
    // tip included, for at most 60 s of simulated time.
    for (const auto& c : customers)
      if (c) return false;
    return true;
  }, 60);
  ASSERT_TRUE(allGone);
  // Three customers with two plates of three items eat 18 items, worth 3 * 2 * 6 = 36.
  EXPECT_EQ(items, kCustomers * 2 * 3);
  EXPECT_EQ(credited, kCustomers * 2 * 6.0);
  EXPECT_EQ(Extension::GetEmptySeats(seats).size(), seats.size());
  for (const auto& seat : seats) {
    ASSERT_TRUE(seat->Money);
    EXPECT_DOUBLE_EQ(seat->Money->Value, 2.400000035762787);  // two plates of 6, a fifth of 0.20000000298023224
  }
  // Every plate made was eaten or still waits on the counter; no customer holds a place.
  int onCounter = 0, locked = 0;
  for (const auto& place : ring.DishAreas()) {
    onCounter += place->ExistDish() ? 1 : 0;
    locked += place->Lock() ? 1 : 0;
  }
  EXPECT_EQ(chef.made, kCustomers * 2 + onCounter);
  EXPECT_LE(locked, 1);  // at most the place the chef is bringing a plate to
}

}  // namespace
}  // namespace game
