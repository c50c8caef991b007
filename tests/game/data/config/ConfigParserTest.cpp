/*
 * Feeds small JSON documents to the config parser and checks both the records it builds and the
 * exact errors it raises. Helpers assemble the text: one writes a single price row, another wraps
 * rows in a document that has a valid speed table. Parsing happens in two stages, with the root
 * checked on construction and the tables read when they are asked for. Good rows, absent rows,
 * repeated rows and malformed rows each have their own tests.
 */
#include "game/data/config/ConfigParser.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "foundation/json/Json.h"

using namespace game;
using foundation::JObject;

namespace {

// A document with the speed table of one level and the given "Attribute" rows.
ConfigParser ParserOf(const std::string& attributeRows) {
  // The rows are pasted in as raw text, so a test can pass something that is not a row at all,
  // such as 5. The extra "Ignored" member shows that unknown members of the root do no harm.
  const std::string text =
      R"({"Speed":[{"Level":1,"ChefSpeed":1,"RingHearthSpeed":2,"ClientMoveSpeed":3,"MakeClientSpeed":0.5,)"
      R"("BarManSpeed":4,"ClientEatSpeed":5}],"Ignored":7,"Attribute":[)" + attributeRows + "]}";
  return ConfigParser(JObject::Parse(text));
}

// The extra members follow after a comma, and the comma is left out when there are none. Row("R",
// "speed", R"("Level":2)") gives {"RestaurantID":"R","Type":"speed","Level":2}.
std::string Row(const std::string& id, const std::string& type, const std::string& rest = "") {
  return R"({"RestaurantID":")" + id + R"(","Type":")" + type + "\"" + (rest.empty() ? "" : "," + rest) + "}";
}

// Returns the exception's message, or an empty string when nothing is thrown, so comparing with a
// non-empty message also proves the throw. Exceptions not derived from std::exception pass through
// and fail the test.
template <typename Action>
std::string ErrorOf(Action action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

}  // namespace

TEST(ConfigParserTest, ReadsTheSpeedTable) {
  const SpeedConfigs speeds = ParserOf("").GetSpeedConfigs();
  EXPECT_EQ(speeds.MaxLevel, 1);
  EXPECT_EQ(speeds.GetConfigByLevel(1), (SpeedConfig{1, 2, 3, 0.5f, 4, 5}));
  // Level 0 needs no row and reads as a default record. The table ends at level 1, so level 2 and
  // the buff row are missing and throw.
  EXPECT_EQ(speeds.GetConfigByLevel(0), SpeedConfig{});
  EXPECT_THROW(speeds.GetConfigByLevel(2), std::out_of_range);
  EXPECT_THROW(speeds.GetBuffConfig(), std::out_of_range);
  EXPECT_EQ(ConfigParser(JObject::Parse(R"({"Speed":[]})")).GetSpeedConfigs().MaxLevel, 0);
}

