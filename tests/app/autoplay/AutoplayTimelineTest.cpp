/*
 * Checks the record kept of an autoplay run and the picture drawn from it. One test feeds a
 * timeline hand-picked moments and asks for the first purchase, the longest wait with nothing to
 * buy and the JSON report. The other fills a timeline with two hours of samples and counts
 * coloured pixels in the chart.
 */
#include "app/autoplay/AutoplayTimeline.h"

#include <gtest/gtest.h>

#include "app/autoplay/EconomyChart.h"
#include "engine/render/Image.h"
#include "foundation/json/JArray.h"

namespace app {
namespace {

TEST(AutoplayTimelineTest, DeadStretchesAreTheSpansWithNothingAffordable) {
  AutoplayTimeline timeline;
  EXPECT_FALSE(timeline.FirstPurchaseTime());
  timeline.NoteAffordable(0, true);
  timeline.AddPurchase({5, "american", "american: speed level 2", 500, 9500});
  timeline.NoteAffordable(10, false);
  // A repeated false must not restart the open stretch: counted from 11 it would last 29 s, not
  // 30.
  timeline.NoteAffordable(11, false);
  timeline.NoteAffordable(40, true);   // 30 s without anything to buy
  timeline.NoteAffordable(100, false);
  timeline.NoteAffordable(150, true);  // 50 s
  timeline.NoteAffordable(7100, false);
  timeline.Finish(9000);               // 1900 s, of which 100 before two hours
  EXPECT_EQ(*timeline.FirstPurchaseTime(), 5);
  // The limit clips: 7100 to 9000 counts only up to 7200, so 100 s. Below, 7000 leaves that
  // stretch out and 50 wins; 99 also drops the one starting at 100, which leaves 30.
  const auto longest = timeline.LongestDeadStretch(7200);
  ASSERT_TRUE(longest);
  EXPECT_EQ(longest->start, 7100);
  EXPECT_EQ(longest->Length(), 100);
  EXPECT_EQ(timeline.LongestDeadStretch(7000)->Length(), 50);
  EXPECT_EQ(timeline.LongestDeadStretch(99)->Length(), 30);

  const auto json = timeline.ToJson();
  EXPECT_EQ((*json)["first_purchase"]->AsDouble(), 5);
  EXPECT_EQ((*json)["purchases"]->AsArray()->Count(), 1);
  EXPECT_EQ((*(*json)["purchases"])[0]->AsObject()->Get("purchase")->AsString(), "american: speed level 2");
  EXPECT_EQ((*json)["longest_dead_stretch_first_two_hours"]->AsObject()->Get("seconds")->AsDouble(), 100);
}

TEST(AutoplayTimelineTest, TheChartDrawsBothSeriesOnItsAxes) {
  AutoplayTimeline timeline;
  for (int minute = 0; minute <= 120; ++minute)
    timeline.AddSample({minute * 60.0, 1000.0 * (1 + minute), 10.0 * (1 + minute), 0});
  timeline.NoteOpened("american", 0);
  timeline.NoteOpened("italian", 3600);
  const engine::Image chart = EconomyChart::Draw(timeline);
  ASSERT_EQ(chart.width(), EconomyChart::kWidth);
  ASSERT_EQ(chart.height(), EconomyChart::kHeight);
  int blue = 0, orange = 0, dark = 0;
  for (const engine::Rgba& p : chart.pixels()) {
    // No pixel can pass two of these tests, since their blue or red ranges do not overlap.
    blue += p.b > 150 && p.r < 80 ? 1 : 0;
    orange += p.r > 200 && p.g > 80 && p.g < 150 && p.b < 60 ? 1 : 0;
    dark += p.r < 60 && p.g < 60 && p.b < 80 ? 1 : 0;
  }
  EXPECT_GT(blue, 1000) << "the balance";
  EXPECT_GT(orange, 1000) << "the income";
  EXPECT_GT(dark, 3000) << "axes, labels and title";
}

}  // namespace
}  // namespace app
