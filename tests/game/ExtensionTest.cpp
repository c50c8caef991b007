/*
 * Checks the filters that pick places and seats out of a list. The results keep the order of the
 * list and leave out objects that have been destroyed. A locked place is neither empty nor full to
 * them, and a seat is free when it is unlocked and has no living owner.
 */
#include "game/Extension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "game/Client.h"
#include "game/Dish.h"
#include "game/Seat.h"

namespace game {
namespace {

TEST(ExtensionTest, EmptyAndFullAreasAreTheUnlockedOnesWithoutAndWithAPlateInOrder) {
  engine::World world;
  engine::FixedStepDriver loop{world};
  std::vector<DishArea*> places;
  Extension::DishAreas areas;
  for (int k = 0; k < 7; ++k) {
    places.push_back(&world.CreateObject("DishArea" + std::to_string(k)).AddComponent<DishArea>());
    areas.push_back(places.back());
  }
  // Hangs a new plate under place k and puts it there. The place must be unlocked and empty, as
  // PutDish refuses anything else.
  const auto putPlate = [&](int k) {
    DishArea& area = *places[static_cast<std::size_t>(k)];
    area.PutDish(area.gameObject().AddChild("Dish").AddComponent<Dish>());
  };
  // 0 empty, 1 full, 2 empty and locked, 3 full and locked, 4 full, 5 empty, 6 gone.
  putPlate(1);
  putPlate(3);
  putPlate(4);
  // Locked only now, because place 3 had to receive its plate first.
  places[2]->SetLock(true);
  places[3]->SetLock(true);
  places[6]->gameObject().Destroy();
  loop.RunFrames(1);

  // Unwraps the references, so that a result can be compared with the plain pointers in places.
  const auto asPointers = [](const Extension::DishAreas& found) {
    std::vector<DishArea*> pointers;
    for (const auto& area : found) pointers.push_back(area.get());
    return pointers;
  };
  using Places = std::vector<DishArea*>;
  // Of the seven, 2 and 3 drop out as locked and 6 as destroyed, which leaves 0 and 5 without a
  // plate and 1 and 4 with one.
  EXPECT_EQ(asPointers(Extension::GetEmptyAreas(areas)), (Places{places[0], places[5]}));
  EXPECT_EQ(asPointers(Extension::GetFullAreas(areas)), (Places{places[1], places[4]}));

  places[4]->TakeDish().gameObject().Destroy();  // a destroyed plate counts as none
  putPlate(0);
  // Place 0 had no children before, so child 0 is the plate just put there. It is destroyed
  // without being taken, and the place must read as empty all the same.
  places[0]->gameObject().GetChild(0)->Destroy();
  loop.RunFrames(1);
  EXPECT_EQ(asPointers(Extension::GetEmptyAreas(areas)), (Places{places[0], places[4], places[5]}));
  EXPECT_EQ(asPointers(Extension::GetFullAreas(areas)), (Places{places[1]}));
}

class ExtensionSeatsTest : public ::testing::Test {
 protected:
  ExtensionSeatsTest() {
    for (int i = 0; i < 5; ++i) seats.push_back(&world.CreateObject("Seat" + std::to_string(i)).AddComponent<Seat>());
  }

  // Seats a new client as the owner of seat i and returns it, so that a test can make it leave by
  // destroying it.
  Client& Hold(int i) {
    Client& client = world.CreateObject("Client").AddComponent<Client>();
    seats[static_cast<std::size_t>(i)]->SetOwnClient(&client);
    return client;
  }

  engine::World world;
  engine::FixedStepDriver loop{world};
  std::vector<engine::Ref<Seat>> seats;
};

using Seats = std::vector<engine::Ref<Seat>>;

TEST_F(ExtensionSeatsTest, FreeSeatsAreUnlockedWithoutALivingOwnerInArrayOrder) {
  seats[1]->SetSeatState(SeatState::Lock);
  Hold(2);
  Client& leaving = Hold(4);
  // Seat 1 is locked, and 2 and 4 are held, which leaves 0 and 3.
  EXPECT_EQ(Extension::GetEmptySeats(seats), (Seats{seats[0], seats[3]}));

  leaving.gameObject().Destroy();
  loop.RunFrames(1);
  // Nobody cleared the owner of seat 4; its being destroyed is enough to free the seat.
  EXPECT_EQ(Extension::GetEmptySeats(seats), (Seats{seats[0], seats[3], seats[4]}));

  seats[1]->UnLock();
  EXPECT_EQ(Extension::GetEmptySeats(seats), (Seats{seats[0], seats[1], seats[3], seats[4]}));
}

TEST_F(ExtensionSeatsTest, LockedSeatsInArrayOrderHeldOrNot) {
  EXPECT_TRUE(Extension::GetAllLockSeats(seats).empty());
  // Seat 3 is locked before seat 0, so the expected order can only come from the list. Seat 0 also
  // gets an owner, which must make no difference.
  seats[3]->SetSeatState(SeatState::Lock);
  seats[0]->SetSeatState(SeatState::Lock);
  Hold(0);
  EXPECT_EQ(Extension::GetAllLockSeats(seats), (Seats{seats[0], seats[3]}));
}

TEST_F(ExtensionSeatsTest, SeatsThatAreGoneAreLeftOut) {
  // Locked and then destroyed: being gone has to win over being locked.
  seats[2]->SetSeatState(SeatState::Lock);
  seats[2]->gameObject().Destroy();
  seats[0]->gameObject().Destroy();
  loop.RunFrames(1);
  EXPECT_EQ(Extension::GetEmptySeats(seats), (Seats{seats[1], seats[3], seats[4]}));
  EXPECT_TRUE(Extension::GetAllLockSeats(seats).empty());
}

}  // namespace
}  // namespace game
