#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/FixedStepDriver.h"
#include "game/Client.h"
#include "game/Dish.h"
#include "game/DishArea.h"
#include "game/RingHearth.h"
#include "game/Seat.h"
#include "support/RecordingScheduler.h"

namespace game {
namespace {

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

// The counter offers a plate to a customer that cannot take it any more: the place stays
// unlocked and first in line for the next customer.
TEST_F(ClientTest, ARefusedPlaceStaysUnlockedAndQueued) {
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
    engine::World here;
    engine::FixedStepDriver frames{here};
    engine::GameObject& ringObject = here.CreateObject("RingHearth");
    RingHearth& ring = ringObject.AddComponent<RingHearth>();
    for (std::size_t k = 0; k < RingHearth::kDishAreaCount; ++k)
      ring.dishAreas.push_back(&ringObject.AddChild("DishArea").AddComponent<DishArea>());
    ring.Init();
    ring.SetSpeed(30);
    Client& client = here.CreateObject("Client").AddComponent<Client>();
    client.SetFoodsScheduler(&ring);
    client.RequestFoodsOrWines();
    DishArea& place = *ring.dishAreas[4];
    place.PutDish(place.gameObject().AddChild("Dish").AddComponent<Dish>());
    c.spoil(client);
    frames.RunFrames(1);
    EXPECT_FALSE(place.Lock());
    EXPECT_EQ(ring.WaitingReceiverCount(), 0u);
    EXPECT_EQ(ring.QueuedDishAreaCount(), 1u);
    EXPECT_EQ(client.OwnDishArea(), nullptr);
  }
}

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
  engine::GameObject* figure = client.gameObject().Find(Client::kRenderName);
  client.SetRenderActive(false);
  EXPECT_FALSE(figure->activeSelf());
  client.SetRenderActive(true);
  EXPECT_TRUE(figure->activeSelf());
}

}  // namespace
}  // namespace game
