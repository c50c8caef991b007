/*
 * Checks the weekly period in which house ads are hidden, given as JSON: a pair of days, then a
 * pair of hours. Each valid period is compared with a hand-written list of days over all 168 hours
 * of a week. Malformed periods must give no rule at all.
 */
#include "client/ads/AdShowTime.h"

#include <gtest/gtest.h>

namespace {

using GameClient::AdShowTime;

// Days count as in std::tm, where 0 is Sunday; the other fields stay zero.
std::tm At(int weekDay, int hour) {
  std::tm local{};
  local.tm_wday = weekDay;
  local.tm_hour = hour;
  return local;
}

struct Period {
  const char* hideTime;
  std::vector<int> hiddenDays;  // hidden all of StartHour..EndHour on these days
  int startHour, endHour;
};

TEST(AdShowTimeTest, HidesHouseAdsOnTheDaysAndHoursOfThePeriod) {
  const std::vector<Period> periods = {
      {"[[1, 5], [9, 18]]", {1, 2, 3, 4, 5}, 9, 18},  // weekdays, office hours
      {"[[5, 1], [0, 24]]", {5, 6, 0, 1}, 0, 24},     // wraps over the weekend
      {"[[0, 3], [0, 24]]", {0, 1, 2, 3}, 0, 24},     // Sunday is last in the week: wraps
      {"[[3, 3], [20, 22]]", {3}, 20, 22},            // one evening
  };
  for (const Period& period : periods) {
    auto rule = AdShowTime::From(foundation::JToken::Parse(period.hideTime));
    ASSERT_TRUE(rule) << period.hideTime;
    for (int day = 0; day < 7; ++day)
      for (int hour = 0; hour < 24; ++hour) {
        const bool dayHidden = std::find(period.hiddenDays.begin(), period.hiddenDays.end(), day) != period.hiddenDays.end();
        // The end hour is not hidden: with [9, 18] the ads are hidden at 17 and shown again at 18.
        const bool hidden = dayHidden && hour >= period.startHour && hour < period.endHour;
        EXPECT_EQ(rule->IsShow(At(day, hour)), !hidden) << period.hideTime << " day " << day << " hour " << hour;
      }
  }
}

TEST(AdShowTimeTest, FillsTheWeekDaysInTheWeekOrder) {
  auto rule = AdShowTime::From(foundation::JToken::Parse("[[5, 1], [0, 24]]"));
  ASSERT_TRUE(rule);
  // IsShow runs before weekDays is read. Tuesday lies outside the period, and the list is expected
  // all the same.
  rule->IsShow(At(2, 10));
  // The order is that of a week starting on Monday, with Sunday (0) last, not the order of the
  // wrap from Friday to Monday.
  EXPECT_EQ(rule->weekDays, (std::vector<int>{1, 5, 6, 0}));
}

TEST(AdShowTimeTest, AMalformedPeriodHidesNothing) {
  // In turn: no pairs, no hours, a day as text, a day past the week, a fractional day, and an
  // object in place of the array.
  for (const char* bad : {"[]", "[[1, 5]]", "[[1, \"5\"], [9, 18]]", "[[1, 9], [9, 18]]", "[[1.5, 2], [0, 1]]", "{}"})
    EXPECT_FALSE(AdShowTime::From(foundation::JToken::Parse(bad))) << bad;
}

}  // namespace
