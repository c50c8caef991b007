#include "game/ClientFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Client.h"
#include "game/ClientMoneyPopup.h"
#include "game/ClientState.h"
#include "game/Dish.h"
#include "game/Food.h"
#include "game/Money.h"
#include "game/Seat.h"
#include "support/OneRestaurant.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Customers come and go and a new one may be made where an old one was, so they are told
// apart by their life tokens, which the arrivals keep alive.
using Key = const void*;
Key KeyOf(const Client& client) { return client.lifeToken().get(); }

// Steps the restaurant frame by frame and writes down what its customers do.
class ClientFactoryTest : public ::testing::Test {
 protected:
  struct Arrival {
    engine::Ref<Client> client;
    Seat* seat;
    std::uint64_t frame;
    double time;
    int figureOrder;  // the sorting orders of its two sprites when it came
    int hatOrder;
  };
  struct Departure {
    Key client;
    ClientState state;  // its last state
  };

  void Run(double seconds) {
    const auto frames = static_cast<std::uint64_t>(seconds / kFrame + 0.5);
    for (std::uint64_t i = 0; i < frames; ++i) {
      r.world.Step(kFrame);
      Observe();
    }
  }

  // After every frame: who came (and whether it got the lowest free seat), who is gone.
  void Observe() {
    const std::vector<engine::Ref<Seat>> seats = r.AllSeats();
    for (const engine::Ref<Client>& client : r.factory->ActiveClients()) {
      if (!client || !known.insert(KeyOf(*client)).second) continue;
      Seat* seat = client->OwnSeat();
      engine::GameObject* figure = client->gameObject().Find(Client::kRenderName);
      arrivals.push_back({client, seat, r.world.time().frameCount(), r.world.time().time(),
                          figure->GetComponent<engine::SpriteRenderer>()->sortingOrder(),
                          figure->Find("hat")->GetComponent<engine::SpriteRenderer>()->sortingOrder()});
      for (const engine::Ref<Seat>& lower : seats) {
        if (lower.get() == seat) break;
        EXPECT_FALSE(lower->IsFree()) << "customer " << arrivals.size() << " passed over a free seat";
      }
    }
    for (auto it = present.begin(); it != present.end();) {
      if (it->second.client) {
        it->second.state = it->second.client->State();
        ++it;
      } else {
        departures.push_back({it->first, it->second.state});
        it = present.erase(it);
      }
    }
    for (const engine::Ref<Client>& client : r.factory->ActiveClients())
      if (client && !present.count(KeyOf(*client))) present[KeyOf(*client)] = {client, client->State()};
  }

  std::size_t Departed(ClientState state) const {
    return static_cast<std::size_t>(
        std::count_if(departures.begin(), departures.end(), [state](const Departure& d) { return d.state == state; }));
  }

  test::OneRestaurant r;
  std::set<Key> known;
  std::vector<Arrival> arrivals;
  struct Watch {
    engine::Ref<Client> client;
    ClientState state;
  };
  std::map<Key, Watch> present;
  std::vector<Departure> departures;
};

