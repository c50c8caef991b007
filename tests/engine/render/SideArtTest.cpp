// The tiles beside the game's viewport cover the bars exactly, never the game, and stay quiet.
#include <gtest/gtest.h>

#include "engine/render/SideArt.h"

namespace engine {
namespace {

struct Case {
  int width, height, left, viewport;
};

TEST(SideArtTest, TilesCoverTheBarsAndNothingOfTheGame) {
  for (const Case c : {Case{1920, 1080, 656, 608}, Case{1921, 1080, 656, 608}, Case{1280, 720, 437, 405},
                       Case{608, 1080, 0, 608}, Case{700, 1000, 0, 700}}) {
    long long area = 0;
    int lights = 0;
    for (const SideArt::Tile& t : SideArt::Tiles(c.width, c.height, c.left, c.viewport)) {
      EXPECT_GT(t.w, 0);
      EXPECT_GT(t.h, 0);
      EXPECT_TRUE(t.x + t.w <= c.left || t.x >= c.left + c.viewport) << c.width << ": " << t.x;
      EXPECT_GE(t.x, 0);
      EXPECT_LE(t.x + t.w, c.width);
      EXPECT_LE(t.y + t.h, c.height);
      area += static_cast<long long>(t.w) * t.h;
      lights += t.light;
    }
    EXPECT_EQ(area, static_cast<long long>(c.width - c.viewport) * c.height) << c.width;
    if (c.width > c.viewport) {
      EXPECT_GT(lights, 0) << "two tones";
    }
  }
}

TEST(SideArtTest, TonesStayCloseToTheBackgroundAndOpaque) {
  const Rgba background{31, 26, 26, 255};  // the game's dark default
  const Rgba dark = SideArt::Tone(background, false);
  const Rgba light = SideArt::Tone(background, true);
  EXPECT_LT(background.r, dark.r);
  EXPECT_LT(dark.r, light.r);
  EXPECT_LT(light.r, 80) << "quiet beside the game";
  EXPECT_GT(light.r, light.b) << "the background's hue kept";
  EXPECT_EQ(light.a, 255);
}

}  // namespace
}  // namespace engine
