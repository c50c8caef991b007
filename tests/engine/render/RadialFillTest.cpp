/*
 * Checks the outline that a radial fill cuts from the unit square, where y grows upwards. Point 0
 * of a fan is the centre, point 1 the start of the sweep and the last point its end, with the
 * square's corners passed on the way in between. A fan thus has two more points than triangles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/RadialFill.h"

namespace engine {
namespace {

// The fan's area by the shoelace formula, over the unit square.
float Area(const RadialFill::Fan& fan) {
  float twice = 0;
  for (int k = 1; k + 1 < fan.count; ++k) {
    const Vec2 a = fan.points[k] - fan.points[0], b = fan.points[k + 1] - fan.points[0];
    // The cross product is twice a triangle's area, hence the halving at the end. Taking it
    // without its sign makes the result independent of the sweep's direction.
    twice += std::abs(a.x * b.y - a.y * b.x);
  }
  return twice / 2;
}

TEST(RadialFillTest, TheFanSweepsClockwiseFromTheTop) {
  // 288 degrees ends on the left edge, 0.5 * tan(18 degrees) above its middle.
  const float left = 0.5f + 0.5f * std::tan(0.1f * 3.14159265f);
  // The amount is a share of the angle, not of the area. At 0.8 the sweep passes three corners,
  // giving four triangles, and ends at height 0.662 on the left edge, so the area is 0.625 + 0.25
  // * 0.662 = 0.791.
  const struct {
    float amount;
    int triangles;
    Vec2 end;  // the last point of the outline
    float area;
  } cases[] = {
      {0, 0, {}, 0},
      {0.25f, 2, {1, 0.5f}, 0.25f},
      {0.5f, 3, {0.5f, 0}, 0.5f},
      {0.8f, 4, {0, left}, 0.625f + 0.25f * left},
      {1, 5, {0.5f, 1}, 1},
  };
  for (const auto& c : cases) {
    const RadialFill::Fan fan = RadialFill{c.amount}.Shape();
    ASSERT_EQ(fan.triangles(), c.triangles) << c.amount;
    if (c.triangles == 0) continue;
    EXPECT_FLOAT_EQ(fan.points[0].x, 0.5f);
    EXPECT_FLOAT_EQ(fan.points[0].y, 0.5f);
    EXPECT_NEAR(fan.points[1].x, 0.5f, 1e-6f);  // starts at the top
    EXPECT_NEAR(fan.points[1].y, 1, 1e-6f);
    EXPECT_NEAR(fan.points[fan.count - 1].x, c.end.x, 1e-5f) << c.amount;
    EXPECT_NEAR(fan.points[fan.count - 1].y, c.end.y, 1e-5f) << c.amount;
    EXPECT_NEAR(Area(fan), c.area, 1e-5f) << c.amount;
  }
}

TEST(RadialFillTest, CounterClockwiseAndFromTheBottomMirrorTheFan) {
  const struct {
    bool clockwise, fromTop;
    Vec2 start, end;
  } cases[] = {
      {true, true, {0.5f, 1}, {1, 0.5f}},
      {false, true, {0.5f, 1}, {0, 0.5f}},
      {true, false, {0.5f, 0}, {0, 0.5f}},
      {false, false, {0.5f, 0}, {1, 0.5f}},
  };
  for (const auto& c : cases) {
    const RadialFill::Fan fan = RadialFill{0.25f, c.clockwise, c.fromTop}.Shape();
    ASSERT_EQ(fan.triangles(), 2);
    EXPECT_NEAR(fan.points[1].x, c.start.x, 1e-5f);
    EXPECT_NEAR(fan.points[1].y, c.start.y, 1e-5f);
    // Two triangles have four points, so index 3 is the end and index 2 the corner between.
    EXPECT_NEAR(fan.points[3].x, c.end.x, 1e-5f);
    EXPECT_NEAR(fan.points[3].y, c.end.y, 1e-5f);
  }
  EXPECT_EQ(RadialFill{-1}.Shape().triangles(), 0);  // out of range is clamped
  EXPECT_EQ(RadialFill{7}.Shape().triangles(), 5);
}

}  // namespace
}  // namespace engine