// The whole visit: arrive at the spawn pace on the lowest free seat, walk in, ask, fetch a
// plate from the turning counter and a glass from the bar, eat, tip and leave; every item
// eaten is relayed once, with the customer who ate it.
TEST_F(ClientFactoryTest, CustomersLiveThroughTheirVisitAndEveryItemEatenIsRelayed) {
  r.HireChefs(1, 1.0f);
  r.HireBarman(1.0f);
  r.ring->SetSpeed(6);
  ClientFactory& factory = r.StartFactory(0.5f, 4.0f, 2.0f);

  std::map<Key, double> relayed;  // worth relayed per customer
  std::map<Key, double> tipDue;   // a fifth of it in single precision, in eating order
  std::map<Key, std::map<Key, DishType>> courses;
  std::vector<engine::Ref<Dish>> platesSeen;  // keeps the plates' tokens apart
  factory.ClientEaten().AddListener([&](Client& client, Food& food, ClientMoneyPopup&) {
    Dish* plate = food.gameObject().parent()->GetComponent<Dish>();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->gameObject().parent(), &client.gameObject()) << "relayed with another customer";
    relayed[KeyOf(client)] += food.value;
    tipDue[KeyOf(client)] += food.value * 0.20000000298023224;  // the single-precision fifth
    platesSeen.emplace_back(plate);
    courses[KeyOf(client)][plate->lifeToken().get()] = plate->Type();
  });

  // Tip piles as they appear, checked against the tip of the seat's last customer.
  std::map<Seat*, Key> lastHolder;
  std::vector<engine::Ref<Money>> piles;
  int checkedPiles = 0;
  const float startAngle = r.ring->transform().rotation();
  const auto frames = static_cast<int>(80.0 / kFrame);
  for (int f = 0; f < frames; ++f) {
    r.world.Step(kFrame);
    Observe();
    for (const engine::Ref<Client>& client : factory.ActiveClients())
      if (client && client->OwnSeat()) lastHolder[client->OwnSeat()] = KeyOf(*client);
    for (const engine::Ref<Seat>& seat : r.AllSeats()) {
      Money* pile = seat->Money.get();
      if (!pile || std::any_of(piles.begin(), piles.end(), [pile](const auto& p) { return p.get() == pile; })) continue;
      piles.emplace_back(pile);
      EXPECT_DOUBLE_EQ(pile->Value, tipDue[lastHolder[seat.get()]]);
      ++checkedPiles;
    }
  }

  // The spawn pace: the first a little after 2 seconds, then one every 2 seconds.
  ASSERT_GE(arrivals.size(), 35u);
  EXPECT_GT(arrivals[0].time, 2.0);
  EXPECT_LE(arrivals[0].time, 2.0 + 2 * kFrame);
  for (std::size_t i = 1; i < arrivals.size(); ++i)
    EXPECT_NEAR(arrivals[i].time - arrivals[i - 1].time, 2.0, kFrame * 1.01) << "customer " << i;
  EXPECT_EQ(arrivals[0].seat, r.AllSeats()[0].get());

  // Plenty of plates and glasses: everyone who left, left happy after one of each.
  EXPECT_GE(departures.size(), 15u);
  EXPECT_EQ(Departed(ClientState::AngryLeave), 0u);
  const double plateWorth = [&] {
    double sum = 0;
    for (const MakeFoodConfig& item : r.chefs[0]->GetMakeFoodConfig()) sum += item.Value;
    return sum;
  }();
  for (const Departure& d : departures) {
    ASSERT_EQ(courses[d.client].size(), 2u);
    int plates = 0, glasses = 0;
    for (const auto& [dish, type] : courses[d.client]) (type == DishType::Food ? plates : glasses)++;
    EXPECT_EQ(plates, 1);
    EXPECT_EQ(glasses, 1);
    EXPECT_DOUBLE_EQ(relayed[d.client], plateWorth + r.bar->WineValue());
  }
  EXPECT_GE(checkedPiles, static_cast<int>(departures.size()));  // a pile for every happy exit
  EXPECT_NE(r.ring->transform().rotation(), startAngle);          // the counter did turn
  EXPECT_EQ(factory.ActiveClients().size(), arrivals.size() - departures.size());
}

// The money labels of a restaurant's customers are kept when they have played out and
// shown again: far fewer are made than items eaten, each is in view while it plays, and
// the kept ones are hidden.
TEST_F(ClientFactoryTest, MoneyLabelsThatHavePlayedOutAreShownAgain) {
  r.HireChefs(1, 1.0f);
  r.HireBarman(1.0f);
  r.ring->SetSpeed(6);
  ClientFactory& factory = r.StartFactory(0.5f, 4.0f, 2.0f);
  std::vector<engine::Ref<ClientMoneyPopup>> labels;  // one per item eaten
  factory.ClientEaten().AddListener([&](Client&, Food&, ClientMoneyPopup& popup) {
    EXPECT_TRUE(popup.gameObject().activeInHierarchy());
    labels.emplace_back(&popup);
  });
  Run(80);
  std::set<const ClientMoneyPopup*> distinct;
  for (const engine::Ref<ClientMoneyPopup>& label : labels) {
    ASSERT_TRUE(label) << "kept, not destroyed";
    distinct.insert(label.get());
  }
  ASSERT_GE(labels.size(), 20u);
  EXPECT_LT(distinct.size() * 4, labels.size());
  EXPECT_GE(factory.MoneyPopupPool().KeptCount(), 1u);
  std::size_t hidden = 0;
  for (const ClientMoneyPopup* label : distinct) hidden += label->gameObject().activeSelf() ? 0 : 1;
  EXPECT_EQ(hidden, factory.MoneyPopupPool().KeptCount());
}