// One row of each kind goes in, and each must land in its own record. The number in a type counts
// from 1 while the arrays count from 0: "chef2_food3" fills CookHearthConfigs[1] under Food3.
// Restaurant ids are compared with case, and the unrecognised types "barman_dance" and "unknown"
// are passed over without an error.
TEST(ConfigParserTest, SortsRowsIntoTheirRecords) {
  const std::string rows = Row("R1", "restaurant", R"("Cost":100)") + "," + Row("R1", "restaurant", R"("Cost":250)") +
                           "," + Row("R1", "speed", R"("Level":2,"Cost":10)") + "," +
                           Row("R1", "seats", R"("Level":9,"Cost":30)") + "," +
                           Row("R1", "chef2_food3", R"("Level":1,"Cost":40,"Value":6)") + "," +
                           Row("R1", "chef1_cost", R"("Cost":77)") + "," +
                           Row("R1", "chef3_color", R"("Level":1,"Cost":5,"Value":1.25)") + "," +
                           Row("R1", "barman_cost", R"("Cost":900)") + "," +
                           Row("R1", "barman_taste", R"("Level":1,"Cost":50,"Value":1.5)") + "," +
                           Row("R1", "barman_wine2", R"("Cost":60,"Value":0.95)") + "," +
                           Row("R1", "barman_dance", R"("Cost":1)") + "," + Row("r1", "restaurant", R"("Cost":1)") +
                           "," + Row("R2", "speed", R"("Level":5,"Cost":99)") + "," + Row("R1", "unknown");
  const RestaurantConfig config = ParserOf(rows).GetRestaurantConfig("R1");
  EXPECT_EQ(config.UnlockCost, 250);  // the later row wins; "r1" is another restaurant
  EXPECT_EQ(config.SpeedUnlockConfigs.MaxLevel, 2);
  EXPECT_EQ(config.SpeedUnlockConfigs.GetCost(2), 10);
  EXPECT_EQ(config.SeatsConfigs.GetCostByLevel(9), 30);
  const CookHearthConfigs& chef2 = config.CookHearthConfigs[1];
  EXPECT_EQ(chef2.ChefID, "R1_2");
  EXPECT_EQ(chef2.GetValueByFoodType(FoodType::Food3), 6);
  EXPECT_EQ(chef2.GetCostByFoodTypeAndLevel(FoodType::Food3, 1), 40);
  // Chef 2 has a dish row but no cost row, so the unlock cost stays 0.
  EXPECT_EQ(chef2.UnlockCost, 0);
  EXPECT_EQ(config.CookHearthConfigs[0].UnlockCost, 77);
  EXPECT_EQ(config.CookHearthConfigs[2].GetValueByCookHearthBuffTypeAndLevel(CookHearthBuffType::Color, 1), 1.25f);
  EXPECT_EQ(config.BarManConfigs.UnlockCost, 900);
  EXPECT_EQ(config.BarManConfigs.GetBuffByManAttributeAndLevel(BarManAttribute::Taste, 1), 1.5f);
  // The written 0.95 is read as a float and widened to double, which leaves 0.949999988079071.
  EXPECT_EQ(config.BarManConfigs.GetValueByWineType(WineType::Wine2), 0.949999988079071);
  // Only the second wine has a row. A missing wine throws, so it can't be mistaken for one worth
  // 0.
  EXPECT_THROW(config.BarManConfigs.GetValueByWineType(WineType::Wine1), std::out_of_range);
}

// Absent rows show in two ways: unlock costs and the highest speed level read as 0, while looking
// up a seat price or a dish's highest level throws. Buff level 0 is the exception among the
// lookups and gives 0. The chef ids are still filled in from the requested restaurant.
TEST(ConfigParserTest, ARestaurantWithoutRowsIsAllEmpty) {
  const RestaurantConfig config = ParserOf(Row("R1", "speed", R"("Level":2,"Cost":10)")).GetRestaurantConfig("R9");
  EXPECT_EQ(config.UnlockCost, 0);
  EXPECT_EQ(config.SpeedUnlockConfigs.MaxLevel, 0);
  EXPECT_EQ(config.CookHearthConfigs[2].ChefID, "R9_3");
  EXPECT_EQ(config.CookHearthConfigs[0].UnlockCost, 0);
  EXPECT_EQ(config.BarManConfigs.UnlockCost, 0);
  EXPECT_THROW(config.SeatsConfigs.GetCostByLevel(4), std::out_of_range);
  EXPECT_THROW(config.CookHearthConfigs[0].GetMaxLevelByFoodType(FoodType::Food1), std::out_of_range);
  EXPECT_EQ(config.CookHearthConfigs[0].GetValueByCookHearthBuffTypeAndLevel(CookHearthBuffType::Taste, 0), 0);
}

