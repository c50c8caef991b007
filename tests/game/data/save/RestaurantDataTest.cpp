/*
 * Checks how a restaurant's save record turns into JSON and back. ToJObject writes the members in
 * a fixed order, and the constructor reads them from a parsed tree. Reading gives many missing or
 * odd values their defaults, but it is strict about bar_data, a table that is no object and a list
 * that is too short, where the tree's own exceptions come out. A record has three chefs and four
 * tables of eight seats.
 */
#include "game/data/save/RestaurantData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/json/JIndexOutOfRangeException.h"
#include "foundation/json/JInvalidTypeException.h"

namespace game {
namespace {

using foundation::JObject;

RestaurantData Read(const std::string& json) { return RestaurantData(*JObject::Parse(json)); }

// Joins count copies with commas and none at the end, so three copies of {} give {},{},{} for use
// inside an array.
std::string Repeat(const std::string& item, int count) {
  std::string list;
  for (int i = 0; i < count; ++i) list += (i ? "," : "") + item;
  return list;
}

TEST(RestaurantDataTest, WritesTheMembersInOrderAsCompactText) {
  RestaurantData record;
  record.IsLock = false;
  // The chefs are unlocked here, which is written as 0, while the untouched seats are locked and
  // written as 1. The bar is the other way round: its default, locked, is 0. Changing these
  // numbers would misread saves already written.
  for (CookHearthData& chef : record.CookHearthDatas) chef.CookHearthState = CookHearthState::Unlock;

  const std::string chef =
      R"({"cook_hearth_state":0,"color_level":0,"flavor_level":0,"taste_level":0,)"
      R"("food1_level":1,"food2_level":0,"food3_level":0,"food4_level":0})";
  const std::string table = R"({"seat_datas":[)" + Repeat(R"({"seat_state":1})", 8) + "]}";
  const std::string expected = R"({"speed_level":1,"is_lock":false,"cook_hearth_datas":[)" + Repeat(chef, 3) +
                               R"(],"dining_table_datas":[)" + Repeat(table, 4) +
                               R"(],"bar_data":{"bar_state":0,"is_unlock_wine1":false,"is_unlock_wine2":false,)"
                               R"("is_unlock_wine3":false,"flavor_level":0,"taste_level":0}})";
  EXPECT_EQ(record.ToJObject()->ToString(), expected);
}

TEST(RestaurantDataTest, ReadsBackWhatItWrote) {
  RestaurantData record;
  record.SpeedLevel = 17;
  record.IsLock = false;
  record.CookHearthDatas[1] = CookHearthData();
  record.CookHearthDatas[1].CookHearthState = CookHearthState::Unlock;
  // Each level set here gets a number of its own, so two of them swapped in writing or reading
  // make the records differ.
  record.CookHearthDatas[1].ColorLevel = 3;
  record.CookHearthDatas[1].FlavorLevel = 4;
  record.CookHearthDatas[1].TasteLevel = 5;
  record.CookHearthDatas[1].Food2Level = 6;
  record.CookHearthDatas[1].Food3Level = 7;
  record.CookHearthDatas[1].Food4Level = 8;
  record.CookHearthDatas[2].CookHearthState = static_cast<CookHearthState>(9);  // carried through unchanged
  record.DiningTableDatas[3].SeatDatas[5].SeatState = SeatState::Unlock;
  record.DiningTableDatas[0].SeatDatas[0].SeatState = SeatState::Unlock;
  record.BarData.BarState = BarState::Unlock;
  record.BarData.IsUnlockWine1 = true;
  record.BarData.IsUnlockWine3 = true;
  record.BarData.FlavorLevel = 2;
  record.BarData.TasteLevel = 11;

  const RestaurantData back = Read(record.ToJObject()->ToString());
  EXPECT_EQ(back, record);
  // Guards the check above, which would also pass if the comparison called any two records equal.
  EXPECT_NE(back, RestaurantData());
}

TEST(RestaurantDataTest, AnEmptyBarGivesEveryDefault) {
  // bar_data is the one member a record cannot do without, so even the shortest valid text carries
  // it.
  const RestaurantData record = Read(R"({"bar_data":{}})");
  EXPECT_EQ(record, RestaurantData());
  EXPECT_EQ(record.SpeedLevel, 1);
  EXPECT_TRUE(record.IsLock);
  for (const CookHearthData& chef : record.CookHearthDatas) {
    EXPECT_EQ(chef.CookHearthState, CookHearthState::Lock);
    EXPECT_EQ(chef.Food1Level, 1);
    EXPECT_EQ(chef.Food2Level + chef.Food3Level + chef.Food4Level + chef.ColorLevel + chef.FlavorLevel + chef.TasteLevel, 0);
  }
  int lockedSeats = 0;
  for (const DiningTableData& table : record.DiningTableDatas)
    for (const SeatData& seat : table.SeatDatas) lockedSeats += seat.SeatState == SeatState::Lock ? 1 : 0;
  // 4 tables of 8 seats, all locked.
  EXPECT_EQ(lockedSeats, 32);
  EXPECT_EQ(record.BarData, BarData());
  EXPECT_EQ(record.BarData.BarState, BarState::Lock);
}

TEST(RestaurantDataTest, MembersOfTheWrongKindTakeTheirDefaultsAndStringsAreParsed) {
  struct Case {
    const char* members;
    std::int32_t speedLevel;
    bool isLock;
  };
  // Text is parsed, spaces and case aside: " 4 " gives 4 and "False" gives false. A fraction is
  // cut, 2.9 to 2. A number for is_lock leaves the default. The default speed is 1, so true gives
  // 1 whether it is converted or not.
  const std::vector<Case> cases = {
      {R"("speed_level":"3")", 3, true},       {R"("speed_level":" 4 ","is_lock":"False")", 4, false},
      {R"("speed_level":true,"is_lock":0)", 1, true}, {R"("speed_level":2.9,"is_lock":null)", 2, true},
      {R"("speed_level":"x","is_lock":[])", 1, true}, {R"("cook_hearth_datas":{},"dining_table_datas":7)", 1, true},
  };
  for (const Case& c : cases) {
    const RestaurantData record = Read(std::string("{") + c.members + R"(,"bar_data":{}})");
    EXPECT_EQ(record.SpeedLevel, c.speedLevel) << c.members;
    EXPECT_EQ(record.IsLock, c.isLock) << c.members;
  }
}

TEST(RestaurantDataTest, AChefThatIsNoObjectReadsAsDefault) {
  // The number 5 and the empty object both give a locked chef, although 0 stands for unlocked: a
  // missing state must not read as 0. The fourth entry is beyond the three chefs and is ignored.
  const RestaurantData record = Read(R"({"cook_hearth_datas":[5,{},{"cook_hearth_state":0},{"extra":1}],"bar_data":{}})");
  EXPECT_EQ(record.CookHearthDatas[0].CookHearthState, CookHearthState::Lock);
  EXPECT_EQ(record.CookHearthDatas[1].CookHearthState, CookHearthState::Lock);
  EXPECT_EQ(record.CookHearthDatas[2].CookHearthState, CookHearthState::Unlock);
}

TEST(RestaurantDataTest, MalformedRecordsRaiseTheTreeErrors) {
  const std::string table = R"({"seat_datas":[)" + Repeat("{}", 8) + "]}";
  const std::string sevenSeats = R"({"seat_datas":[)" + Repeat("{}", 7) + "]}";
  struct Case {
    std::string json;
    std::string message;
  };
  // A missing bar_data is a None token. Unlike a chef, a table that is no object throws; its name
  // is empty because array elements have none.
  const std::vector<Case> invalidType = {
      {"{}", R"(Try to do AsObject() on None token! (name="bar_data"))"},
      {R"({"bar_data":5})", R"(Try to do AsObject() on Number token! (name="bar_data"))"},
      {R"({"dining_table_datas":[5,{},{},{}],"bar_data":{}})", R"(Try to do AsObject() on Number token! (name=""))"},
  };
  for (const Case& c : invalidType) {
    try {
      Read(c.json);
      // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would end the test.
      ADD_FAILURE() << c.json;
    } catch (const foundation::JInvalidTypeException& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
  // A list that is present must be long enough. The fourth table has seats 0 to 6, so reading seat
  // 7 reports index 7 with count 7; an empty list fails at index 0.
  const std::vector<Case> outOfRange = {
      {R"({"dining_table_datas":[)" + table + "," + table + "," + table + "," + sevenSeats + R"(],"bar_data":{}})",
       R"(Index 7 out of array range! (count=7,name="seat_datas"))"},
      {R"({"cook_hearth_datas":[{},{}],"bar_data":{}})", R"(Index 2 out of array range! (count=2,name="cook_hearth_datas"))"},
      {R"({"dining_table_datas":[],"bar_data":{}})", R"(Index 0 out of array range! (count=0,name="dining_table_datas"))"},
  };
  for (const Case& c : outOfRange) {
    try {
      Read(c.json);
      ADD_FAILURE() << c.json;
    } catch (const foundation::JIndexOutOfRangeException& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace game