// Each turns angry the frame after it has waited five seconds at its seat.
TEST_F(ClientFactoryTest, WithTheChefsAndTheBarLockedEveryCustomerLeavesAngryWithoutPaying) {
  ClientFactory& factory = r.StartFactory(0.5f, 4.0f, 2.0f);
  int relays = 0;
  factory.ClientEaten().AddListener([&](Client&, Food&, ClientMoneyPopup&) { ++relays; });
  std::map<Key, std::uint64_t> satAt, angryAt;
  for (int f = 0; f < 40 * 60; ++f) {
    r.world.Step(kFrame);
    Observe();
    for (const engine::Ref<Client>& client : factory.ActiveClients()) {
      if (!client) continue;
      const std::uint64_t now = r.world.time().frameCount();
      if (!client->Ai()->canMove) satAt.try_emplace(KeyOf(*client), now);
      if (client->State() == ClientState::AngryLeave) angryAt.try_emplace(KeyOf(*client), now);
    }
  }
  ASSERT_GE(departures.size(), 8u);
  EXPECT_EQ(Departed(ClientState::AngryLeave), departures.size());
  for (const Departure& d : departures) {
    ASSERT_TRUE(satAt.count(d.client) && angryAt.count(d.client));
    EXPECT_EQ(angryAt[d.client] - satAt[d.client], 301u);  // 5 s at 60 frames a second, and one more
  }
  EXPECT_EQ(relays, 0);
  for (const engine::Ref<Seat>& seat : r.AllSeats()) EXPECT_FALSE(seat->Money);
}

// With a single seat, the next customer takes it in the very frame the angry one gives it
// up, while the angry one is still on its way out.
TEST_F(ClientFactoryTest, ASeatGivenUpIsTakenInTheSameFrame) {
  const std::vector<engine::Ref<Seat>> seats = r.AllSeats();
  for (std::size_t i = 1; i < seats.size(); ++i) seats[i]->SetSeatState(SeatState::Lock);
  r.StartFactory(2.0f, 4.0f, 2.0f);
  Run(1);
  ASSERT_EQ(arrivals.size(), 1u);
  const engine::Ref<Client> first = arrivals[0].client;
  std::uint64_t freedAt = 0;
  for (int f = 0; f < 20 * 60 && !freedAt; ++f) {
    r.world.Step(kFrame);
    Observe();
    if (first && !first->OwnSeat()) freedAt = r.world.time().frameCount();
  }
  ASSERT_NE(freedAt, 0u);
  ASSERT_EQ(arrivals.size(), 2u);
  EXPECT_EQ(arrivals[1].frame, freedAt);
  EXPECT_EQ(arrivals[1].seat, seats[0].get());
  EXPECT_TRUE(first);  // still walking out
  EXPECT_EQ(first->State(), ClientState::AngryLeave);
}