// The dish rows come with level 2 first. The maximum stays 2 when level 1 follows, and the dish's
// value stays 8 from the first row, so the later 3 is not used.
TEST(ConfigParserTest, LevelsSetMaximaAndTheFirstDishRowSetsItsValue) {
  const std::string rows = Row("R", "chef1_food1", R"("Level":2,"Cost":20,"Value":8)") + "," +
                           Row("R", "chef1_food1", R"("Level":1,"Cost":10,"Value":3)") + "," +
                           Row("R", "chef1_flavor", R"("Level":1,"Cost":5,"Value":2)") + "," +
                           Row("R", "chef1_taste", R"("Cost":5)") + "," +
                           Row("R", "barman_flavor", R"("Level":3,"Cost":5,"Value":2)");
  const RestaurantConfig config = ParserOf(rows).GetRestaurantConfig("R");
  const CookHearthConfigs& chef = config.CookHearthConfigs[0];
  EXPECT_EQ(chef.GetMaxLevelByFoodType(FoodType::Food1), 2);
  EXPECT_EQ(chef.GetValueByFoodType(FoodType::Food1), 8);
  EXPECT_EQ(chef.GetMaxLevelByCookHeartType(CookHearthBuffType::Flavor), 1);
  EXPECT_EQ(chef.GetValueByCookHearthBuffTypeAndLevel(CookHearthBuffType::Flavor, 0), 0);
  EXPECT_EQ(chef.GetMaxLevelByCookHeartType(CookHearthBuffType::Taste), 1);  // optional members read as 0
  // The row names no level, so its cost is stored under level 0.
  EXPECT_EQ(chef.GetCostByCookHearthTypeAndLevel(CookHearthBuffType::Taste, 0), 5);
  // The maximum is the highest level seen, not the number of rows: a single row of level 3 gives
  // 3.
  EXPECT_EQ(config.BarManConfigs.GetMaxLevelByAttribute(BarManAttribute::Flavor), 3);
}

TEST(ConfigParserTest, NumbersKeepTheirReadingPrecision) {
  const std::string rows = Row("R", "speed", R"("Level":2,"Cost":1.5E+12)") + "," +
                           Row("R", "speed", R"("Level":3,"Cost":1500000000000)");
  const RestaurantConfig config = ParserOf(rows).GetRestaurantConfig("R");
  // A number written with an exponent goes through a float. Floats near 1.5E+12 are 131072 apart,
  // and the nearest one is 1500000026624. The same amount written as a whole number, in the next
  // row, keeps its exact value.
  EXPECT_EQ(config.SpeedUnlockConfigs.GetCost(2), 1500000026624.0);
  EXPECT_EQ(config.SpeedUnlockConfigs.GetCost(3), 1500000000000.0);
}

TEST(ConfigParserTest, MalformedDocumentsFail) {
  // Each entry pairs a faulty row with the full message it must cause. Missing and mistyped
  // members name the member. A row without a RestaurantID fails whichever restaurant is requested,
  // because the id has to be read before it can be compared. Unlike "barman_dance", an unknown
  // chef kind is an error. Wines are reported by their index from 0, so a repeated "barman_wine1"
  // is called wine 0.
  const struct { std::string rows; std::string message; } cases[] = {
      {Row("R", "speed", R"("Cost":1)"), R"(Try to do AsInt() on None token! (name="Level"))"},
      {Row("R", "seats", R"("Level":4,"Cost":"x")"), R"(Try to do AsDouble() on String token! (name="Cost"))"},
      {R"({"Type":"speed"})", R"(Try to do AsString() on None token! (name="RestaurantID"))"},
      {Row("R", "chef1_smell", R"("Level":1)"), "不存在的类型"},
      {Row("R", "chef2", R"("Level":1)"), "The type \"chef2\" has no kind word"},
      {Row("R", "barman_wine1", R"("Cost":1,"Value":1)") + "," + Row("R", "barman_wine1", R"("Cost":1,"Value":1)"),
       "Duplicate wine 0 in the configuration"},
      {Row("R", "barman_taste", R"("Level":2,"Cost":1)"), R"(Try to do AsFloat() on None token! (name="Value"))"},
      {Row("R", "speed", R"("Level":2,"Cost":1)") + "," + Row("R", "speed", R"("Level":2,"Cost":1)"),
       "Duplicate speed price of level 2 in the configuration"},
      {"5", R"(Try to do Get[string]() on Number token! (name=""))"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf([&] { ParserOf(c.rows).GetRestaurantConfig("R"); }), c.message) << c.rows;
  }
  // An absent table is reported as a None token, and one of the wrong type as the token it is,
  // here Object.
  EXPECT_EQ(ErrorOf([] { ConfigParser(JObject::Parse("{}")).GetSpeedConfigs(); }),
            R"(Try to do AsArray() on None token! (name="Speed"))");
  EXPECT_EQ(ErrorOf([] { ConfigParser(JObject::Parse(R"({"Attribute":{}})")).GetRestaurantConfig("R"); }),
            R"(Try to do AsArray() on Object token! (name="Attribute"))");
  // Two speed rows for the same level must be refused, even though their contents are identical.
  const auto twice = JObject::Parse(
      R"({"Speed":[{"Level":1,"ChefSpeed":1,"RingHearthSpeed":1,"ClientMoveSpeed":1,"MakeClientSpeed":1,"BarManSpeed":1,"ClientEatSpeed":1},)"
      R"({"Level":1,"ChefSpeed":1,"RingHearthSpeed":1,"ClientMoveSpeed":1,"MakeClientSpeed":1,"BarManSpeed":1,"ClientEatSpeed":1}]})");
  EXPECT_THROW(ConfigParser(twice).GetSpeedConfigs(), std::invalid_argument);
}

