/*
 * Checks how the ring hands filled places to waiting receivers, and how it turns, lays out its
 * places and plays its effect. Tests fill places with PutPlate and queue requests with Ask; the
 * pairing happens while frames run, so the loop must advance before a result can be seen. Requests
 * and filled places each wait in arrival order until the other side turns up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Dish.h"
#include "game/DishArea.h"
#include "game/RingHearth.h"
#include "support/GameErrorText.h"
#include "support/RecordingReceiver.h"
#include "support/RingHearthFixture.h"

namespace game {
namespace {

using Receiver = test::RecordingReceiver;

class RingHearthTest : public test::RingHearthFixture {
 protected:
  // A running ring is the starting point because at speed zero no place is handed out.
  RingHearthTest() { ring->SetSpeed(30); }

  void PutPlate(std::size_t k) { places[k]->PutDish(places[k]->gameObject().AddChild("Dish").AddComponent<Dish>()); }

  // Every call creates a new receiver and queues its request at once, so the order of the calls is
  // the order of the turns.
  Receiver& Ask() {
    Receiver& receiver = world.CreateObject("Client").AddComponent<Receiver>();
    ring->RequestDishArea(&receiver);
    return receiver;
  }
};

using Given = std::vector<DishArea*>;

// One plate serves one request. The place is locked once handed out, and the second receiver keeps
// its turn until another plate arrives.
TEST_F(RingHearthTest, TwoAskThenOnePlateArrivesTheFirstGetsIt) {
  Receiver& first = Ask();
  Receiver& second = Ask();
  loop.RunFrames(1);
  PutPlate(3);
  loop.RunFrames(1);
  EXPECT_EQ(first.given, Given{places[3]});
  EXPECT_TRUE(second.given.empty());
  EXPECT_TRUE(places[3]->Lock());

  PutPlate(5);
  loop.RunFrames(1);
  EXPECT_EQ(second.given, Given{places[5]});
  EXPECT_EQ(ring->WaitingReceiverCount(), 0u);
  EXPECT_EQ(ring->QueuedDishAreaCount(), 0u);
}

TEST_F(RingHearthTest, PlacesGoOutInTheOrderTheyWereFilled) {
  // Filled out of numeric order on purpose: going by index would hand out place 2 first.
  for (std::size_t k : {7u, 2u, 9u}) PutPlate(k);
  Receiver& a = Ask();
  Receiver& b = Ask();
  Receiver& c = Ask();
  loop.RunFrames(1);
  EXPECT_EQ(a.given, Given{places[7]});
  EXPECT_EQ(b.given, Given{places[2]});
  EXPECT_EQ(c.given, Given{places[9]});
}

// Whether the receiver was destroyed or declines, its request is dropped for good and the plate
// passes on within the same frame. Both cases run on one ring, so the first has to leave it empty
// for the second.
TEST_F(RingHearthTest, AReceiverGoneOrDecliningLosesItsTurnAndThePlateGoesToTheNext) {
  struct Case {
    const char* name;
    bool destroyed;
  };
  for (const Case& c : {Case{"left the scene", true}, Case{"no longer waits", false}}) {
    SCOPED_TRACE(c.name);
    Receiver& gone = Ask();
    Receiver& next = Ask();
    if (c.destroyed) gone.gameObject().Destroy();
    gone.accepts = false;
    loop.RunFrames(1);
    PutPlate(0);
    loop.RunFrames(1);
    EXPECT_EQ(next.given, Given{places[0]});
    EXPECT_EQ(ring->WaitingReceiverCount(), 0u);
    EXPECT_EQ(ring->QueuedDishAreaCount(), 0u);

    // The place is unlocked and its dish removed, so that it can be filled again in the next case.
    places[0]->SetLock(false);  // the next one takes the plate
    places[0]->TakeDish().gameObject().Destroy();
    if (!c.destroyed) {
      gone.accepts = true;  // its request is gone: a new plate waits for a new request
      PutPlate(1);
      loop.RunFrames(1);
      EXPECT_TRUE(gone.given.empty());
      // The plate is not lost without a taker; its place stays queued for a later request.
      EXPECT_EQ(ring->QueuedDishAreaCount(), 1u);
      places[1]->TakeDish().gameObject().Destroy();
    }
    loop.RunFrames(1);
  }
}

// One turn per minute is 6 degrees per second, so speed 30 gives 180 degrees in a second. Speed 60
// for 1.25 seconds is 450 degrees and reads as 90, because the reported angle wraps at 360.
TEST_F(RingHearthTest, TurnsAtSpeedTurnsPerMinute) {
  struct Case {
    float speed;
    double seconds;
    float degrees;
  };
  for (const Case& c : {Case{30, 1, 180}, Case{30, 0.5, 90}, Case{15, 1, 90}, Case{0, 1, 0}, Case{60, 1.25, 90}}) {
    SCOPED_TRACE(testing::Message() << c.speed << " turns per minute for " << c.seconds << " s");
    // Undoes the turning of the previous case, since all cases share one ring.
    ring->transform().SetLocalRotation(0);
    ring->SetSpeed(c.speed);
    loop.RunFor(c.seconds);
    EXPECT_NEAR(ring->transform().localRotation(), c.degrees, 0.05f);
  }
}

// A stopped ring keeps both the request and the plate; one frame at any speed above zero, here 1,
// is enough to pair them.
TEST_F(RingHearthTest, AtSpeedZeroNothingIsHandedOut) {
  ring->SetSpeed(0);
  Receiver& receiver = Ask();
  PutPlate(4);
  loop.RunFor(2);
  EXPECT_TRUE(receiver.given.empty());
  ring->SetSpeed(1);
  loop.RunFrames(1);
  EXPECT_EQ(receiver.given, Given{places[4]});
}

// Unlocking a place that still holds its plate offers it again without a new PutDish. It goes to
// the new request, as the leaver's own was used up by the first hand-out.
TEST_F(RingHearthTest, APlaceGivenUpWithItsPlateIsHandedOutAgain) {
  Receiver& leaver = Ask();
  PutPlate(6);
  loop.RunFrames(1);
  ASSERT_EQ(leaver.given, Given{places[6]});
  places[6]->SetLock(false);  // leaves without the plate; the plate stays on the place
  Receiver& next = Ask();
  loop.RunFrames(1);
  EXPECT_EQ(next.given, Given{places[6]});
}

TEST_F(RingHearthTest, DishAreasIsAFreshCopyInTheCountersOrder) {
  std::vector<engine::Ref<DishArea>> copy = ring->DishAreas();
  ASSERT_EQ(copy.size(), RingHearth::kDishAreaCount);
  for (std::size_t k = 0; k < copy.size(); ++k) EXPECT_EQ(copy[k].get(), places[k]);
  copy.clear();
  EXPECT_EQ(ring->DishAreas().size(), RingHearth::kDishAreaCount);
  EXPECT_TRUE(ring->CanSchedule());
}

// Place k sits at 15 + 30 * k degrees, which puts places 0, 1, 5 and 11 at 15, 45, 165 and 345.
// Its local rotation is that same angle, so each place is turned along with its position on the
// circle.
TEST_F(RingHearthTest, InitDishAreasLaysThePlacesOnTheCircle) {
  ring->dishRadius = 3;
  ring->InitDishAreas();
  for (std::size_t k : {0u, 1u, 5u, 11u}) {
    SCOPED_TRACE(k);
    const float degrees = 15.0f + 30.0f * static_cast<float>(k);
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const engine::Transform& place = places[k]->transform();
    EXPECT_NEAR(place.localPosition().x, 3 * std::cos(radians), 1e-4f);
    EXPECT_NEAR(place.localPosition().y, 3 * std::sin(radians), 1e-4f);
    EXPECT_FLOAT_EQ(place.localPosition().z, 0);
    EXPECT_NEAR(place.localRotation(), degrees, 1e-4f);
  }
}

TEST_F(RingHearthTest, InitDishAreasWantsExactlyTwelvePlaces) {
  const std::vector<engine::Ref<DishArea>> twelve = ring->dishAreas;
  ring->dishAreas.pop_back();
  EXPECT_EQ(test::GameErrorText([&] { ring->InitDishAreas(); }), "盘子的数量不是12个");
  ring->dishAreas = twelve;
  ring->dishAreas.push_back(places[0]);
  EXPECT_EQ(test::GameErrorText([&] { ring->InitDishAreas(); }), "盘子的数量不是12个");
  ring->dishAreas = twelve;
  // The list still has twelve entries here, but one refers to a destroyed place, so the check has
  // to count living places and not just the list's size.
  places[2]->gameObject().Destroy();
  loop.RunFrames(1);
  EXPECT_EQ(test::GameErrorText([&] { ring->InitDishAreas(); }), "盘子的数量不是12个");
}

// The effect turns evenly at 600 degrees a second: 180 after 0.3 seconds, 270 after 0.45, and a
// full turn at 0.6, so it is hidden by 0.65.
TEST_F(RingHearthTest, ShowFxTurnsOnceAllTheWayRoundThenHides) {
  engine::GameObject& fx = ring->gameObject().AddChild("Fx");
  fx.SetActive(false);
  // An odd starting angle shows that ShowFx resets the rotation before it begins.
  fx.transform().SetLocalRotation(123);
  ring->fx = &fx;
  ring->ShowFx();
  EXPECT_TRUE(fx.activeSelf());
  EXPECT_FLOAT_EQ(fx.transform().localRotation(), 0);
  loop.RunFor(0.3);
  EXPECT_NEAR(fx.transform().localRotation(), 180, 1);
  loop.RunFor(0.15);
  EXPECT_NEAR(fx.transform().localRotation(), 270, 1);
  loop.RunFor(0.2);
  EXPECT_FALSE(fx.activeSelf());
}

}  // namespace
}  // namespace game
