/*
 * Checks that a dining table restores its seats from a record, gives them back in the same order,
 * and refuses to start unless exactly eight seats are there. The fixture builds a table with a
 * full list of seats but leaves Init to the tests, so that a test can spoil the list first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/DiningTable.h"
#include "game/data/save/DiningTableData.h"
#include "support/GameErrorText.h"

namespace game {
namespace {

class DiningTableTest : public ::testing::Test {
 protected:
  DiningTableTest() {
    engine::GameObject& tableObject = world.CreateObject("DiningTable");
    table = &tableObject.AddComponent<DiningTable>();
    for (std::size_t i = 0; i < DiningTable::kSeatCount; ++i) {
      engine::GameObject& seatObject = tableObject.AddChild("Seat" + std::to_string(i));
      // Each seat needs a renderer, because restoring a seat switches it on or off with the state.
      seatObject.AddComponent<engine::SpriteRenderer>();
      table->seats.push_back(&seatObject.AddComponent<Seat>());
    }
  }

  // States are filled in from the first seat on, and the rest keep their default, locked. There
  // must not be more states than the record has seats.
  static DiningTableData Record(std::vector<SeatState> states) {
    DiningTableData data;
    for (std::size_t i = 0; i < states.size(); ++i) data.SeatDatas[i].SeatState = states[i];
    return data;
  }

  engine::World world;
  DiningTable* table = nullptr;
};

using S = SeatState;

TEST_F(DiningTableTest, RestoresAndSavesEachSeatInOrder) {
  // The pattern differs from its own reverse, so a wrong order would show.
  const DiningTableData record = Record({S::Unlock, S::Lock, S::Unlock, S::Unlock, S::Lock, S::Lock, S::Lock, S::Unlock});
  table->Init(record);
  for (std::size_t i = 0; i < DiningTable::kSeatCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(table->seats[i]->SeatState(), record.SeatDatas[i].SeatState);
    EXPECT_EQ(table->seats[i]->gameObject().GetComponent<engine::SpriteRenderer>()->enabled(),
              record.SeatDatas[i].SeatState == S::Unlock);
  }
  EXPECT_EQ(table->GetData(), record.SeatDatas);
}

// Nine is reached by repeating a seat. The last case still has eight entries, one of them null, so
// comparing the size alone is not enough.
TEST_F(DiningTableTest, RefusesATableWithoutItsEightSeats) {
  const DiningTableData record;  // eight locked seats
  struct Case {
    const char* name;
    void (*spoil)(std::vector<engine::Ref<Seat>>&);
  };
  const Case cases[] = {
      {"seven", [](std::vector<engine::Ref<Seat>>& s) { s.pop_back(); }},
      {"nine", [](std::vector<engine::Ref<Seat>>& s) { s.push_back(s.front()); }},
      {"one missing", [](std::vector<engine::Ref<Seat>>& s) { s[3] = nullptr; }},
  };
  const std::vector<engine::Ref<Seat>> authored = table->seats;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts again from the intact list, or the damage of one case would carry over into the next.
    table->seats = authored;
    c.spoil(table->seats);
    EXPECT_EQ(test::GameErrorText([&] { table->Init(record); }), "初始座位不是8个");
    // The record would lock the first seat; finding it unlocked shows that the refusal came before
    // it was touched.
    EXPECT_EQ(authored[0]->SeatState(), S::Unlock);  // nothing restored
  }
}

TEST_F(DiningTableTest, GetAllSeatsIsACopy) {
  std::vector<engine::Ref<Seat>> copy = table->GetAllSeats();
  ASSERT_EQ(copy.size(), DiningTable::kSeatCount);
  EXPECT_EQ(copy, table->seats);
  // Neither emptying the copy nor clearing one of its entries may reach the table's own list.
  copy.clear();
  copy = table->GetAllSeats();
  copy[0] = nullptr;
  EXPECT_EQ(table->seats.size(), DiningTable::kSeatCount);
  EXPECT_TRUE(table->seats[0]);
}

}  // namespace
}  // namespace game
