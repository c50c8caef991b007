/*
 * Runs the whole graphics stack without a window: it builds a showcase scene, steps the world,
 * then reads the statistics, times some frames and saves a picture. The frames must run before the
 * statistics are read, because drawing fills them in.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/art/Showcase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureAtlas.h"
#include "engine/time/FixedStepDriver.h"

namespace engine {
namespace {

TEST(GraphicsTest, HeadlessItDrawsIntoTheNullBackendBenchesAndTakesScreenshots) {
  World world;
  GraphicsOptions options;
  options.headless = true;
  options.atlasSize = 2048;
  options.artOnly = {"Room/american", "Emblem/american", "Kitchen/", "Chef/", "Barman", "Customer/", "Counter/",
                     "Bar/",          "Furniture/",      "Dish/",    "Food/", "Wine/",  "Bubble/",   "Money/"};
  Graphics graphics(world, options);
  EXPECT_FALSE(graphics.windowed());
  EXPECT_TRUE(graphics.PollEvents());
  world.CreateObject("Main Camera").AddComponent<Camera>();
  Showcase::Build(world, "american");
  FixedStepDriver(world).RunFrames(2);
  // The world's own frames trigger the drawing; the test never calls the render system to draw.
  EXPECT_TRUE(graphics.renderSystem().stats().drawn);
  EXPECT_GT(graphics.renderSystem().stats().quads, 200u);

  const FrameTimer timer = graphics.BenchFrames(3);
  EXPECT_EQ(timer.count(), 3u);
  EXPECT_GE(timer.MaxDrawCalls(), 1u);
  EXPECT_LE(timer.MaxDrawCalls(), 10u);  // one atlas: a few draw calls for the whole restaurant

  const auto path = std::filesystem::temp_directory_path() / "bistro-graphics-test.png";
  // Stops the test on failure, because file_size throws when the file is missing. The size floor
  // below catches a picture with almost nothing in it.
  ASSERT_TRUE(graphics.SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 10000u);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
