/*
 * Checks that reseeding the shared generator replays its draws, and that integer ranges exclude
 * their upper end while float ranges may reach it.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace engine {

TEST(RandomTest, SameSeedGivesSameSequence) {
  Random::Seed(7);
  const int a = Random::Range(0, 1000);
  const double b = Random::Value();
  Random::Seed(7);
  EXPECT_EQ(a, Random::Range(0, 1000));
  EXPECT_EQ(b, Random::Value());
}

TEST(RandomTest, RangesStayInBounds) {
  for (int i = 0; i < 1000; ++i) {
    const int n = Random::Range(-3, 4);
    EXPECT_GE(n, -3);
    EXPECT_LT(n, 4);
    const float x = Random::Range(1.5f, 2.5f);
    EXPECT_GE(x, 1.5f);
    EXPECT_LE(x, 2.5f);
  }
  // An empty range returns its bound instead of failing.
  EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace engine
