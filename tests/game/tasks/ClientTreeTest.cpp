#include "game/tasks/ClientTree.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/ai/BehaviorTreeRunner.h"
#include "engine/ai/NavAgent.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Client.h"
#include "game/ClientState.h"
#include "game/Dish.h"
#include "game/DishArea.h"
#include "game/Food.h"
#include "game/Money.h"
#include "game/Seat.h"
#include "support/OneRestaurant.h"
#include "support/RecordingScheduler.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWalkSpeed = 4.0f;

// One customer driven by its tree in the small restaurant, with stand-in stations that
// record its requests and never serve on their own.
class ClientTreeTest : public ::testing::Test {
 protected:
  ClientTreeTest() {
    foods = &r.root->AddChild("Foods").AddComponent<test::RecordingScheduler>();
    wines = &r.root->AddChild("Wines").AddComponent<test::RecordingScheduler>();
  }

  Client& Customer(Seat& seat) {
    engine::GameObject& object =
        r.world.prefabs().Find(test::OneRestaurant::kClientTemplate).Instantiate(r.world, &r.factory->gameObject());
    object.AddComponent<engine::BehaviorTreeRunner>(ClientTree::Build());
    Client& client = *object.GetComponent<Client>();
    client.Init(seat, r.exit, foods, wines);
    client.SetSpeed(kWalkSpeed);
    client.SetEatSpeed(2);
    seat.SetOwnClient(&client);
    return client;
  }

  bool Seated(Client& client) { return !client.Ai()->canMove; }
  std::size_t Requests() const { return foods->requests.size() + wines->requests.size(); }

  // Steps until the customer sits; the plane distance to its seat in the frame before.
  float WalkToSeat(Client& client) {
    const engine::Vec2 seat = client.OwnSeat()->transform().position().xy();
    float before = 0;
    for (int f = 0; f < 30 * 60 && !Seated(client); ++f) {
      before = engine::Vec2::Distance(client.transform().position().xy(), seat);
      r.world.Step(kFrame);
    }
    EXPECT_TRUE(Seated(client));
    return before;
  }

  // A place by the tables holding a plate of one item worth 10.
  DishArea& PlaceWithAPlate() {
    engine::GameObject& object = r.root->AddChild("Place");
    object.transform().SetLocalPosition({0, -5, 0});
    DishArea& place = object.AddComponent<DishArea>();
    Dish& plate = object.AddChild("Dish").AddComponent<Dish>();
    engine::GameObject& item = plate.gameObject().AddChild("Food");
    item.AddComponent<engine::SpriteRenderer>();
    Food& food = item.AddComponent<Food>();
    food.value = 10;
    plate.PutFood(food, 1);
    place.PutDish(plate);
    return place;
  }

  std::uint64_t Frame() const { return r.world.time().frameCount(); }

  test::OneRestaurant r;
  test::RecordingScheduler* foods = nullptr;
  test::RecordingScheduler* wines = nullptr;
};

TEST_F(ClientTreeTest, ItSitsOnceWithinReachJustOffTheSeatTowardsItsTableAndFacingIt) {
  engine::GameObject& level = r.tables[0]->gameObject().AddChild("LevelSeat");
  level.transform().SetLocalPosition({2.6f, 0, 0});  // beside the table, level with its centre
  Seat& levelSeat = level.AddComponent<Seat>();
  const struct {
    const char* name;
    Seat* seat;
    float offsetY;
    float facing;
  } cases[] = {
      {"above the table", r.AllSeats()[1].get(), -0.3f, 180},
      {"below the table", r.AllSeats()[13].get(), 0.3f, 0},
      {"level with it", &levelSeat, 0.3f, 180},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Client& client = Customer(*c.seat);
    const float before = WalkToSeat(client);
    EXPECT_GT(before, 2.0f);
    EXPECT_LE(before, 2.0f + kWalkSpeed * kFrame + 1e-3f);
    const engine::Vec3 seat = c.seat->transform().position();
    EXPECT_NEAR(client.transform().position().x, seat.x, 1e-4f);
    EXPECT_NEAR(client.transform().position().y, seat.y + c.offsetY, 1e-4f);
    EXPECT_NEAR(client.transform().rotation(), c.facing, 1e-3f);
    EXPECT_EQ(client.State(), ClientState::WaitFood);
    client.FreeSeat();
    client.gameObject().Destroy();
  }
  EXPECT_EQ(Requests(), 3u);  // each asked for its course as it sat down
}

