/*
 * Checks what the statistics events hand to a receiver and what their parameters look like once
 * normalised for the host. A Recorder installs a route for as long as it lives and stores a copy
 * of whatever arrives, so a test creates it before firing events and then reads its list. The
 * route delivers the parameters as given, and the tests pass them through NormaliseStatParams
 * themselves.
 */
#include "client/analytics/StatEvent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace GameClient {
namespace {

struct Reported {
  std::string id;
  std::string label;
  StatParams param;
};

// Collects what the events are routed to while it lives.
class Recorder {
 public:
  std::vector<Reported> events;

 private:
  // Declared after events, so the route ends before the vector it writes to is destroyed. The
  // lambda holds this, so a Recorder has to stay where it was built. The views are copied into
  // strings because they need not outlive the call.
  StatEvent::Route _route{[this](std::string_view id, std::string_view label, const StatParams& param) {
    events.push_back({std::string(id), std::string(label), param});
  }};
};

TEST(StatEventTest, TheThreeEventsCarryTheirIDs) {
  EXPECT_EQ(StatEvent::消耗货币.id(), "消耗货币");
  EXPECT_EQ(StatEvent::使用激励视频.id(), "使用激励视频");
  EXPECT_EQ(StatEvent::展示激励视频.id(), "展示激励视频");
}

TEST(StatEventTest, MoneySpentReachesTheHostWithTheCountAsText) {
  Recorder recorder;
  StatEvent::MoneySpent("seat", 1500, "american");
  ASSERT_EQ(recorder.events.size(), 1u);
  const Reported& event = recorder.events[0];
  EXPECT_EQ(event.id, "消耗货币");
  EXPECT_EQ(event.label, "");
  const HostParams host = NormaliseStatParams(event.param);
  EXPECT_EQ(host, (HostParams{{"type", "seat"}, {"count", "1500"}, {"restaurant", "american"}}));
  EXPECT_EQ(std::get<std::string>(host.at("count")), "1500");  // a text, not the number 1500
}

TEST(StatEventTest, CountTextIsTheShortestExactDigits) {
  const struct {
    double count;
    // 0.1 has no exact binary form, so its text is the shortest that reads back as the same
    // double. 1e21 takes the exponent form because that is shorter than 22 digits, while
    // 123456789012 is shorter written out.
    const char* text;
  } cases[] = {{1500, "1500"}, {0, "0"}, {12.5, "12.5"}, {0.1, "0.1"}, {1e21, "1e+21"}, {123456789012, "123456789012"}};
  for (const auto& c : cases) EXPECT_EQ(StatEvent::CountText(c.count), c.text) << c.count;
}

TEST(StatEventTest, VideoRewardsAreReportedWithTheirType) {
  Recorder recorder;
  StatEvent::VideoWatched(StatEvent::kVideoDoubleIncome);
  StatEvent::VideoWatched(StatEvent::kVideoBarman);
  ASSERT_EQ(recorder.events.size(), 2u);
  EXPECT_EQ(recorder.events[0].id, "使用激励视频");
  EXPECT_EQ(NormaliseStatParams(recorder.events[0].param), (HostParams{{"type", "双倍收益"}}));
  EXPECT_EQ(NormaliseStatParams(recorder.events[1].param), (HostParams{{"type", "解锁酒保"}}));
}

TEST(StatEventTest, NormalisingKeepsTextsAndNumbersAndWritesOtherValuesAsText) {
  const StatParams param = {{"text", "1500"},
                            {"int", 1500},
                            {"byte", std::uint8_t{200}},
                            {"short", std::int16_t{-7}},
                            {"long", std::int64_t{1} << 40},
                            {"ulong", std::uint64_t{18446744073709551615u}},
                            {"float", 0.5f},
                            {"double", 2.25},
                            {"flag", true}};
  // Integers of each width become doubles: 1 << 40 is exactly 1099511627776, while the largest
  // uint64 rounds to 2^64, as the literal here does too. The bool becomes the text "true", not 1.
  const HostParams expected = {{"text", "1500"},          {"int", 1500.0},  {"byte", 200.0},
                               {"short", -7.0},           {"long", 1099511627776.0},
                               {"ulong", 18446744073709551615.0},          {"float", 0.5},
                               {"double", 2.25},          {"flag", "true"}};
  EXPECT_EQ(NormaliseStatParams(param), expected);
  EXPECT_TRUE(NormaliseStatParams({}).empty());  // an empty map stays an empty map
}

TEST(StatEventTest, WithNothingRoutedAnEventIsDroppedAndARouteEndsWithItsOwner) {
  StatEvent::使用激励视频.Trigger({{"type", "礼物"}});  // no receiver: nothing happens
  Recorder outer;
  {
    Recorder inner;
    StatEvent::展示激励视频.Trigger({});
    EXPECT_EQ(inner.events.size(), 1u);
  }
  StatEvent::展示激励视频.Trigger({});
  // One, not two: the event fired while inner lived went to inner alone, and outer receives again
  // after inner's route has ended.
  EXPECT_EQ(outer.events.size(), 1u);
}

}  // namespace
}  // namespace GameClient