TEST(ConfigParserTest, AnEmptyOrNonObjectDocumentFailsWithAClearError) {
  for (const char* text : {"", "   ", "// only a comment", "[1,2]", "5", "\"config\"", "null"}) {
    // Only the constructor runs here, so the root is rejected before a table is requested. Blank
    // text and text holding just a comment get the same message as a root of the wrong type.
    EXPECT_EQ(ErrorOf([&] { ConfigParser parser(JObject::Parse(text)); }),
              "The configuration is empty or its root is not a JSON object")
        << text;
  }
}

TEST(ConfigParserTest, NegativeSpeedsAreRefusedWithTheRowNamed) {
  const char* rates[] = {"ChefSpeed", "RingHearthSpeed", "ClientMoveSpeed", "MakeClientSpeed", "BarManSpeed",
                         "ClientEatSpeed"};
  for (const char* negative : rates) {
    std::string row = R"({"Level":3)";
    // Both loops walk the same array, so comparing pointers is enough to find the member to spoil.
    // For "ChefSpeed" the row starts {"Level":3,"ChefSpeed":-0.5,"RingHearthSpeed":1 and goes on
    // with 1 for the rest.
    for (const char* rate : rates) row += std::string(",\"") + rate + "\":" + (rate == negative ? "-0.5" : "1");
    const auto document = JObject::Parse(R"({"Speed":[)" + row + "}]}");
    EXPECT_EQ(ErrorOf([&] { ConfigParser(document).GetSpeedConfigs(); }),
              std::string("The \"Speed\" row of level 3 has a negative \"") + negative + "\" (-0.500000)");
  }
  // Zero stays allowed: it is what level 0 means.
  EXPECT_EQ(ConfigParser(JObject::Parse(R"({"Speed":[{"Level":1,"ChefSpeed":0,"RingHearthSpeed":0,)"
                                        R"("ClientMoveSpeed":0,"MakeClientSpeed":0,"BarManSpeed":0,"ClientEatSpeed":0}]})"))
                .GetSpeedConfigs()
                .MaxLevel,
            1);
}

// Level and Cost are both missing, so the message depends on which is read first. Expecting
// "Level" fixes that order for speed and seat rows.
TEST(ConfigParserTest, APriceRowMissingBothMembersReportsTheLevel) {
  for (const char* type : {"speed", "seats"}) {
    EXPECT_EQ(ErrorOf([&] { ParserOf(Row("R", type)).GetRestaurantConfig("R"); }),
              R"(Try to do AsInt() on None token! (name="Level"))")
        << type;
  }
}

TEST(ConfigParserTest, ADishLevelGivenTwiceIsLoggedBeforeItFails) {
  // Must be alive before parsing starts, since the line is written on the way to the exception. It
  // holds the dish, the level and the cost of the second row, 45.5, not the 30 already stored.
  engine::LogCapture log;
  const std::string rows = Row("R", "chef1_food2", R"("Level":2,"Cost":30,"Value":1)") + "," +
                           Row("R", "chef1_food2", R"("Level":2,"Cost":45.5)");
  EXPECT_THROW(ParserOf(rows).GetRestaurantConfig("R"), std::invalid_argument);
  // The failure text checks for an empty log first, because back() on an empty container is
  // undefined.
  EXPECT_TRUE(log.Contains("Food2 2 45.5")) << (log.Lines().empty() ? "" : log.Lines().back());
}
