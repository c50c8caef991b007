// A new frame never shows the last one: pixels its first opaque quad leaves out are cleared,
// even where that quad's corners reach past the screen's.
#include <gtest/gtest.h>

#include "engine/render/SoftwareRenderer.h"

namespace engine {
namespace {

constexpr Rgba kClear{1, 2, 3, 255}, kOld{200, 100, 50, 255}, kNew{20, 220, 90, 255};

struct Corners {
  float x[4], y[4];  // top-left, top-right, bottom-right, bottom-left
};

// An 8 x 8 frame of one opaque quad in a colour of its own.
DrawFrame OneQuad(const Image& texture, const Corners& c) {
  DrawFrame frame;
  frame.width = frame.height = 8;
  frame.clear = kClear;
  frame.textures.push_back({&texture, 1});
  const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
  DrawVertex quad[4];
  for (int k = 0; k < 4; ++k) quad[k] = {c.x[k], c.y[k], u[k], v[k], {255, 255, 255, 255}};
  frame.AddQuad(0, quad, true);
  return frame;
}

TEST(SoftwareRendererTest, PixelsTheFirstOpaqueQuadMissesShowTheClearColourNotTheLastFrame) {
  struct Case {
    const char* name;
    Corners corners;
    Rgba first, centre, last;  // pixels (0, 0), (4, 4), (7, 7)
  };
  const Case cases[] = {
      {"whole screen", {{0, 8, 8, 0}, {0, 0, 8, 8}}, kNew, kNew, kNew},
      {"past every edge", {{-3, 11, 11, -3}, {-2, -2, 10, 10}}, kNew, kNew, kNew},
      {"a turned square spanning the screen", {{4, 8.4f, 4, -0.4f}, {-0.4f, 4, 8.4f, 4}}, kClear, kNew, kClear},
      {"short of the last row", {{0, 8, 8, 0}, {0, 0, 7.4f, 7.4f}}, kNew, kNew, kClear},
  };
  const Image old(4, 4, kOld), fresh(4, 4, kNew);
  SoftwareRenderer renderer(8, 8);
  for (const Case& c : cases) {
    renderer.Draw(OneQuad(old, {{0, 8, 8, 0}, {0, 0, 8, 8}}));
    ASSERT_EQ(renderer.image().at(0, 0), kOld);
    renderer.Draw(OneQuad(fresh, c.corners));
    EXPECT_EQ(renderer.image().at(0, 0), c.first) << c.name;
    EXPECT_EQ(renderer.image().at(4, 4), c.centre) << c.name;
    EXPECT_EQ(renderer.image().at(7, 7), c.last) << c.name;
  }
}

}  // namespace
}  // namespace engine
