/*
 * Exercises a seat through its public calls: the lock state that drives the sprite on the same
 * object, the single customer it may hold, and its link to a tip pile. The fixture builds a fresh
 * world for each test, and the frame loop over that world lets a destroyed object be collected.
 * Refusals are observed as error text, where an empty string means that the call went through.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/FixedStepDriver.h"
#include "game/Client.h"
#include "game/Money.h"
#include "game/Seat.h"
#include "support/GameErrorText.h"

namespace game {
namespace {

class SeatTest : public ::testing::Test {
 protected:
  // Both pointers refer to components living in the world, so they are usable only while the
  // fixture exists and the seat object has not been destroyed.
  SeatTest() {
    engine::GameObject& object = world.CreateObject("Seat");
    sprite = &object.AddComponent<engine::SpriteRenderer>();
    seat = &object.AddComponent<Seat>();
  }

  Client& MakeClient() { return world.CreateObject("Client").AddComponent<Client>(); }

  engine::World world;
  // Built from the world, so it has to be declared after it: members are initialised in order of
  // declaration.
  engine::FixedStepDriver loop{world};
  engine::SpriteRenderer* sprite = nullptr;
  Seat* seat = nullptr;
};

TEST_F(SeatTest, WritingTheStateShowsTheSeatExactlyWhenUnlockedAndOnlyOnAChange) {
  EXPECT_EQ(seat->SeatState(), SeatState::Unlock);
  // Turned off behind the seat's back, so that a redundant Unlock which wrote to the sprite would
  // become visible.
  sprite->SetEnabled(false);
  seat->SetSeatState(SeatState::Unlock);  // the state it has: the sprite is not touched
  EXPECT_FALSE(sprite->enabled());

  sprite->SetEnabled(true);
  seat->SetSeatState(SeatState::Lock);
  EXPECT_FALSE(sprite->enabled());
  seat->SetSeatState(SeatState::Unlock);
  EXPECT_TRUE(sprite->enabled());
}

TEST_F(SeatTest, BothUnlocksOpenALockedSeatAndRefuseAnOpenOneWithTheirOwnMessage) {
  struct Case {
    const char* name;
    std::function<void(Seat&)> unlock;
    const char* whenOpen;
  };
  const Case cases[] = {{"Unlock", [](Seat& s) { s.Unlock(); }, "该位置已经解锁"},
                        {"UnLock", [](Seat& s) { s.UnLock(); }, "银镜解锁"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from Lock again, because the case before it left the shared seat unlocked.
    seat->SetSeatState(SeatState::Lock);
    EXPECT_EQ(test::GameErrorText([&] { c.unlock(*seat); }), "");
    EXPECT_EQ(seat->SeatState(), SeatState::Unlock);
    EXPECT_TRUE(sprite->enabled());
    EXPECT_TRUE(seat->IsFree());
    EXPECT_EQ(test::GameErrorText([&] { c.unlock(*seat); }), c.whenOpen);
    EXPECT_EQ(seat->SeatState(), SeatState::Unlock);
  }
}

TEST_F(SeatTest, HoldsOneCustomerAtATime) {
  Client& first = MakeClient();
  Client& second = MakeClient();
  seat->SetOwnClient(&first);
  EXPECT_EQ(seat->OwnClient(), &first);
  EXPECT_FALSE(seat->IsFree());
  // A refused customer must not displace the one who sits there; the seat has to be cleared with
  // null before it takes another.
  EXPECT_EQ(test::GameErrorText([&] { seat->SetOwnClient(&second); }), "已经有人了");
  EXPECT_EQ(seat->OwnClient(), &first);

  seat->SetOwnClient(nullptr);
  EXPECT_TRUE(seat->IsFree());
  seat->SetOwnClient(&second);
  EXPECT_EQ(seat->OwnClient(), &second);
}

TEST_F(SeatTest, ACustomerThatIsGoneLeavesTheSeatFree) {
  Client& gone = MakeClient();
  seat->SetOwnClient(&gone);
  // Destroy takes effect at once for the seat's reading of its owner, so the checks below run
  // before a frame has passed.
  gone.gameObject().Destroy();  // on its way out already, before the frame ends
  EXPECT_EQ(seat->OwnClient(), nullptr);
  EXPECT_TRUE(seat->IsFree());
  loop.RunFrames(1);
  Client& next = MakeClient();
  EXPECT_EQ(test::GameErrorText([&] { seat->SetOwnClient(&next); }), "");
  EXPECT_EQ(seat->OwnClient(), &next);
}

TEST_F(SeatTest, ACollectedTipPileReadsAsAbsent) {
  Money& pile = world.CreateObject("Money").AddComponent<Money>();
  seat->Money = &pile;
  EXPECT_TRUE(seat->Money);
  // Here the reference is read only after a full frame, when the pile has been collected.
  pile.gameObject().Destroy();
  loop.RunFrames(1);
  EXPECT_FALSE(seat->Money);
}

}  // namespace
}  // namespace game
