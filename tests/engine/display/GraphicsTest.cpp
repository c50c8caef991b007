/*
 * Checks when a headless Graphics does its costly work: ordinary frames build no quads and paint
 * no pictures, the first bench run does both, and a screenshot afterwards uses the art already
 * painted. The painters raise a counter, which is how the test sees them run. The checks for zero
 * have to come before BenchFrames.
 */
#include "engine/display/Graphics.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/art/PictureBook.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/time/FixedStepDriver.h"

namespace engine {
namespace {

// A grid of tiles from a two-picture book: enough quads to see a frame being built.
PictureBook TwoPictures(int* painted) {
  PictureBook book;
  // The painter keeps the pointer, so the counter must outlive the book.
  book.Add("Tile/Red", {0.5f, 0.5f}, [painted](Canvas& c, float) {
    ++*painted;
    c.image().Fill({220, 40, 40, 255});
  });
  book.Add("Tile/Blue", {0.5f, 0.5f}, [painted](Canvas& c, float) {
    ++*painted;
    c.image().Fill({40, 40, 220, 255});
  });
  return book;
}

void Tiles(World& world) {
  world.CreateObject("Main Camera").AddComponent<Camera>();
  for (int i = 0; i < 300; ++i) {
    GameObject& tile = world.CreateObject("tile");
    // Twenty tiles to a row, half a unit apart: tile 299 is in column 19 of row 14 and lands at
    // (4.5, 3).
    tile.transform().SetLocalPosition({static_cast<float>(i % 20) * 0.5f - 5, static_cast<float>(i / 20) * 0.5f - 4, 0});
    tile.AddComponent<SpriteRenderer>(Sprite(i % 2 ? "Tile/Red" : "Tile/Blue", {0.5f, 0.5f}));
  }
}

TEST(GraphicsTest, HeadlessNothingIsBuiltOrPaintedUntilABenchOrAScreenshotDraws) {
  int painted = 0;
  const PictureBook book = TwoPictures(&painted);
  World world;
  GraphicsOptions options;
  options.headless = true;
  options.atlasSize = 256;
  // The options take the book's address, so the book is declared before the Graphics and outlives
  // it.
  options.art = &book;
  Graphics graphics(world, options);
  EXPECT_FALSE(graphics.windowed());
  EXPECT_TRUE(graphics.PollEvents());
  Tiles(world);
  FixedStepDriver(world).RunFrames(2);
  EXPECT_FALSE(graphics.renderSystem().stats().drawn) << "a headless frame is not presented, so not built";
  EXPECT_FALSE(graphics.artPainted());
  EXPECT_EQ(painted, 0);

  const FrameTimer timer = graphics.BenchFrames(3);
  EXPECT_EQ(painted, 2) << "the bench paints the art once, before its clock starts";
  EXPECT_EQ(timer.count(), 3u);
  EXPECT_GE(timer.MaxDrawCalls(), 1u);
  EXPECT_LE(timer.MaxDrawCalls(), 2u);  // one atlas: the whole grid in a draw call or two
  EXPECT_GT(graphics.renderSystem().stats().quads, 200u);

  const auto path = std::filesystem::temp_directory_path() / "bistro-graphics-test.png";
  ASSERT_TRUE(graphics.SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
  std::filesystem::remove(path);
  // The count is still one for each picture, so the screenshot painted nothing again.
  EXPECT_EQ(painted, 2);
  EXPECT_EQ(graphics.art().size(), 2u);
}

}  // namespace
}  // namespace engine