TEST_F(ClientTreeTest, ATipLeftOnTheSeatIsClearedWhenTheNextCustomerSits) {
  Seat& seat = *r.AllSeats()[0];
  Money& pile = *r.world.prefabs().Find(Client::kTipPileResource).Instantiate(r.world, r.root).GetComponent<Money>();
  pile.Value = 12;
  seat.Money = &pile;
  const engine::Ref<Money> left = &pile;
  Client& client = Customer(seat);
  r.world.Step(kFrame);
  EXPECT_TRUE(left);
  WalkToSeat(client);
  r.world.Step(kFrame);
  EXPECT_FALSE(left);
  EXPECT_FALSE(seat.Money);
}

// Every wait has its own five seconds; fetching and eating a course never counts.
TEST_F(ClientTreeTest, EachWaitLastsFiveSecondsAndTheFrameAfterItTheCustomerIsAngry) {
  Client& client = Customer(*r.AllSeats()[0]);
  WalkToSeat(client);
  ASSERT_EQ(Requests(), 1u);

  // First wait: served just before the patience runs out; the tree leaves the wait at once.
  r.loop.RunFrames(294);
  EXPECT_EQ(client.State(), ClientState::WaitFood);
  DishArea& place = PlaceWithAPlate();
  ASSERT_TRUE(client.AllocDishArea(place));
  r.world.Step(kFrame);
  EXPECT_EQ(client.Ai()->destination(), place.transform().position());
  EXPECT_TRUE(client.Ai()->canMove);

  // It fetches the plate, walks back, eats it and asks for its second course.
  std::uint64_t secondWait = 0;
  for (int f = 0; f < 30 * 60 && !secondWait; ++f) {
    r.world.Step(kFrame);
    ASSERT_NE(client.State(), ClientState::AngryLeave) << "angry while fetching or eating";
    if (Requests() == 2) secondWait = Frame();
  }
  ASSERT_NE(secondWait, 0u);
  EXPECT_TRUE(client.HaveNoFood());

  // Second wait: 5.0 seconds is still waiting, a frame longer is angry.
  r.loop.RunFrames(secondWait + 300 - Frame());
  EXPECT_EQ(client.State(), ClientState::WaitFood);
  r.world.Step(kFrame);
  EXPECT_EQ(client.State(), ClientState::AngryLeave);
  // Made angry by its tree, not by the test: it leaves no tip behind.
  Seat& seat = *r.AllSeats()[0];
  for (int f = 0; f < 3 * 60; ++f) r.world.Step(kFrame);
  EXPECT_FALSE(seat.Money) << "an angry customer leaves no tip";
}

TEST_F(ClientTreeTest, LeavingGivesTheSeatUpAtOnceAndTheCustomerGoesOnceAtTheExit) {
  Seat& seat = *r.AllSeats()[5];
  Client& client = Customer(seat);
  const engine::Ref<Client> customer = &client;
  WalkToSeat(client);
  r.loop.RunFrames(301);
  ASSERT_EQ(client.State(), ClientState::AngryLeave);
  EXPECT_EQ(seat.OwnClient(), &client);

  r.world.Step(kFrame);  // the tree turns to the way out
  EXPECT_EQ(seat.OwnClient(), nullptr);
  EXPECT_EQ(client.OwnSeat(), nullptr);
  ASSERT_TRUE(customer);
  const engine::Vec3 exit = r.exit->transform().position();
  EXPECT_GT(engine::Vec2::Distance(client.transform().position().xy(), exit.xy()), 2.0f);

  engine::Vec3 last{};  // where it was seen last, a frame's walk from where it went
  ASSERT_TRUE(r.loop.RunUntil([&] {
    if (customer) last = customer->transform().position();
    return !customer;
  }, 20));
  EXPECT_LE(engine::Vec2::Distance(last.xy(), exit.xy()), kWalkSpeed * kFrame);
  EXPECT_EQ(Requests(), 1u);
}

}  // namespace
}  // namespace game
