// The tiles beside the game's viewport cover the bars exactly, never the game, and stay quiet.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SideArt.h"

namespace engine {
namespace {

// The game fills the columns from left up to left + viewport, and the bars are what remains on
// either side. They need not be equal: at width 1921 the left bar is 656 wide and the right one
// 1921 - 656 - 608 = 657.
struct Case {
  int width, height, left, viewport;
};

TEST(SideArtTest, TilesCoverTheBarsAndNothingOfTheGame) {
  for (const Case c : {Case{1920, 1080, 656, 608}, Case{1921, 1080, 656, 608}, Case{1280, 720, 437, 405},
                       Case{608, 1080, 0, 608}, Case{700, 1000, 0, 700}}) {
    // Summed in 64 bits, as the casts below are. Where the viewport is as wide as the screen the
    // expected area is 0, and since a tile must have a positive size, Tiles has to return none.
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
  // Red must rise strictly from 31 through the dark tone to the light one and stay under 80, so
  // the two tones differ from each other and from the background.
  EXPECT_LT(background.r, dark.r);
  EXPECT_LT(dark.r, light.r);
  EXPECT_LT(light.r, 80) << "quiet beside the game";
  EXPECT_GT(light.r, light.b) << "the background's hue kept";
  EXPECT_EQ(light.a, 255);
}

TEST(SideArtTest, PaintUsesTheWallWhenGivenElseTheBackgroundAndCoversTheBars) {
  const Rgba background{31, 26, 26, 255}, wall{192, 57, 43, 255}, trim{237, 237, 237, 255};
  struct Paint {
    SideArt::Colors colors;
    Rgba dark;
    bool trimmed;
  };
  std::vector<SideArt::Patch> patches;
  for (const Paint& p : {Paint{{background}, SideArt::Tone(background, false), false},
                         Paint{{background, wall, trim}, SideArt::WallTone(wall, false), true}}) {
    // The same vector goes into each call, so the sums below hold only if Paint replaces what the
    // last call left there.
    SideArt::Paint(patches, p.colors, 1920, 1080, 656, 608);
    long long area = 0;
    int trims = 0;
    for (const SideArt::Patch& patch : patches) {
      if (patch.color == trim) {
        ++trims;
        EXPECT_TRUE(patch.x + patch.w == 656 || patch.x == 656 + 608) << "along the game's edges";
        // Trim patches are left out of the area, which the wall or background patches must fill by
        // themselves.
        continue;
      }
      area += static_cast<long long>(patch.w) * patch.h;
    }
    EXPECT_EQ(area, (1920LL - 608) * 1080);
    EXPECT_EQ(trims, p.trimmed ? 2 : 0);
    EXPECT_EQ(patches.front().color.a, 255);
    // Either tone may come first, so light and dark are both accepted.
    EXPECT_TRUE(patches.front().color == p.dark || patches.front().color == SideArt::Tone(background, true) ||
                patches.front().color == SideArt::WallTone(wall, true));
  }
  SideArt::Paint(patches, {background, wall, trim}, 608, 1080, 0, 608);
  EXPECT_TRUE(patches.empty()) << "no bars, nothing painted";
}

}  // namespace
}  // namespace engine