// While every seat is held the factory waits; each way a seat comes free brings the next
// customer to it: at once in the next frame, or (a customer gone while still seated) once
// that customer's going is through at the end of the frame.
TEST_F(ClientFactoryTest, EveryWayASeatComesFreeBringsTheNextCustomer) {
  struct Case {
    const char* name;
    std::size_t seat;         // where the next customer sits
    std::uint64_t withinFrames;
    void (*free)(Client& first, const std::vector<engine::Ref<Seat>>& seats);
  };
  const Case cases[] = {
      {"given up", 0, 1, [](Client& first, const std::vector<engine::Ref<Seat>>&) { first.FreeSeat(); }},
      {"another unlocked", 1, 1,
       [](Client&, const std::vector<engine::Ref<Seat>>& seats) { seats[1]->SetSeatState(SeatState::Unlock); }},
      {"customer gone while seated", 0, 2, [](Client& first, const std::vector<engine::Ref<Seat>>&) {
         first.gameObject().Destroy();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::OneRestaurant fresh;
    const std::vector<engine::Ref<Seat>> seats = fresh.AllSeats();
    for (std::size_t i = 1; i < seats.size(); ++i) seats[i]->SetSeatState(SeatState::Lock);
    fresh.StartFactory(30.0f, 4.0f, 2.0f);
    for (int f = 0; f < 30; ++f) fresh.world.Step(kFrame);
    ASSERT_EQ(fresh.factory->ActiveClients().size(), 1u);
    const engine::Ref<Client> first = fresh.factory->ActiveClients()[0];
    ASSERT_EQ(seats[0]->OwnClient(), first.get());
    c.free(*first, seats);
    std::uint64_t frames = 0;
    while (seats[c.seat]->OwnClient() == nullptr || seats[c.seat]->OwnClient() == first.get()) {
      fresh.world.Step(kFrame);
      ASSERT_LE(++frames, c.withinFrames);
    }
    EXPECT_NE(seats[c.seat]->OwnClient(), first.get());
  }
}

TEST_F(ClientFactoryTest, AtPaceHalfTheFirstComesAfterALittleMoreThanTwoSecondsThenEveryTwo) {
  r.StartFactory(0.5f, 4.0f, 2.0f);
  Run(2.0);
  EXPECT_TRUE(arrivals.empty());
  Run(7.0);
  ASSERT_EQ(arrivals.size(), 4u);
  EXPECT_LE(arrivals[0].time, 2.0 + 2 * kFrame);
  for (std::size_t i = 1; i < arrivals.size(); ++i) EXPECT_NEAR(arrivals[i].time - arrivals[i - 1].time, 2.0, kFrame * 1.01);
}

TEST_F(ClientFactoryTest, AtPaceZeroNobodyComes) {
  r.StartFactory(0, 4.0f, 2.0f);
  Run(30);
  EXPECT_TRUE(arrivals.empty());
}

TEST_F(ClientFactoryTest, SeatsAreHandedOutLowestFirst) {
  r.OpenSeats({0, 4});
  r.StartFactory(10, 4.0f, 2.0f);
  Run(1.0);
  ASSERT_GE(arrivals.size(), 8u);
  const std::vector<engine::Ref<Seat>> seats = r.AllSeats();
  const std::size_t expected[] = {0, 4, 8, 12, 16, 20, 24, 28};  // table t seat 0, then seat 4
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(arrivals[i].seat, seats[expected[i]].get()) << "customer " << i;
  EXPECT_EQ(arrivals.size(), 8u);  // then every open seat is held
}

TEST_F(ClientFactoryTest, CustomersAreHiddenWhileTheirRestaurantIsOutOfView) {
  ClientFactory& factory = r.StartFactory(10, 4.0f, 2.0f);
  factory.SetRenderActive(false);
  Run(0.15);
  ASSERT_EQ(arrivals.size(), 1u);
  Client& hidden = *arrivals[0].client;
  engine::GameObject* figure = hidden.gameObject().Find(Client::kRenderName);
  EXPECT_FALSE(figure->activeSelf());
  EXPECT_FALSE(hidden.gameObject().GetComponent<engine::Animator>()->enabled());

  factory.SetRenderActive(true);
  EXPECT_TRUE(figure->activeSelf());
  EXPECT_TRUE(hidden.gameObject().GetComponent<engine::Animator>()->enabled());
  Run(0.1);
  ASSERT_EQ(arrivals.size(), 2u);
  EXPECT_TRUE(arrivals[1].client->gameObject().Find(Client::kRenderName)->activeSelf());
}

TEST_F(ClientFactoryTest, WalkingAndEatingSpeedsReachPresentAndFutureCustomers) {
  ClientFactory& factory = r.StartFactory(10, 4.0f, 2.0f);
  Run(0.15);
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_EQ(arrivals[0].client->Speed(), 4.0f);
  EXPECT_EQ(arrivals[0].client->EatSpeed(), 2.0f);
  factory.SetClientSpeed(3.0f);
  factory.SetClientEatSpeed(0.7f);
  EXPECT_EQ(arrivals[0].client->Speed(), 3.0f);
  EXPECT_EQ(arrivals[0].client->EatSpeed(), 0.7f);
  Run(0.1);
  ASSERT_EQ(arrivals.size(), 2u);
  EXPECT_EQ(arrivals[1].client->Speed(), 3.0f);
  EXPECT_EQ(arrivals[1].client->EatSpeed(), 0.7f);
}

// Customers come one a frame and are sent away at once, so 201 of them take 201 frames.
TEST_F(ClientFactoryTest, TheDrawOrderOffsetStepsByFiveAndIsBackAtZeroAfterTwoHundred) {
  ClientFactory& factory = r.StartFactory(1000, 4.0f, 2.0f);
  for (int f = 0; f < 1000 && arrivals.size() < 201; ++f) {
    r.world.Step(kFrame);
    Observe();
    for (const engine::Ref<Client>& client : factory.ActiveClients()) {
      if (!client) continue;
      client->FreeSeat();
      client->gameObject().Destroy();
    }
  }
  ASSERT_EQ(arrivals.size(), 201u);
  for (std::size_t i = 1; i < arrivals.size(); ++i) ASSERT_EQ(arrivals[i].frame, arrivals[i - 1].frame + 1);
  EXPECT_EQ(factory.SortLayerTimer(), 5);
  const struct {
    std::size_t customer;
    int offset;
  } cases[] = {{0, 0}, {1, 5}, {2, 10}, {199, 995}, {200, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.customer);
    EXPECT_EQ(arrivals[c.customer].figureOrder, test::OneRestaurant::kFigureOrder + c.offset);
    EXPECT_EQ(arrivals[c.customer].hatOrder, test::OneRestaurant::kHatOrder + c.offset);
  }
}

}  // namespace
}  // namespace game
