/*
 * Packs small pictures into a fixed-size atlas and reads back their regions, pixels and opacity,
 * then checks that an addition which fails or repeats a name changes nothing but the log.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/TextureAtlas.h"

namespace engine {
namespace {

TEST(TextureAtlasTest, PacksPicturesWithoutOverlapAndPadsTheirEdges) {
  TextureAtlas atlas(64, 64);
  const Image red(20, 10, {255, 0, 0, 255});
  const Image clear(30, 30, {0, 0, 255, 128});
  const auto a = atlas.Add("red", red);
  const auto b = atlas.Add("blue", clear);
  // Widths 20 and 30 leave 14 of the 64 columns, too few for another 20.
  const auto c = atlas.Add("red2", red);  // no room on the first shelf: a second one
  ASSERT_TRUE(a && b && c);
  EXPECT_TRUE(a->opaque);
  EXPECT_FALSE(b->opaque);
  EXPECT_GE(c->y, b->y + b->height);
  EXPECT_EQ(atlas.image().at(a->x - 1, a->y - 1), (Rgba{255, 0, 0, 255}));  // the border repeats the edge
  EXPECT_EQ(atlas.image().at(b->x + 5, b->y + 5), (Rgba{0, 0, 255, 128}));
  EXPECT_EQ(atlas.Find("blue")->width, 30);
}

TEST(TextureAtlasTest, FullAtlasAndDuplicateNamesAreLogged) {
  TextureAtlas atlas(32, 32);
  LogCapture log;
  EXPECT_FALSE(atlas.Add("huge", Image(40, 4, {1, 1, 1, 255})));
  ASSERT_TRUE(atlas.Add("a", Image(28, 28, {1, 1, 1, 255})));
  // Taken after the last addition that changes the atlas, so the refused and the repeated one must
  // both leave it as it is.
  const auto version = atlas.version();
  EXPECT_FALSE(atlas.Add("b", Image(28, 28, {1, 1, 1, 255})));
  EXPECT_TRUE(atlas.Add("a", Image(2, 2)));  // the old region stays
  EXPECT_EQ(atlas.Find("a")->width, 28);
  EXPECT_EQ(atlas.version(), version);
  // One warning each for the picture wider than the atlas, the one with no room left and the
  // repeated name.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
}

}  // namespace
}  // namespace engine
